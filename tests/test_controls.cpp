/*
 * Builds screens from tables of rows and checks that their controls get the events, focus, fonts
 * and pictures the rows ask for, and that a row or member that does not fit is refused with
 * LayoutError during construction. The pointer, show and picture cases share one kind of screen,
 * whose handlers note what ran so that a test can compare the notes afterwards. A new one is shown
 * before each case and deleted after it, so nothing noted carries over. The refusal cases build
 * small screens of their own, never shown, and look at whether the constructor threw. Errors
 * raised inside handlers are read back through a recorder, which has to exist before the failing
 * action.
 */
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "widgets/ErrorReporter.h"
#include "widgets/Form.h"
#include "widgets/Picture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

using namespace vk;

namespace {

// A screen of its own, its handlers recording the events.
class Probe : public TForm {
  public:
    // Defined below the tables, because they take the addresses of this class's handlers and so
    // need the complete class first.
    Probe();
    // Each CONTROL member has to match a row of Layout in both name and kind, or construction
    // throws. The reverse is looser: PageControl1 and Edit3 have rows but no member here.
    CONTROL(TTabSheet, TabSheet1);
    CONTROL(TLabel, Label1);
    CONTROL(TEdit, Edit1);
    CONTROL(TImage, Image1);
    CONTROL(TEdit, Edit2);
    CONTROL(TButton, Button1);
    // Control names in the order their pointer handlers ran. A single movement may add several
    // entries, so tests compare the whole list and not just its last entry.
    QStringList moves;
    int shows = 0;

