/*
 * Asks Qt's accessibility interface for the name, description, role, state and actions of the
 * program's controls and compares them with expected texts, mostly looked up by key through
 * test::fact and test::facts. Two tests build small forms of their own from Ctl rows; the others
 * read the screens that the shared fixture creates in initTestCase. Without arguments runSuite
 * gives each test function a Qt Test run of its own, so the fixture is then built and torn down
 * around each function. With arguments one run shares it among the chosen functions, and their
 * order matters.
 */
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/DishPages.h"
#include "support/Facts.h"
#include "support/Screens.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace vk;

// What a screen reader is told about the controls, read through Qt's accessibility interface.

namespace {

// A dish page: its screen (2 to 5) and page, its fields, its photo, and the key of its facts: the
// dish's name the photo reads as, the hint every price field carries as its description, and how
// each price field reads, top to bottom.
struct Page {
    int screen;
    int page;
    // The last entry of fields is the portions box, not a price. The budget box is kept apart, and
    // neither of the two has an ingredient line among the facts.
    test::DishPage dish;
    // Object name of the TImage, unique within the screen only: Image1 turns up on several
    // screens.
    const char* photo;
    // Stem of three keys: "dish.first.1" leads to "dish.first.1.name", "dish.first.1.hint" and
    // "dish.first.1.field". It also names the page's row in dishPage.
    const char* facts;
};

// clang-format off
const Page Pages[] = {
    {2, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, .budget = "Edit7"}, "Image2", "dish.first.1"},
    {2, 2, {.fields = {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}, .budget = "Edit15"}, "Image1", "dish.first.2"},
    {2, 3, {.fields = {"Edit16", "Edit17", "Edit18", "Edit19", "Edit20"}, .budget = "Edit21"}, "Image4", "dish.first.3"},
    {2, 4, {.fields = {"Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"}, .budget = "Edit33"}, "Image6", "dish.first.4"},
    {3, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4"}, .budget = "Edit5"}, "Image1", "dish.second.1"},
    {3, 2, {.fields = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}, .budget = "Edit13"}, "Image2", "dish.second.2"},
    {3, 3, {.fields = {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"}, .budget = "Edit20"}, "Image3", "dish.second.3"},
    {3, 4, {.fields = {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31"}, .budget = "Edit32"}, "Image5", "dish.second.4"},
    {4, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, .budget = "Edit7"}, "Image1", "dish.salads.1"},
    {4, 2, {.fields = {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"}, .budget = "Edit20"}, "Image2", "dish.salads.2"},
    {4, 3, {.fields = {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}, .budget = "Edit13"}, "Image3", "dish.salads.3"},
    {4, 4, {.fields = {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25"}, .budget = "Edit26"}, "Image4", "dish.salads.4"},
    {5, 1, {.fields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13"}, .budget = "Edit14"}, "Image1", "dish.desserts.1"},
    {5, 2, {.fields = {"Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23"}, .budget = "Edit24"}, "Image2", "dish.desserts.2"},
    {5, 3, {.fields = {"Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"}, .budget = "Edit35"}, "Image3", "dish.desserts.3"},
    {5, 4, {.fields = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42"}, .budget = "Edit43"}, "Image4", "dish.desserts.4"},
};
// clang-format on

// A small screen for the builder's naming rules: labels before and after the control they name,
// blanks and a closing colon, an empty label, a name of the row's own.
const Ctl Naming[] = {
    {.kind = Kind::Label, .name = "Label1", .rect = {0, 0, 40, 20}, .text = " Цена: "},
    {.kind = Kind::Edit, .name = "Edit1", .rect = {50, 0, 40, 20}, .labels = {"Label1"}},
    {.kind = Kind::Edit, .name = "Edit2", .rect = {50, 30, 40, 20}, .labels = {"Label2", "Label3", "Label4"}},
    {.kind = Kind::Label, .name = "Label2", .rect = {0, 30, 40, 20}, .text = "Мука "},
    {.kind = Kind::Label, .name = "Label3", .rect = {0, 60, 40, 20}},
    {.kind = Kind::Label, .name = "Label4", .rect = {0, 90, 40, 20}, .text = " 2 ст.л"},
    {.kind = Kind::Edit,
     .name = "Edit3",
     .rect = {50, 60, 40, 20},
     .labels = {"Label1"},
     .accessibleName = "Своё"},
    {.kind = Kind::Button, .name = "Button1", .rect = {0, 120, 40, 20}, .text = " Да ", .labels = {"Label2"}},
};
// The blank at the end of the caption matters: a form is expected to read as its caption
// unchanged, whereas the texts of labels lose their outer blanks.
const WindowLayout NamingWindow = {.caption = "Проба ", .bounds = {0, 0, 200, 160}};

// Ends the whole test program through qFatal when a widget has no interface, so callers use the
// result unchecked. Qt's accessibility cache owns the interface; callers must not delete it.
QAccessibleInterface* accessible(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return interface;
}

QString nameOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Name);
}

// Comes back empty for a control without a description, which dishPage requires of the portions
// and budget boxes.
QString descriptionOf(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Description);
}

} // namespace

// Each slot ending in _data fills the table for the slot named before the suffix, which then runs
// once per row. Test slots must stay private and free of parameters, because runSuite's own list
// of functions takes no others. It follows the order of declaration, so a test that changes the
// screens belongs at the end.
class AccessibleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScreenFixture> fixture;

  private slots:
    // The names are read only, so one set of screens serves every test; pressing a picture, the
    // only test that changes anything, comes last.
    void initTestCase() { fixture = std::make_unique<test::ScreenFixture>(); }
    void cleanupTestCase() {
        // Copied out first, because the recorder is reached through the fixture, which the next
        // line destroys.
        const QStringList errors = fixture->recorder().errors();
        fixture.reset();
        // Compared last: a failing QCOMPARE returns from the function at once, which would leave
        // the screens standing if it came before the reset.
        QCOMPARE(errors, QStringList());
    }

    void builderNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The label's text " Цена: " loses both its outer blanks and the closing colon.
        QTest::newRow("label with blanks and a colon") << "Edit1"
                                                       << "Цена";
        // Label2, Label3 and Label4 are joined in the order the field lists them. "Мука " and " 2
        // ст.л" are trimmed and joined by a comma, and the empty Label3 leaves no second comma
        // behind. The three rows stand after the field's own row, so the builder cannot settle
        // names while it has seen only the rows so far.
        QTest::newRow("labels after the field, one empty") << "Edit2"
                                                           << "Мука, 2 ст.л";
        // Edit3 lists Label1 as well, so without this precedence it would read "Цена".
        QTest::newRow("own name over labels") << "Edit3"
                                              << "Своё";
        // The button's own caption " Да " gives way to the text of Label2.
        QTest::newRow("labels over a caption") << "Button1"
                                               << "Мука";
        // An empty control name stands for the form itself, see the choice in builderNames.
        QTest::newRow("screen") << ""
                                << "Проба ";
    }
    void builderNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Every row builds a fresh form, so nothing carries over from one row to the next, and the
        // fixture's screens play no part.
        TForm form(NamingWindow, Naming);
        QCOMPARE(nameOf(control.isEmpty() ? &form : form.find(qPrintable(control))), name);
    }

    // Labels that are no labels are a fault of the layout.
    void namingByWhatIsNoLabel_data() {
        // The two ways a label reference can fail: Edit9 is among the rows but is an edit box,
        // while Label9 is in no row at all.
        QTest::addColumn<QString>("labels");
        QTest::newRow("an edit box") << "Edit9";
        QTest::newRow("a missing control") << "Label9";
    }
    void namingByWhatIsNoLabel() {
        QFETCH(QString, labels);
        // The pointer from constData() leads into this array, so the array needs a name and has to
        // outlive the rows and the form built from them.
        const QByteArray name = labels.toUtf8();
        const Ctl rows[] = {
            {.kind = Kind::Edit, .name = "Edit9", .rect = {0, 0, 40, 20}},
            {.kind = Kind::Edit, .name = "Edit1", .rect = {0, 30, 40, 20}, .labels = {name.constData()}}};
        // The expression does nothing but construct a form, so the exception has to come out of
        // the constructor itself, not out of a later lookup.
        QVERIFY_THROWS_EXCEPTION(LayoutError, TForm(NamingWindow, rows));
    }

    // Every price field reads as its ingredient line and carries the page's hint; the portions and
    // budget fields read as their labels; the photo as its dish. No edit box of the page is left
    // out of the table.
    void dishPage_data() {
        // The table carries just the index into Pages, and the facts key serves as the row's name,
        // so that a failure tells which dish it concerns.
        QTest::addColumn<int>("index");
        for (int k = 0; k < int(std::size(Pages)); ++k)
            QTest::newRow(Pages[k].facts) << k;
    }
    void dishPage() {
        QFETCH(int, index);
        const Page& page = Pages[index];
        const TForm* form = test::screenNumbered(page.screen);
        const TTabSheet* sheet = test::sheetOf(form, page.page);
        const QString key = QString::fromUtf8(page.facts);
        const QStringList lines = test::facts(key + ".field");

        const QStringList& fields = page.dish.fields;
        // Has to hold before the loop, which walks both lists by one index. Page 1 of screen 2,
        // for example, has six fields and needs five lines: Edit1 to Edit5 are prices and Edit6 is
        // the portions box.
        QCOMPARE(lines.size(), fields.size() - 1); // the last field is the portions
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QWidget* edit = form->ctl<TEdit>(qPrintable(fields[k]));
            // The lookup goes through the whole screen, all pages included, so only the parent
            // shows that the field lies on the page under test.
            QCOMPARE(edit->parentWidget(), sheet);
            QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
            QCOMPARE(nameOf(edit), lines[k]);
            QCOMPARE(descriptionOf(edit), test::fact(key + ".hint"));
        }
        // Collects the names the page should hold, portions and budget included, for the
        // comparison with its real edit boxes below.
        QStringList expected = fields;
        expected << page.dish.budget;
        // Both pairs must have the same type to stand in one braced list, hence the QString made
        // from the budget's name.
        for (const auto& [field, name] : {std::pair{fields.last(), test::fact("page.portions")},
                                          {QString::fromUtf8(page.dish.budget), test::fact("page.budget")}}) {
            QWidget* edit = form->ctl<TEdit>(qPrintable(field));
            QCOMPARE(edit->parentWidget(), sheet);
            QCOMPARE(nameOf(edit), name);
            // These two carry no hint. A null QString equals an empty one in Qt, so either passes.
            QCOMPARE(descriptionOf(edit), QString());
        }
        QStringList edits;
        // findChildren searches at any depth, so a box nested deeper in the sheet would turn up
        // here too and fail the comparison.
        for (const TEdit* edit : sheet->findChildren<TEdit*>())
            edits << edit->objectName();
        // Children come in the order of the widget tree, the table in that of the page. Sorting
        // both leaves only the names to compare. The order is textual, Edit10 before Edit2, which
        // does no harm as both sides share it. A box missing from the table, or a name used twice,
        // still shows as a difference.
        edits.sort();
        expected.sort();
        QCOMPARE(edits, expected);

        QWidget* photo = form->ctl<TImage>(page.photo);
        QCOMPARE(photo->parentWidget(), sheet);
        QCOMPARE(nameOf(photo), test::fact(key + ".name"));
        // A dish photo takes no click, so it must not present itself as a button; pictures checks
        // the same split for the other screens.
        QCOMPARE(accessible(photo)->role(), QAccessible::Graphic);
    }

    void billFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key"); // of the name among the facts
        QTest::newRow("first courses") << "Edit1"
                                       << "bill.first";
        QTest::newRow("second courses") << "Edit2"
                                        << "bill.second";
        QTest::newRow("salads") << "Edit3"
                                << "bill.salads";
        QTest::newRow("desserts") << "Edit4"
                                  << "bill.desserts";
        QTest::newRow("total") << "Edit5"
                               << "bill.total";
    }
    void billFields() {
        QFETCH(QString, field);
        QFETCH(QString, key);
        // The global form is used without a null check, so the screens must have been built by
        // initTestCase before this runs.
        QWidget* edit = Form6->ctl<TEdit>(qPrintable(field));
        QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
        QCOMPARE(nameOf(edit), test::fact(key));
    }

    void screenNames_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("key"); // of the name among the facts
        QTest::newRow("main") << 1 << "screen.main";
        QTest::newRow("first courses") << 2 << "screen.first";
        QTest::newRow("second courses") << 3 << "screen.second";
        QTest::newRow("salads") << 4 << "screen.salads";
        QTest::newRow("desserts") << 5 << "screen.desserts";
        QTest::newRow("bill") << 6 << "screen.bill";
        QTest::newRow("author") << 7 << "screen.author";
        QTest::newRow("halls") << 8 << "screen.halls";
        QTest::newRow("menu") << 9 << "screen.menu";
    }
    void screenNames() {
        QFETCH(int, number);
        QFETCH(QString, key);
        QCOMPARE(nameOf(test::screenNumbered(number)), test::fact(key));
    }

    // Pictures that take a click are buttons and stops of the Tab key from their screen's
    // construction on, shown or not yet; the others, whatever their pointer moves do, are graphics
    // that take no focus, unnamed unless they show a dish.
    void pictures_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("key"); // of the name among the facts
        // Decides four expectations at once: the role, the focusable state, the focus policy and
        // whether a press action is offered.
        QTest::addColumn<bool>("button");
        QTest::newRow("main: halls") << 1 << "Image3"
                                     << "main.halls" << true;
        QTest::newRow("main: menu") << 1 << "Image2"
                                    << "main.menu" << true;
        // An empty key means that the picture must have no name; it is not looked up among the
        // facts.
        QTest::newRow("main: photo") << 1 << "Image1"
                                     << "" << false;
        QTest::newRow("main: animation") << 1 << "Image4"
                                         << "" << false;
        // Object numbers do not run along with hall numbers: hall 1 is Image3, hall 2 is Image9,
        // and from there they rise by one to Image13 for hall 6.
        QTest::newRow("hall 1") << 8 << "Image3"
                                << "halls.hall.1" << true;
        QTest::newRow("hall 2") << 8 << "Image9"
                                << "halls.hall.2" << true;
        QTest::newRow("hall 3") << 8 << "Image10"
                                << "halls.hall.3" << true;
        QTest::newRow("hall 4") << 8 << "Image11"
                                << "halls.hall.4" << true;
        QTest::newRow("hall 5") << 8 << "Image12"
                                << "halls.hall.5" << true;
        QTest::newRow("hall 6") << 8 << "Image13"
                                << "halls.hall.6" << true;
        QTest::newRow("hall preview") << 8 << "Image2"
                                      << "" << false;
        QTest::newRow("menu: background") << 9 << "Image1"
                                          << "" << false;
        QTest::newRow("menu: animation") << 9 << "Image2"
                                         << "" << false;
        QTest::newRow("bill: hall") << 6 << "Image1"
                                    << "" << false;
        QTest::newRow("author") << 7 << "Image2"
                                << "" << false;
    }
    void pictures() {
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QString, key);
        QFETCH(bool, button);
        QWidget* image = test::screenNumbered(number)->ctl<TImage>(qPrintable(picture));
        QAccessibleInterface* interface = accessible(image);
        QCOMPARE(interface->role(), button ? QAccessible::Button : QAccessible::Graphic);
        QCOMPARE(nameOf(image), key.isEmpty() ? QString() : test::fact(key));
        // The state's members are bit-fields of an integer type, and QCOMPARE wants both sides of
        // one type, hence the cast to bool.
        QCOMPARE(bool(interface->state().focusable), button);
        // Compared exactly: TabFocus lets the Tab key reach the picture, while a mouse click does
        // not move the focus to it as StrongFocus would.
        QCOMPARE(image->focusPolicy(), button ? Qt::TabFocus : Qt::NoFocus);
        QAccessibleActionInterface* actions = interface->actionInterface();
        // Required of plain graphics as well. Theirs exists too and merely lacks the press action,
        // which the next line tells apart.
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), button);
    }

    // The main screen's buttons whose captions say nothing to a listener.
    void mainScreenButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key"); // of the name among the facts
        // The buttons' numbers are not those of the tracks: track 1 is SpeedButton3, track 2 is
        // SpeedButton1 and track 3 is SpeedButton2.
        QTest::newRow("track 1") << "SpeedButton3"
                                 << "main.track.1";
        QTest::newRow("track 2") << "SpeedButton1"
                                 << "main.track.2";
        QTest::newRow("track 3") << "SpeedButton2"
                                 << "main.track.3";
        QTest::newRow("stop") << "SpeedButton4"
                              << "main.stop";
        // Two buttons, BitBtn1 and BitBtn3, share the key main.exit and so have to read alike,
        // whatever each of them shows.
        QTest::newRow("exit X") << "BitBtn1"
                                << "main.exit";
        QTest::newRow("exit glyph") << "BitBtn3"
                                    << "main.exit";
        QTest::newRow("author") << "BitBtn2"
                                << "main.author";
    }
    void mainScreenButtons() {
        QFETCH(QString, button);
        QFETCH(QString, key);
        // find is not told a control class, unlike ctl, so speed buttons and bitmap buttons can
        // share this test; the role check makes sure each is a button to the listener.
        QWidget* control = Form1->find(qPrintable(button));
        QCOMPARE(accessible(control)->role(), QAccessible::Button);
        QCOMPARE(nameOf(control), test::fact(key));
    }

