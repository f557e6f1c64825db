// The menu screen: sixteen dishes under four categories, and the way to the bill; its tests.
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFontInfo>
#include <QScrollArea>
#include <QTest>

using namespace vk;

namespace {

// Lists the panels that are not hidden, in the fixed order Panel1 to Panel4 and not in the order
// they opened. Expected lists must follow that order: opening Panel4 first and Panel3 second still
// gives Panel3, Panel4. isHidden() reads the panel's own flag, so the answer does not depend on
// whether the form itself is on screen.
QStringList openPanels() {
    QStringList open;
    for (TPanel* panel : {Form9->Panel1, Form9->Panel2, Form9->Panel3, Form9->Panel4})
        if (!panel->isHidden())
            open << panel->objectName();
    return open;
}

// Moves the pointer over the named controls one after another; the order matters, because each
// move acts on the panels the earlier ones left. Controls are given by name because Qt Test runs a
// _data function before init(), so a row cannot hold pointers into the coming fixture.
void pointOver(const QStringList& controls) {
    for (const QString& name : controls)
        test::pointTo(Form9->find(name.toUtf8().constData()));
}

} // namespace

// Each test, and each row of a data-driven test, starts from a new fixture with the menu already
// shown. Most tests then move the pointer over headers, click a button and compare which screens
// and panels are visible. A test::Recorder has to exist before the action whose errors it is to
// collect.
class Unit9Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    // The fixture comes first, since Form9 is used right after it. If the menu does not show, the
    // failed check here makes Qt Test skip the test body.
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form9));
    }
    // Qt Test calls this after a failed check too, because QVERIFY only returns from the test
    // function. The fixture therefore never outlives its test.
    void cleanup() { fx.reset(); }

    void headersOpenPanels_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("open");
        // An empty list of moves checks the starting state itself: no panel is open before the
        // pointer touches a header.
        QTest::newRow("none at start") << QStringList{} << QStringList{};
        QTest::newRow("first courses") << QStringList{"BitBtn1"} << QStringList{"Panel1"};
        QTest::newRow("first courses, background") << QStringList{"BitBtn1", "Image1"} << QStringList{};
        QTest::newRow("second after first") << QStringList{"BitBtn1", "BitBtn2"} << QStringList{"Panel2"};
        QTest::newRow("salads after second") << QStringList{"BitBtn2", "BitBtn3"} << QStringList{"Panel3"};
        QTest::newRow("desserts, salads")
            << QStringList{"BitBtn5", "BitBtn3"} << QStringList{"Panel3", "Panel4"};
        QTest::newRow("desserts, first courses")
            << QStringList{"BitBtn5", "BitBtn1"} << QStringList{"Panel1", "Panel4"};
        // The same two headers as in the "desserts, salads" row, in reverse, with another result:
        // the desserts header closes the salads panel, while the salads header leaves the desserts
        // panel open.
        QTest::newRow("salads, desserts") << QStringList{"BitBtn3", "BitBtn5"} << QStringList{"Panel4"};
        QTest::newRow("desserts, salads, background")
            << QStringList{"BitBtn5", "BitBtn3", "Image1"} << QStringList{};
        // Moving from the header down through the panel's buttons must not close the panel, or no
        // dish could be reached.
        QTest::newRow("down over the first panel")
            << QStringList{"BitBtn1", "Button3", "Button1", "Button4", "Button5"} << QStringList{"Panel1"};
        QTest::newRow("down over the desserts panel")
            << QStringList{"BitBtn5", "Button2", "Button14", "Button15", "Button16"} << QStringList{"Panel4"};
    }
    void headersOpenPanels() {
        QFETCH(QStringList, moves);
        QFETCH(QStringList, open);
        pointOver(moves);
        QCOMPARE(openPanels(), open);
    }

    // The first panel's buttons cover it whole; its own pointer move only ever sees it shown.
    void firstPanelOwnMoveKeepsItShown() {
        test::pointTo(Form9->BitBtn1);
        // The event is built by hand with the same point in both coordinate systems: (1, 1) inside
        // the panel and its position on the screen. No button is held, so it is a plain hover
        // move.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Form9->Panel1->mapToGlobal(QPointF(1, 1)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack and the panels can be compared right away.
        QApplication::sendEvent(Form9->Panel1, &move);
        QCOMPARE(openPanels(), QStringList{"Panel1"});
    }

    void headerClicksDoNothing() {
        test::Recorder recorder;
        for (TBitBtn* header : {Form9->BitBtn1, Form9->BitBtn2, Form9->BitBtn3, Form9->BitBtn5})
            QTest::mouseClick(header, Qt::LeftButton);
        QVERIFY(Form9->isVisible());
        // The element type is spelled out because the screens are pointers to different classes,
        // from which a plain braced list could not deduce a common type.
        for (TForm* other : std::initializer_list<TForm*>{Form1, Form2, Form3, Form5, Form6})
            QVERIFY(!other->isVisible());
        QCOMPARE(recorder.errors(), QStringList());
    }

    // The page follows the order of the dishes, not the button numbers: Button3 leads to page 0
    // and Button1 to page 1.
    void firstCourseButtonsOpenTheirPage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("Суп с морепродуктами") << "Button3" << 0;
        QTest::newRow("Гороховый суп с копченостями") << "Button1" << 1;
        QTest::newRow("Томатный крем-суп с макаронами") << "Button4" << 2;
        QTest::newRow("Лагман из курицы ") << "Button5" << 3;
    }
    void firstCourseButtonsOpenTheirPage() {
        QFETCH(QString, button);
        QFETCH(int, page);
        test::Recorder recorder;
        // The start page always differs from the expected one: pages 0, 1, 2 and 3 start from 2,
        // 3, 0 and 1. Without this the check could pass although the click changed no page.
        Form2->PageControl1->setCurrentIndex((page + 2) % 4); // left on another page last time
        // The header opens Panel1, so its button can be clicked; that the panel is hidden
        // afterwards is then the effect of the click.
        test::pointTo(Form9->BitBtn1);
        test::click(Form9->find(button.toUtf8().constData()));
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->PageControl1->currentIndex(), page);
        QVERIFY(Form9->isVisible());
        QVERIFY(Form9->Panel1->isHidden());
        QCOMPARE(recorder.errors(), QStringList());
    }

    // The openAfter column holds the panels left after the click. In the second row the moves open
    // Panel1 and Panel4, and the click on Button16 leaves only Panel4.
    void otherCategoryScreensOpenTheirPage_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("openAfter");
        QTest::newRow("Лазанья") << QStringList{"BitBtn2"} << "Button9"
                                 << "Form3" << QStringList{"Panel2"};
        // The first panel goes whichever panel the button sits on.
        QTest::newRow("Печенье с изюмом") << QStringList{"BitBtn5", "BitBtn1"} << "Button16"
                                          << "Form5" << QStringList{"Panel4"};
    }
    void otherCategoryScreensOpenTheirPage() {
        QFETCH(QStringList, moves);
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QStringList, openAfter);
        TForm* target = test::screenNamed(screen);
        auto* pages = target->findChild<TPageControl*>("PageControl1");
        QVERIFY(pages);
        test::Recorder recorder;
        // Starts from a sheet other than the expected TabSheet4, so that the click has to change
        // the page.
        pages->setActivePage(target->ctl<TTabSheet>("TabSheet1"));
        pointOver(moves);
        test::click(Form9->find(button.toUtf8().constData()));
        QVERIFY(target->isVisible());
        QCOMPARE(pages->ActivePage(), target->ctl<TTabSheet>("TabSheet4"));
        QVERIFY(Form9->isVisible());
        QCOMPARE(openPanels(), openAfter);
        QCOMPARE(recorder.errors(), QStringList());
    }

    void showLoadsTheAnimatedPicture() {
        // The expected path is resolved against the current directory at this moment, so the check
        // relies on that directory being the one the picture was loaded from.
        QCOMPARE(Form9->Image2->source(), QDir::current().absoluteFilePath("3.gif"));
        QVERIFY(Form9->Image2->isAnimated());
    }

    // An animation is decoded and painted only while it can be seen: not while its screen is
    // hidden or minimised, nor while another screen covers it wholly; it resumes where it stopped.
    void animationsRunOnlyWhileSeen_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("menuRuns");
        QTest::newRow("menu in front") << "front" << true;
        QTest::newRow("menu under first courses") << "covered" << false;
        QTest::newRow("menu back from first courses") << "uncovered" << true;
        QTest::newRow("menu hidden") << "hidden" << false;
        QTest::newRow("menu minimised") << "minimised" << false;
        QTest::newRow("menu restored") << "restored" << true;
    }
    // The situations build on each other: "uncovered" first covers the menu and then hides Form2,
    // and "restored" first minimises and then shows. "front" matches no branch, because init() has
    // already shown the menu.
    void animationsRunOnlyWhileSeen() {
        QFETCH(QString, situation);
        QFETCH(bool, menuRuns);
        QVERIFY(Form9->Image2->isAnimated());
        if (situation == "covered" || situation == "uncovered")
            QVERIFY(test::showAndWait(Form2));
        if (situation == "uncovered")
            Form2->Hide();
        if (situation == "hidden")
            Form9->Hide();
        if (situation == "minimised" || situation == "restored")
            Form9->setWindowState(Qt::WindowMinimized);
        if (situation == "restored")
            Form9->Show();
        QCOMPARE(Form9->Image2->isAnimating(), menuRuns);
        // The main screen, hidden behind the menu, shows nothing either.
        QVERIFY(!Form1->Image4->isAnimating());
        // Compares real frames as well as the isAnimating() flag. qWait keeps the event loop
        // running, so a live animation can advance during the 600 ms; the two images must be equal
        // exactly when menuRuns is false.
        const QImage before = Form9->Image2->currentImage();
        QTest::qWait(600);
        QCOMPARE(Form9->Image2->currentImage() == before, !menuRuns);
    }

    void missingPictureIsReportedAndThePreviousOneKept() {
        const QString loaded = Form9->Image2->source();
        // The menu must be hidden before Show(), since only a show from hidden loads the picture
        // again. The source is noted beforehand to prove that the failed load left it alone.
        Form9->Hide();
        fx->data().remove("3.gif");
        test::Recorder recorder;
        Form9->Show();
        QCOMPARE(recorder.errors(), QStringList{fx->data().missingFileError("3.gif")});
        QVERIFY(Form9->isVisible());
        QCOMPARE(Form9->Image2->source(), loaded);
        QVERIFY(Form9->Image2->hasPicture());
    }

    // Each show from hidden loads the picture again; a return from a category screen is no show.
    void showHandlerRunsOnlyWhenTheMenuWasHidden() {
        Form9->Hide();
        // With the file gone, each load reports one error, so the number of errors counts how
        // often the show handler ran.
        fx->data().remove("3.gif");
        test::Recorder recorder;
        QVERIFY(test::showAndWait(Form1));
        test::click(Form1->Image2);
        QCOMPARE(recorder.errors().size(), 1);
        test::pointTo(Form9->BitBtn1);
        test::click(Form9->Button1);
        QVERIFY(Form2->isVisible());
        test::click(Form2->Button3);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form9->isVisible());
        // Still one error: the menu stayed visible under Form2, so coming back to it loaded
        // nothing.
        QCOMPARE(recorder.errors().size(), 1);
        test::click(Form9->Button17);
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form9->isVisible());
        test::click(Form1->Image2);
        // The round brackets make a list of two equal entries, one for each time the menu was
        // shown from hidden.
        QCOMPARE(recorder.errors(), QStringList(2, fx->data().missingFileError("3.gif")));
    }

    void leavingTheMenu_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("Счет ") << "BitBtn6"
                               << "Form6";
        QTest::newRow("<<< Главная") << "Button17"
                                     << "Form1";
    }
    void leavingTheMenu() {
        QFETCH(QString, button);
        QFETCH(QString, target);
        // Scrolls the button into view first, so that the click lands on a visible part of the
        // form.
        Form9->scrollArea()->ensureWidgetVisible(Form9->find(button.toUtf8().constData()));
        test::click(Form9->find(button.toUtf8().constData()));
        QVERIFY(test::screenNamed(target)->isVisible());
        QVERIFY(!Form9->isVisible());
    }

    void panelsSurviveHidingAndShowing() {
        // Desserts before salads is an order that leaves two panels open, so the test also shows
        // that neither is lost.
        pointOver({"BitBtn5", "BitBtn3"});
        test::click(Form9->Button17);
        test::click(Form1->Image2);
        QVERIFY(Form9->isVisible());
        // The extra brackets keep the preprocessor from splitting the macro argument at the comma
        // inside the braces.
        QCOMPARE(openPanels(), (QStringList{"Panel3", "Panel4"}));
    }

    void captionsAndFonts() {
        // The trailing space belongs to the caption; trimming it would fail the comparison.
        QCOMPARE(Form9->BitBtn6->Caption(), QStringLiteral("Счет "));
        QCOMPARE(Form9->Button14->Caption(), QStringLiteral("Пирог \"Наслаждение\""));
        QCOMPARE(Form9->Button5->Caption(), QStringLiteral("Лагман из курицы "));
        // Both sides go through QFontInfo, which gives the family really used, so the check also
        // holds where Tahoma is replaced by another font.
        QCOMPARE(QFontInfo(Form9->Button6->font()).family(),
                 QFontInfo(QFont(QStringLiteral("Tahoma"))).family());
        // pixelSize() returns -1 for a font set in points, so these checks also require the sizes
        // to be set in pixels.
        QCOMPARE(Form9->Button6->font().pixelSize(), 13);
        QCOMPARE(Form9->Button12->font().pixelSize(), 9);
        QCOMPARE(Form9->Button3->font().pixelSize(), 11);
        QVERIFY(Form9->Button3->font().bold());
        QCOMPARE(Form9->BitBtn1->palette().color(QPalette::ButtonText), QColor(0x008000));
        // The picture starts 47 pixels left of its parent's edge, so its right side lies at -47 +
        // 1058 = 1011.
        QCOMPARE(Form9->Image1->geometry(), QRect(-47, 100, 1058, 481));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included in that same file, after
// the class.
VK_TEST_MAIN(Unit9Test)
#include "test_unit9.moc"