    // The handlers are public because the tables outside the class take their addresses.
    void FormShow() { ++shows; }
    void TabSheet1MouseMove() { moves << "TabSheet1"; }
    void Label1MouseMove() { moves << "Label1"; }
    void Edit1MouseMove() { moves << "Edit1"; }
    void Image1MouseMove() { moves << "Image1"; }
    void Edit2MouseMove() { moves << "Edit2"; }
    void Button1MouseMove() { moves << "Button1"; }
    // The message has no full stop on purpose: handlerErrorsGoToTheReporter expects the reporter
    // to add it.
    void Button1Click() { throw std::runtime_error("Кнопка сломалась"); }
};

// A screen is shown and hidden through Show() and Hide() alone: QWidget's own are out of reach.
template <class Screen>
concept OffersQWidgetShowAndHide = requires(Screen& screen) {
    // The concept holds when both calls compile for an outside caller. An inaccessible member
    // makes it false instead of stopping the build, which is what lets the assertion below state a
    // negative.
    screen.show();
    screen.hide();
};
static_assert(!OffersQWidgetShowAndHide<Probe> && !OffersQWidgetShowAndHide<TForm>);
// The counter-check: plain QWidget satisfies the concept, so the negative result above comes from
// TForm's access rules and not from an expression that could never compile.
static_assert(OffersQWidgetShowAndHide<QWidget>);

const WindowLayout Window = {.caption = "Проба", .bounds = {10, 10, 400, 300}, .onShow = &Probe::FormShow};

// A page control with one page: a label, an edit box over the label's corner, a hidden edit box
// over a picture, and a button.
const Ctl Layout[] = {
    {.kind = Kind::PageControl, .name = "PageControl1", .rect = {0, 0, 380, 260}},
    {.kind = Kind::TabSheet,
     .name = "TabSheet1",
     .parent = "PageControl1",
     .text = "Страница",
     .options = Current,
     .onMouseMove = &Probe::TabSheet1MouseMove},
    {.kind = Kind::Label,
     .name = "Label1",
     .parent = "TabSheet1",
     .rect = {10, 10, 60, 20},
     .text = "Подпись",
     .font = {"Times New Roman", 19, fsBold, clBlue},
     .options = Transparent,
     .onMouseMove = &Probe::Label1MouseMove},
    {.kind = Kind::Edit,
     .name = "Edit1",
     .parent = "TabSheet1",
     .rect = {40, 20, 100, 24},
     .text = "0",
     .tabOrder = 1,
     .onMouseMove = &Probe::Edit1MouseMove},
    {.kind = Kind::Image,
     .name = "Image1",
     .parent = "TabSheet1",
     .rect = {200, 10, 100, 100},
     .onMouseMove = &Probe::Image1MouseMove},
    {.kind = Kind::Edit,
     .name = "Edit2",
     .parent = "TabSheet1",
     .rect = {210, 20, 50, 24},
     .text = "0",
     .visible = false,
     .tabOrder = 0,
     .onMouseMove = &Probe::Edit2MouseMove},
    {.kind = Kind::Button,
     .name = "Button1",
     .parent = "TabSheet1",
     .rect = {10, 150, 100, 30},
     .text = "Кнопка",
     .tabOrder = 2,
     .onClick = &Probe::Button1Click,
     .onMouseMove = &Probe::Button1MouseMove},
    {.kind = Kind::Edit, .name = "Edit3", .rect = {390, 280, 40, 20}, .text = "далеко"},
};

// TForm receives `this` while the Probe part is not yet constructed; the base goes first, and the
// CONTROL members are initialised after it.
Probe::Probe() : TForm(this, Window, Layout) {}

// Screens whose members stand for the rows of MemberRows, rightly or not.
const WindowLayout MemberWindow = {.caption = "Проба", .bounds = {0, 0, 200, 100}};
// Shared by the four classes below, so that the difference between their outcomes lies in their
// members alone. Changing a row here changes what membersAndRowsAgree expects of all four.
const Ctl MemberRows[] = {
    {.kind = Kind::BitBtn, .name = "BitBtn1", .rect = {0, 0, 40, 20}},
    {.kind = Kind::Edit, .name = "Edit1", .rect = {0, 30, 40, 20}},
};
class EveryRow : public TForm {
  public:
    EveryRow() : TForm(this, MemberWindow, MemberRows) {}
    CONTROL(TBitBtn, BitBtn1);
    CONTROL(TEdit, Edit1);
};
// Edit1's row has no member. That is allowed, and rowsWithoutMember() then names it.
class OneRowLeftOut : public TForm {
  public:
    OneRowLeftOut() : TForm(this, MemberWindow, MemberRows) {}
    CONTROL(TBitBtn, BitBtn1);
};
// Edit2 has no row to stand for, so construction must fail.
class MemberWithoutRow : public TForm {
  public:
    MemberWithoutRow() : TForm(this, MemberWindow, MemberRows) {}
    CONTROL(TBitBtn, BitBtn1);
    CONTROL(TEdit, Edit1);
    CONTROL(TEdit, Edit2);
};
class MemberOfAnotherKind : public TForm {
  public:
    MemberOfAnotherKind() : TForm(this, MemberWindow, MemberRows) {}
    CONTROL(TButton, BitBtn1); // a bit button's row, though a bit button is a push button too
    CONTROL(TEdit, Edit1);
};

// The 8 by 6 size is relied on by failedLoadKeepsThePicture, which compares it with the loaded
// picture's size.
QImage solid(QColor colour) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and again around each data row, so
// every case starts from a newly shown probe.
class ControlsTest : public QObject {
    Q_OBJECT

    Probe* probe = nullptr;

    // `at` is in the widget's own coordinates. Events are processed before returning, so the
    // handlers have already run when the caller reads `moves`.
    void moveOver(QWidget* widget, QPoint at) {
        QTest::mouseMove(widget, at);
        QCoreApplication::processEvents();
    }

  private slots:
    // Waiting for exposure matters because pointer events and drawing are tested on a window that
    // is really on screen. The Show() here also sets the probe's count of shows to 1, from which
    // showHandlerRunsOnlyFromHiddenToShown starts.
    void init() {
        probe = new Probe;
        probe->Show();
        QVERIFY(QTest::qWaitForWindowExposed(probe));
    }
    void cleanup() {
        delete probe;
        probe = nullptr;
    }

