#include "app/ScreenSet.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestMain.h"

#include <QTest>

#include <algorithm>
#include <optional>

using namespace vk;
using Mode = TMediaPlayer::Mode;
using Start = test::ScreenFixture::Start;

Q_DECLARE_METATYPE(Mode)

// The program's start: the main screen first, shown; its music and the eight hidden screens after
// its first frame, or a hidden screen at once when a move reaches it before that.
class FirstFrameTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    static QList<TForm*> hiddenScreens() {
        QList<TForm*> screens;
        for (std::size_t k = 1; k < ScreenSet.size(); ++k)
            screens << ScreenSet[k].screen();
        return screens;
    }
    static int existing() {
        const QList<TForm*> screens = hiddenScreens();
        return static_cast<int>(std::count_if(screens.begin(), screens.end(), [](TForm* s) { return s; }));
    }
    void start(const QStringList& missing = {}) {
        fx.emplace(
            test::DataDir::WithData,
            [&missing](const test::DataDir& data) {
                for (const QString& file : missing)
                    data.remove(file);
            },
            Start::AsTheProgram);
    }
    QString cannotOpen(const QString& file) const {
        return "Cannot open media file \"" + fx->data().file(file) + "\". No such file or directory.";
    }

  private slots:
    void cleanup() { fx.reset(); }

    void musicAndHiddenScreensComeAfterTheFirstFrame() {
        start();
        QVERIFY(Form1);
        QCOMPARE(existing(), 0);
        showMainScreen();
        QCOMPARE(Form1->MediaPlayer1.mode(), Mode::NotOpen); // nothing waits on the music for the frame
        QCOMPARE(existing(), 0);
        QCOMPARE(Form1->Image4->source(), fx->data().file("1.gif")); // the first frame shows it

        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTRY_COMPARE(Form1->MediaPlayer1.mode(), Mode::Playing);
        QCOMPARE(Form1->MediaPlayer1.openFile(), fx->data().file("1.mp3"));
        QTRY_COMPARE(existing(), 8);
        for (TForm* screen : hiddenScreens())
            QVERIFY(!screen->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(fx->recorder().errors(), QStringList());
    }

    // The animated picture, read ahead while the main screen is created, shows in the first frame
    // what it shows loaded at once, and runs on from there once that frame is on show.
    void animationReadAheadShowsItsFirstFrameThenRuns() {
        fx.emplace(Start::AllAtOnce); // loaded at once by the screen's creation
        QVERIFY(Form1->Image4->isAnimated());
        const QImage loadedAtOnce = Form1->Image4->grab().toImage();
        fx.reset();

        start();
        showMainScreen();
        QCOMPARE(Form1->Image4->source(), fx->data().file("1.gif"));
        QVERIFY(Form1->Image4->isAnimated());
        QVERIFY(!Form1->Image4->isAnimating()); // nothing decodes the frame again before it is drawn
        QCOMPARE(Form1->Image4->grab().toImage(), loadedAtOnce);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTRY_VERIFY(Form1->Image4->isAnimating());
        QTRY_VERIFY(Form1->Image4->grab().toImage() != loadedAtOnce); // the next frames
    }

    // The box of a failed start comes once the main screen is on show, and the screen ends up with
    // its embedded picture: given back when the music fails (the animated picture's own failure is
    // not reported then), kept when the animated picture is missing, reported after the music.
    void failuresAtStartAreReportedAfterTheFirstFrame_data() {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("error");
        QTest::addColumn<Mode>("mode");
        QTest::newRow("1.mp3") << QStringList{"1.mp3"} << "1.mp3" << Mode::NotOpen;
        QTest::newRow("1.mp3 and 1.gif") << QStringList{"1.mp3", "1.gif"} << "1.mp3" << Mode::NotOpen;
        QTest::newRow("1.gif") << QStringList{"1.gif"} << "1.gif" << Mode::Playing;
    }
    void failuresAtStartAreReportedAfterTheFirstFrame() {
        QFETCH(QStringList, missing);
        QFETCH(QString, error);
        QFETCH(Mode, mode);
        start(missing);
        showMainScreen();
        QCOMPARE(fx->recorder().errors(), QStringList());
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        const QString expected =
            error.endsWith(".mp3") ? cannotOpen(error) : fx->data().missingFileError(error);
        QTRY_COMPARE(fx->recorder().errors(), QStringList{expected});
        QCOMPARE(Form1->MediaPlayer1.mode(), mode);
        QCOMPARE(Form1->Image4->source(), QString(":/Unit1/Image4.gif"));
        QTRY_COMPARE(existing(), 8);
        QCOMPARE(fx->recorder().errors().size(), 1);
    }

    // A move that reaches a screen before idle time created it creates that screen, and only it.
    void aMoveCreatesTheScreenItReaches_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("target");
        QTest::newRow("Image2, the menu") << "Image2" << 9;
        QTest::newRow("Image3, the halls") << "Image3" << 8;
        QTest::newRow("BitBtn2, the author") << "BitBtn2" << 7;
    }
    void aMoveCreatesTheScreenItReaches() {
        QFETCH(QString, control);
        QFETCH(int, target);
        start();
        QWidget* widget = Form1->find(control.toUtf8().constData());
        if (auto* picture = dynamic_cast<TImage*>(widget))
            picture->press();
        else
            static_cast<TBitBtn*>(widget)->click();
        for (int k = 2; k <= 9; ++k)
            QCOMPARE(test::screenNumbered(k) != nullptr, k == target);
        QVERIFY(test::screenNumbered(target)->isVisible());
        QVERIFY(!Form1->isVisible());
    }

    // The menu reaches a category screen, and the bill reads all sixteen budget fields, before any
    // of them was created.
    void theMenuAndTheBillBeforeIdleTime() {
        start();
        Form1->Image2->press();
        Form9->Button6->click(); // "Баранина, тушенная с помидорами"
        QVERIFY(Form3 && Form3->isVisible());
        QCOMPARE(Form3->PageControl1->currentIndex(), 0);
        QVERIFY(!Form2);
        test::type(Form3, {"Edit1", "Edit2", "Edit3", "Edit4"}, {"2", "1", "1", "1"});
        Form3->BitBtn1->click();
        const QString budget = Form3->Edit5->Text();
        QVERIFY2(budget != "0", qPrintable(budget));
        Form3->Button1->click(); // back to the menu
        Form9->BitBtn6->click(); // the bill
        QVERIFY(Form6 && Form6->isVisible());
        QCOMPARE(existing(), 6); // the bill made the other three category screens to read them
        QCOMPARE(Form6->Edit2->Text(), budget);
        QCOMPARE(Form6->Edit1->Text(), QString("0"));
    }
};

VK_TEST_MAIN(FirstFrameTest)
#include "test_first_frame.moc"