    // Elsewhere a button reads as its caption without the blanks around it.
    void buttonCaptions_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key"); // of the name among the facts
        QTest::newRow("menu: trailing blank") << 9 << "Button5"
                                              << "menu.first.4";
        QTest::newRow("menu: bill") << 9 << "BitBtn6"
                                    << "menu.bill";
        QTest::newRow("menu: header") << 9 << "BitBtn1"
                                      << "menu.first";
        QTest::newRow("menu: back") << 9 << "Button17"
                                    << "menu.back";
        QTest::newRow("dish page: leading blank") << 2 << "Button2"
                                                  << "page.back";
        QTest::newRow("dish page: calculate") << 5 << "BitBtn3"
                                              << "page.calculate";
        QTest::newRow("dish page: preparation") << 3 << "Button8"
                                                << "page.preparation";
        QTest::newRow("bill: ok") << 6 << "Button1"
                                  << "bill.ok";
        QTest::newRow("halls: back") << 8 << "Button2"
                                     << "halls.back";
        QTest::newRow("author: back") << 7 << "BitBtn1"
                                      << "author.back";
    }
    void buttonCaptions() {
        QFETCH(int, number);
        QFETCH(QString, button);
        QFETCH(QString, key);
        // The cast gives null for a widget that is no button, so the check after it covers a wrong
        // row in the table as well as the type.
        auto* control =
            qobject_cast<QAbstractButton*>(test::screenNumbered(number)->find(qPrintable(button)));
        QVERIFY(control);
        QCOMPARE(nameOf(control), test::fact(key));
    }

    // No button anywhere is left for a listener to guess: each has a name with a letter or a digit
    // and no blanks around it.
    void everyButtonNamed() {
        // The range covers the same nine screens as the rows of screenNames; a further screen has
        // to be added in both places.
        for (int number = 1; number <= 9; ++number)
            for (QAbstractButton* button : test::screenNumbered(number)->findChildren<QAbstractButton*>()) {
                if (button->objectName().isEmpty())
                    continue; // parts of Qt's own widgets, such as a tab bar's scroll arrows
                // The name is taken as the listener gets it, not from the caption, so a button
                // with a mere glyph passes once it has an accessible name.
                const QString name = nameOf(button);
                // A name such as "X" is enough here, but ">>" is not, and neither is an empty
                // name, since any_of finds nothing in an empty range.
                const bool spoken =
                    std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
                // The first faulty button ends the test, so later ones show up only after it is
                // put right. The quotes in the message make outer blanks visible, and passing the
                // last two texts in one arg call keeps a percent sign in an object name from being
                // taken for a placeholder.
                QVERIFY2(
                    spoken && name == name.trimmed(),
                    qPrintable(
                        QStringLiteral("Form%1 %2: \"%3\"").arg(number).arg(button->objectName(), name)));
            }
    }

    // Pressing a picture button does what its click does.
    void pressingPictureButtons() {
        // The main screen must really be visible at the start, or the later check that it has gone
        // would prove nothing.
        QVERIFY(test::showAndWait(Form1));
        // Image2 is the picture that pictures expects to read as main.menu. The action goes
        // through the accessibility interface, as a screen reader would send it, with no mouse
        // event made by the test.
        accessible(Form1->ctl<TImage>("Image2"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Keeps the event loop running until the menu screen shows or the wait times out, so the
        // change of screens need not be complete when doAction returns.
        QTRY_VERIFY(Form9->isVisible());
        // Checked without waiting: by the time the menu screen is visible the main one must
        // already be hidden.
        QVERIFY(!Form1->isVisible());

        // This test does not show Form8 beforehand, so the press has to work on a picture whose
        // screen it has not opened.
        accessible(Form8->ctl<TImage>("Image10"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // Image10 is hall 3 in the table of pictures. Choosing it must put the path of a picture
        // into Label7 of the bill screen, and the plain comparison demands that this happens
        // before doAction returns.
        QCOMPARE(Form6->ctl<TLabel>("Label7")->Caption(), QStringLiteral("img/22.jpg"));
    }
};

// Creates a QApplication, which widgets need, before the suite object. The moc output is included
// below because the class is defined in this source file, and the generated code needs that
// definition ahead of it.
VK_TEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