    // Points are relative to the target. For Edit1, (5, 5) is (45, 25) on the page, which also
    // lies in Label1's area of 10 to 70 by 10 to 30, so the upper control must win. For Image1,
    // (30, 15) is (230, 25) on the page, inside the rectangle of the hidden Edit2, which must not
    // take the event.
    void pointerReachesOnlyTheControlUnderIt_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("fired");
        QTest::newRow("label, not the page") << "Label1" << QPoint(5, 5) << "Label1";
        QTest::newRow("edit above the label") << "Edit1" << QPoint(5, 5) << "Edit1";
        QTest::newRow("bare page") << "TabSheet1" << QPoint(150, 200) << "TabSheet1";
        QTest::newRow("hidden edit: the picture beneath") << "Image1" << QPoint(30, 15) << "Image1";
        QTest::newRow("button") << "Button1" << QPoint(50, 15) << "Button1";
    }
    void pointerReachesOnlyTheControlUnderIt() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QFETCH(QString, fired);
        // The lookup works by object name, which the layout sets from the row's name.
        auto* widget = probe->findChild<QWidget*>(target);
        QVERIFY(widget);
        moveOver(widget, at);
        // Without this check the loop below would pass when no handler ran at all. The loop then
        // goes through every entry, so an event that also reached the page behind the control
        // fails the test.
        QVERIFY(!probe->moves.isEmpty());
        for (const QString& name : std::as_const(probe->moves))
            QCOMPARE(name, fired);
    }

    void editBoxesAreDrawnAboveLabels() {
        // Edit1 starts at (40, 20), so its point (2, 2) is (42, 22) on the page, within Label1 as
        // well. childAt() answers with the topmost child there.
        const QPoint corner = probe->Edit1->mapTo(probe->TabSheet1, QPoint(2, 2));
        QCOMPARE(probe->TabSheet1->childAt(corner), probe->Edit1);
    }

    void layoutGivesNamesFontsAndTabOrder() {
        QCOMPARE(probe->Label1->objectName(), QStringLiteral("Label1"));
        QCOMPARE(probe->Label1->font().pixelSize(), 19);
        QVERIFY(probe->Label1->font().bold());
        QCOMPARE(probe->Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(probe->Edit1->Text(), QStringLiteral("0"));
        // Tab order follows the tabOrder numbers, not the order of the rows: Edit2 has 0, Edit1
        // has 1 and Button1 has 2, so Button1 comes after Edit1.
        QCOMPARE(probe->Edit1->nextInFocusChain(), static_cast<QWidget*>(probe->Button1));
        // Two different failures, one exception type: Edit1 exists but is not a label, and Label9
        // does not exist.
        QVERIFY_THROWS_EXCEPTION(LayoutError, probe->ctl<TLabel>("Edit1"));
        QVERIFY_THROWS_EXCEPTION(LayoutError, probe->ctl<TLabel>("Label9"));
    }

    // A row whose options, picture or events do not fit its kind is refused with the layout error,
    // never downcast nor left unbound. (A plain screen's own methods serve as its handlers here.)
    // The keyboard's events fit their kind as the pointer's do: the focus comes only to a control
    // that takes it (a picture takes it when it acts), Escape only to one that gets keys or holds
    // such controls. A picture with a click handler is a stop of the Tab key that a click leaves
    // alone.
    void rowsThatDoNotFitTheirKindAreRefused_data() {
        // After the options, the flags of each row read picture, click, move, enter, escape,
        // refused. "focus on an acting picture" sets click and enter and expects no refusal;
        // "focus on a still picture" sets enter alone and is refused, since without a click
        // handler a picture takes no focus.
        QTest::addColumn<int>("kind");
        QTest::addColumn<unsigned>("options");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("click");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("refused");
        QTest::newRow("abort glyph on a bit button") << int(Kind::BitBtn) << unsigned(AbortGlyph) << false
                                                     << false << false << false << false << false;
        QTest::newRow("abort glyph on a push button")
            << int(Kind::Button) << unsigned(AbortGlyph) << false << false << false << false << false << true;
        QTest::newRow("transparent edit box")
            << int(Kind::Edit) << unsigned(Transparent) << false << false << false << false << false << true;
        QTest::newRow("word-wrapped memo") << int(Kind::Memo) << unsigned(WordWrap | ScrollV) << false
                                           << false << false << false << false << false;
        QTest::newRow("scroll bars on a label")
            << int(Kind::Label) << unsigned(ScrollV) << false << false << false << false << false << true;
        QTest::newRow("current panel")
            << int(Kind::Panel) << unsigned(Current) << false << false << false << false << false << true;
        QTest::newRow("picture on a picture box")
            << int(Kind::Image) << unsigned(NoOptions) << true << false << false << false << false << false;
        QTest::newRow("picture on a button")
            << int(Kind::Button) << unsigned(NoOptions) << true << false << false << false << false << true;
        QTest::newRow("click on a picture box")
            << int(Kind::Image) << unsigned(NoOptions) << false << true << true << false << false << false;
        QTest::newRow("click on a label")
            << int(Kind::Label) << unsigned(NoOptions) << false << true << false << false << false << false;
        QTest::newRow("click on a memo")
            << int(Kind::Memo) << unsigned(NoOptions) << false << true << false << false << false << true;
        QTest::newRow("pointer move on a memo")
            << int(Kind::Memo) << unsigned(NoOptions) << false << false << true << false << false << false;
        QTest::newRow("click on a page control") << int(Kind::PageControl) << unsigned(NoOptions) << false
                                                 << true << false << false << false << true;
        QTest::newRow("focus on a button")
            << int(Kind::Button) << unsigned(NoOptions) << false << false << false << true << true << false;
        QTest::newRow("focus on an edit box")
            << int(Kind::Edit) << unsigned(NoOptions) << false << false << false << true << false << false;
        QTest::newRow("focus on an acting picture")
            << int(Kind::Image) << unsigned(NoOptions) << false << true << false << true << false << false;
        QTest::newRow("an acting picture without")
            << int(Kind::Image) << unsigned(NoOptions) << false << true << false << false << false << false;
        QTest::newRow("focus on a still picture")
            << int(Kind::Image) << unsigned(NoOptions) << false << false << false << true << false << true;
        QTest::newRow("focus on a label")
            << int(Kind::Label) << unsigned(NoOptions) << false << false << false << true << false << true;
        QTest::newRow("focus on a speed button") << int(Kind::SpeedButton) << unsigned(NoOptions) << false
                                                 << false << false << true << false << true;
        QTest::newRow("focus on a panel")
            << int(Kind::Panel) << unsigned(NoOptions) << false << false << false << true << false << true;
        QTest::newRow("Escape on a panel")
            << int(Kind::Panel) << unsigned(NoOptions) << false << false << false << false << true << false;
        QTest::newRow("Escape on a tab sheet") << int(Kind::TabSheet) << unsigned(NoOptions) << false << false
                                               << false << false << true << false;
        QTest::newRow("Escape on a label")
            << int(Kind::Label) << unsigned(NoOptions) << false << false << false << false << true << true;
        QTest::newRow("Escape on a speed button") << int(Kind::SpeedButton) << unsigned(NoOptions) << false
                                                  << false << false << false << true << true;
    }
    void rowsThatDoNotFitTheirKindAreRefused() {
        QFETCH(int, kind);
        QFETCH(unsigned, options);
        QFETCH(bool, picture);
        QFETCH(bool, click);
        QFETCH(bool, move);
        QFETCH(bool, enter);
        QFETCH(bool, escape);
        QFETCH(bool, refused);
        // A tab sheet is the one kind tried here that needs a parent, so it gets a page control
        // row as well; the others stand directly on the window.
        const bool sheet = static_cast<Kind>(kind) == Kind::TabSheet;
        // The handlers are there to be bound, not run: the screen is never shown, and the checks
        // ask only whether each event is set. They must be TForm's own methods, because the screen
        // built is a plain TForm and another class's handler would be refused for that reason
        // instead.
        const Ctl control = {.kind = static_cast<Kind>(kind),
                             .name = "Control1",
                             .parent = sheet ? "PageControl1" : nullptr,
                             .rect = {0, 0, 40, 20},
                             .picture = picture ? ":/Unit1/Image3.jpg" : nullptr,
                             .options = options,
                             .onClick = click ? Handler(&TForm::Hide) : Handler(),
                             .onMouseMove = move ? Handler(&TForm::Show) : Handler(),
                             .onEnter = enter ? Handler(&TForm::Show) : Handler(),
                             .onEscape = escape ? Handler(&TForm::Hide) : Handler()};
        std::vector<Ctl> rows;
        if (sheet)
            rows.push_back({.kind = Kind::PageControl, .name = "PageControl1", .rect = {0, 0, 100, 60}});
        rows.push_back(control);
        const WindowLayout window = {.caption = "Проба", .bounds = {0, 0, 200, 100}};
        bool thrown = false;
        try {
            // A row that does not fit throws here, so the checks below run for accepted rows only.
            TForm screen(window, rows);
            auto* made = screen.findChild<QWidget*>(QStringLiteral("Control1"));
            QVERIFY(made);
            const auto* madeControl = dynamic_cast<TControl*>(made);
            // Each event must be set exactly when the row set it. This catches a row that is
            // accepted but whose handler is silently dropped, and also a handler bound to the
            // wrong event.
            QCOMPARE(bool(madeControl->OnClick), click);
            QCOMPARE(bool(madeControl->OnMouseMove), move);
            QCOMPARE(bool(madeControl->OnEnter), enter);
            QCOMPARE(bool(madeControl->OnEscape), escape);
            // TabFocus lets the Tab key reach an acting picture while a click leaves the focus
            // where it was. A picture without a click handler takes no focus at all.
            if (static_cast<Kind>(kind) == Kind::Image)
                QCOMPARE(made->focusPolicy(), click ? Qt::TabFocus : Qt::NoFocus);
        } catch (const LayoutError& error) {
            thrown = true;
            // The message has to end with the control's name, so that whoever reads it can find
            // the offending row in a long table.
            QVERIFY(QString::fromUtf8(error.what()).endsWith(QStringLiteral("Control1")));
        }
        // Compared after the try block, so that both a missing refusal and an unexpected one fail.
        QCOMPARE(thrown, refused);
    }

    // A handler is a method of the screen being built: one of another screen's class is refused
    // before it could ever run on the wrong object.
    void handlersOfAnotherScreenAreRefused_data() {
        QTest::addColumn<bool>("onShow");
        QTest::newRow("a control's click") << false;
        QTest::newRow("the window's show") << true;
    }
    // Just one place holds the foreign handler in each case, the button's click or the window's
    // show, and the other is left empty. A refusal can therefore be put down to that one place.
    void handlersOfAnotherScreenAreRefused() {
        QFETCH(bool, onShow);
        const Ctl rows[] = {{.kind = Kind::Button,
                             .name = "Button1",
                             .rect = {0, 0, 40, 20},
                             .onClick = onShow ? Handler() : Handler(&Probe::Button1Click)}};
        // Probe derives from TForm, but the screen built here is a plain TForm, so a Probe method
        // would run on an object that is not a Probe.
        const WindowLayout window = {.caption = "Проба",
                                     .bounds = {0, 0, 200, 100},
                                     .onShow = onShow ? Handler(&Probe::FormShow) : Handler()};
        QVERIFY_THROWS_EXCEPTION(LayoutError, TForm(window, rows));
        // The same two places filled with TForm's own methods are accepted, which shows that the
        // refusal above depends on the handler's class and not on a handler being present.
        const WindowLayout own = {.caption = "Проба", .bounds = {0, 0, 200, 100}, .onShow = &TForm::Hide};
        const Ctl ownRows[] = {
            {.kind = Kind::Button, .name = "Button1", .rect = {0, 0, 40, 20}, .onClick = &TForm::Hide}};
        QVERIFY_THROWS_NO_EXCEPTION(TForm(own, ownRows));
    }

    // Every member has its row of its own name and kind; the rows left without a member are told.
    void membersAndRowsAgree_data() {
        // For the refused cases the last column stays empty and is not compared, as there is no
        // screen to ask.
        QTest::addColumn<QString>("members");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("withoutMember");
        QTest::newRow("every row") << "EveryRow" << false << QStringList();
        QTest::newRow("one row left out") << "OneRowLeftOut" << false << QStringList{"Edit1"};
        QTest::newRow("a member without its row") << "MemberWithoutRow" << true << QStringList();
        QTest::newRow("a member of another kind") << "MemberOfAnotherKind" << true << QStringList();
    }
    void membersAndRowsAgree() {
        QFETCH(QString, members);
        QFETCH(bool, refused);
        QFETCH(QStringList, withoutMember);
        // The return type is spelled out because the branches return pointers to different
        // classes, which a deduced type would not allow. A name matching none of the comparisons
        // falls through to MemberOfAnotherKind, so a new case needs its own branch.
        const auto make = [&]() -> std::unique_ptr<TForm> {
            if (members == "EveryRow")
                return std::make_unique<EveryRow>();
            if (members == "OneRowLeftOut")
                return std::make_unique<OneRowLeftOut>();
            if (members == "MemberWithoutRow")
                return std::make_unique<MemberWithoutRow>();
            return std::make_unique<MemberOfAnotherKind>();
        };
        // Declared outside the try block, so it stays null when the constructor throws and the
        // later check is skipped.
        std::unique_ptr<TForm> screen;
        bool thrown = false;
        try {
            screen = make();
        } catch (const LayoutError&) {
            thrown = true;
        }
        QCOMPARE(thrown, refused);
        if (screen)
            QCOMPARE(screen->rowsWithoutMember(), withoutMember);
    }

    // Edit3 sets this size: 390 + 40 = 430 across and 280 + 20 = 300 down. The window is 400 wide,
    // so the client area has to be wider than the window for Edit3 to be reached by scrolling.
    void screenScrollsOverItsControls() { QCOMPARE(probe->client()->minimumSize(), QSize(430, 300)); }

    // The first 1 comes from init(). Showing a visible screen adds nothing; hiding and showing it
    // again gives 2.
    void showHandlerRunsOnlyFromHiddenToShown() {
        QCOMPARE(probe->shows, 1);
        probe->Show();
        QCOMPARE(probe->shows, 1);
        probe->Hide();
        probe->Show();
        QCOMPARE(probe->shows, 2);
    }

    // The click runs Button1Click, which throws. The exception must be caught before it leaves the
    // event handler, as Qt does not support exceptions passing through its event loop.
    void handlerErrorsGoToTheReporter() {
        test::Recorder recorder;
        QTest::mouseClick(probe->Button1, Qt::LeftButton);
        QCOMPARE(recorder.errors(), QStringList{"Кнопка сломалась."});
    }

    // An empty message still becomes ".", while one that already ends in a stop is passed on
    // unchanged.
    void reporterAddsAFullStopOnlyWhenMissing_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no stop") << "'abc' is not a valid floating point value"
                                 << "'abc' is not a valid floating point value.";
        QTest::newRow("has stop") << "Done."
                                  << "Done.";
        QTest::newRow("empty") << ""
                               << ".";
    }
    void reporterAddsAFullStopOnlyWhenMissing() {
        QFETCH(QString, what);
        QFETCH(QString, shown);
        test::Recorder recorder;
        // guarded() runs the callable and turns what it throws into a report, so the test reaches
        // the comparison instead of ending here.
        guarded([&] { throw std::runtime_error(what.toStdString()); });
        QCOMPARE(recorder.errors(), QStringList{shown});
    }

    // Memory running out anywhere is told in words, never by the library's name for it.
    void reporterNamesNoLibraryException() {
        test::Recorder recorder;
        guarded([] { throw std::bad_alloc(); });
        QCOMPARE(recorder.errors(), QStringList{"There is not enough memory to finish this action."});
    }

    void failedLoadKeepsThePicture() {
        test::DataDir dir(test::DataDir::Empty);
        QImage red = solid(Qt::red);
        // BMP stores the pixels without loss, so the later comparison with pure red can be exact;
        // a JPEG could shift the colour.
        QVERIFY(red.save(dir.file("red.bmp")));
        // The bare name is found in `dir`, and the message checked below gives the full path
        // there.
        probe->Image1->loadFromFile("red.bmp");
        QCOMPARE(probe->Image1->pictureSize(), QSize(8, 6));

        const QString missing = QDir(dir.path()).absoluteFilePath("img/none.jpg");
        // Written out as try and catch because the text of the error is checked too, not just its
        // type. QFAIL covers a load that wrongly succeeds.
        try {
            probe->Image1->loadFromFile("img/none.jpg");
            QFAIL("loaded");
        } catch (const PictureError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
        }
        // The second way to fail: the file exists but its content cannot be decoded. After both
        // failures the red picture and its source must still be in place, so a load may replace
        // them only once it has succeeded.
        dir.write("bad.jpg", "not a picture at all");
        QVERIFY_THROWS_EXCEPTION(PictureError, probe->Image1->loadFromFile("bad.jpg"));
        QCOMPARE(probe->Image1->currentImage().pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(probe->Image1->source().endsWith("red.bmp"));
    }

    // A picture decoded on a worker draws exactly as one decoded when it is drawn; a picture set
    // after one began decoding ahead replaces it.
    void aPictureDecodedAheadDrawsAsOneDecodedWhenDrawn_data() {
        QTest::addColumn<QString>("ahead");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the same picture") << ":/Unit1/Image1.jpg"
                                          << ":/Unit1/Image1.jpg";
        QTest::newRow("another picture set after") << ":/Unit1/Image1.jpg"
                                                   << ":/Unit1/Image2.jpg";
    }
    void aPictureDecodedAheadDrawsAsOneDecodedWhenDrawn() {
        QFETCH(QString, ahead);
        QFETCH(QString, shown);
        // Renders the control itself, so the comparison covers what is drawn and not merely what
        // is stored. Converting to one fixed format keeps a difference in pixel format from
        // counting as a difference in picture.
        const auto drawn = [this] {
            probe->Image1->update();
            return probe->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The reference is drawn first, without decodeAhead().
        probe->Image1->setEmbedded(shown);
        const QImage plain = drawn();
        // Two blank drawings would also be equal; differing pixels at the corner and the centre
        // show that a picture was really drawn.
        QVERIFY(plain.pixel(1, 1) != plain.pixel(plain.width() / 2, plain.height() / 2)); // a photograph

        probe->Image1->setEmbedded(ahead);
        probe->Image1->decodeAhead();
        // Skipped when both names are the same, so that the drawing comes from the picture decoded
        // ahead. In the other case the later picture must win, even if the worker finishes the
        // earlier one after it was replaced.
        if (shown != ahead)
            probe->Image1->setEmbedded(shown);
        QCOMPARE(drawn(), plain);
        QCOMPARE(probe->Image1->source(), shown);
    }

    void animatedGifPlays() {
        test::DataDir dir(test::DataDir::Empty);
        // Two frames written by hand: Qt writes no animated GIFs.
        // Two frames, red then blue, looping.
        const QByteArray gif = QByteArray::fromHex(
            "47494638396102000200f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000"
            "002c000000000200020000020284510021f90400000000002c0000000002000200800000ff00000002028451003b");
        dir.write("two.gif", gif);
        probe->Image1->loadFromFile("two.gif");
        QVERIFY(probe->Image1->isAnimated());
        QCOMPARE(probe->Image1->pictureSize(), QSize(2, 2));
        // The order matters. Red is the first frame, so waiting for it first could pass on a still
        // picture. Seeing blue proves that the animation advances, and red after blue that it
        // starts over. QTRY_COMPARE keeps events running while it waits, which the animation
        // needs.
        QTRY_COMPARE(probe->Image1->currentImage().pixelColor(0, 0), QColor(Qt::blue));
        QTRY_COMPARE(probe->Image1->currentImage().pixelColor(0, 0), QColor(Qt::red));
    }
};

VK_TEST_MAIN(ControlsTest)
#include "test_controls.moc"
