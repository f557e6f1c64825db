// The main screen: the music and the ways to the menu, the halls, the author and out; its tests.
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFontInfo>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace vk;

// The table of musicStaysOffWhenAsked_data keeps Start values in a column, and QtTest stores and
// fetches column values by metatype. The macro has to stand outside all namespaces, hence the full
// name.
Q_DECLARE_METATYPE(vk::test::ScreenFixture::Start)

class Unit1Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    // A copy of what the recorder holds at the moment of the call, so a test that needs later
    // errors calls it again. The fixture must exist: between fx.reset() and the next emplace there
    // is nothing to ask.
    QStringList errors() const { return fx->recorder().errors(); }

    // Creates the screens anew in a working directory that lacks the given data files.
    void startWithout(const QStringList& missing) {
        // The callback receives the data directory and takes the files out of it. With an empty
        // list the directory stays complete and the screens are simply made again, which
        // noSoundDeviceIsReportedOnEveryMusicButton relies on.
        fx->restart([&](const test::DataDir& data) {
            for (const QString& file : missing)
                data.remove(file);
        });
    }

  private slots:
    // The main screen is created here but not shown, so tests that click or look at geometry call
    // showAndWait first.
    void init() { fx.emplace(test::ScreenFixture::Start::AllAtOnce); }
    void cleanup() { fx.reset(); }

    void creationStartsMusicThenLoadsTheAnimatedPicture() {
        QCOMPARE(errors(), QStringList());
        // The player keeps the relative name it was given, while the picture below reports the
        // absolute path in the working directory.
        QCOMPARE(Form1->MediaPlayer1.FileName, QStringLiteral("1.mp3"));
        QCOMPARE(Form1->Image4->source(), QDir::current().absoluteFilePath("1.gif"));
        QVERIFY(Form1->Image4->isAnimated());
    }

    // The screens made with the music off open no audio output and leave the player closed.
    void musicStaysOffWhenAsked_data() {
        QTest::addColumn<test::ScreenFixture::Start>("start");
        QTest::addColumn<bool>("plays");
        QTest::newRow("music starts") << test::ScreenFixture::Start::AllAtOnce << true;
        QTest::newRow("music stays off") << test::ScreenFixture::Start::Silent << false;
    }
    void musicStaysOffWhenAsked() {
        QFETCH(test::ScreenFixture::Start, start);
        QFETCH(bool, plays);
        // The fixture from init() already plays music. It has to go first, and the output must be
        // seen closed, or the check after emplace could be answered by the old player.
        fx.reset();
        QVERIFY(!test::musicOutputOpen());
        fx.emplace(start);
        QCOMPARE(test::musicOutputOpen(), plays);
        QCOMPARE(Form1->MediaPlayer1.mode(),
                 plays ? TMediaPlayer::Mode::Playing : TMediaPlayer::Mode::NotOpen);
        QCOMPARE(errors(), QStringList());
    }

    void missingPictureKeepsTheEmbeddedOne() {
        startWithout({"1.gif"});
        QCOMPARE(errors(), QStringList{fx->data().missingFileError("1.gif")});
        QCOMPARE(Form1->Image4->source(), QStringLiteral(":/Unit1/Image4.gif"));
        QVERIFY(Form1->Image4->hasPicture());
    }

    void missingMusicSkipsThePicture() {
        startWithout({"1.mp3"});
        // Creation opens the music before the picture and stops at the first failure. So there is
        // one error, it does not name 1.gif, and the embedded picture stays although 1.gif is in
        // the directory.
        QCOMPARE(errors().size(), 1);
        QVERIFY(!errors().constFirst().contains("1.gif"));
        QCOMPARE(Form1->Image4->source(), QStringLiteral(":/Unit1/Image4.gif"));
    }

    void scrollBarsReachTheButtonsBeyondTheClientArea() {
        QVERIFY(test::showAndWait(Form1));
        // The client area reaches exactly to the far corner of BitBtn1: 1096 + 41 = 1137 across
        // and 536 + 25 = 561 down.
        QCOMPARE(Form1->client()->minimumSize(), QSize(1137, 561));
        QVERIFY(Form1->scrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(Form1->scrollArea()->verticalScrollBar()->isVisible());
        QCOMPARE(Form1->BitBtn1->geometry(), QRect(1096, 536, 41, 25));
        QCOMPARE(Form1->BitBtn2->geometry(), QRect(1040, 8, 65, 25));

        QWidget* viewport = Form1->scrollArea()->viewport();
        // Maps the control into viewport coordinates, which shift as the area scrolls. A control
        // that is partly cut off counts as not shown.
        auto shown = [viewport](QWidget* control) {
            const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
            return viewport->rect().contains(place);
        };
        QVERIFY(!shown(Form1->BitBtn1) && !shown(Form1->BitBtn2));
        QScrollBar* across = Form1->scrollArea()->horizontalScrollBar();
        QScrollBar* down = Form1->scrollArea()->verticalScrollBar();
        // Scrolling across is enough for BitBtn2, which ends at y = 8 + 25 = 33. BitBtn1 lies at
        // the bottom right and needs both bars. BitBtn2 is checked before the move down, because
        // that move takes the top of the client area out of view.
        across->setValue(across->maximum());
        QVERIFY(shown(Form1->BitBtn2));
        down->setValue(down->maximum());
        QVERIFY(shown(Form1->BitBtn1));
    }

    void controls() {
        QVERIFY(test::showAndWait(Form1)); // fonts are applied when a screen is first shown
        QCOMPARE(Form1->BitBtn3->kind(), TBitBtnKind::Abort);
        QCOMPARE(Form1->BitBtn3->Caption(), QStringLiteral(" "));
        QVERIFY(!Form1->BitBtn3->icon().isNull());
        QCOMPARE(Form1->Label5->Caption(), QStringLiteral("\"Вкуснелла\""));
        QCOMPARE(Form1->Label1->Caption(), QStringLiteral("Ресторан "));
        QCOMPARE(Form1->SpeedButton4->Caption(), QStringLiteral("X"));
        QVERIFY(Form1->SpeedButton4->autoRaise());
        QCOMPARE(Form1->SpeedButton4->palette().color(QPalette::ButtonText), QColor(Qt::red));
        // Both sides go through QFontInfo, which gives the family really used. The comparison
        // therefore holds with a substitute font too, when the named one is not installed.
        QCOMPARE(QFontInfo(Form1->SpeedButton3->font()).family(),
                 QFontInfo(QFont(QStringLiteral("KZ Taurus"))).family());
        QCOMPARE(Form1->palette().color(QPalette::Window), QColor(Qt::black));
    }

    // What the player opened and what it does with it, not only the name it was given.
    void trackButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("track"); // the file the player holds open afterwards
        QTest::addColumn<int>("mode");
        // The mode travels as an int, since Mode, unlike Start, has no metatype declared here.
        const int playing = int(TMediaPlayer::Mode::Playing);
        QTest::newRow("1") << "SpeedButton3"
                           << "1.mp3" << playing;
        QTest::newRow("2") << "SpeedButton1"
                           << "2.mp3" << playing;
        QTest::newRow("3") << "SpeedButton2"
                           << "3.mp3" << playing;
        QTest::newRow("X ends on track 1, stopped") << "SpeedButton4"
                                                    << "1.mp3" << int(TMediaPlayer::Mode::Stopped);
    }
    void trackButtons() {
        QFETCH(QString, button);
        QFETCH(QString, track);
        QFETCH(int, mode);
        QVERIFY(test::showAndWait(Form1));
        // Track 3 is open before the button under test is pressed, so rows 1, 2 and X must replace
        // an open file, and row 3 presses the same button twice.
        test::click(Form1->SpeedButton2); // some other track first
        test::click(Form1->find(button.toUtf8().constData()));
        QCOMPARE(errors(), QStringList());
        QCOMPARE(Form1->MediaPlayer1.FileName, track);
        QCOMPARE(Form1->MediaPlayer1.openFile(), QDir::current().absoluteFilePath(track));
        QCOMPARE(int(Form1->MediaPlayer1.mode()), mode);
        if (mode == int(TMediaPlayer::Mode::Playing)) // from the start of the track
            QVERIFY(Form1->MediaPlayer1.position() < 5.0);
    }

    // A track that cannot be opened stops its sequence there; the other buttons still work.
    void missingTrackStopsTheSequence_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stoppedAt");
        // X goes through tracks 3, 2 and 1 in that order. Without 3.mp3 it fails at once; without
        // 2.mp3 it gets past 3 and stops at 2.
        QTest::newRow("X without 3.mp3") << "3.mp3"
                                         << "SpeedButton4"
                                         << "3.mp3";
        QTest::newRow("X without 2.mp3") << "2.mp3"
                                         << "SpeedButton4"
                                         << "2.mp3";
        QTest::newRow("2 without 2.mp3") << "2.mp3"
                                         << "SpeedButton1"
                                         << "2.mp3";
    }
    void missingTrackStopsTheSequence() {
        QFETCH(QString, missing);
        QFETCH(QString, button);
        QFETCH(QString, stoppedAt);
        QVERIFY(test::showAndWait(Form1));
        // Removed after the screens were created, so start-up has reported nothing and the single
        // error below comes from the button.
        fx->data().remove(missing);
        test::click(Form1->find(button.toUtf8().constData()));
        QCOMPARE(errors().size(), 1);
        QCOMPARE(Form1->MediaPlayer1.FileName, stoppedAt);
        QCOMPARE(Form1->MediaPlayer1.mode(), TMediaPlayer::Mode::NotOpen);
        // Track 1 is present in all rows, so this press must play again and add no second error.
        test::click(Form1->SpeedButton3);
        QCOMPARE(errors().size(), 1);
        QCOMPARE(Form1->MediaPlayer1.mode(), TMediaPlayer::Mode::Playing);
    }

    // With no sound device, the start-up reports it, and so does every later press of a music
    // button: each one tries the device again.
    void noSoundDeviceIsReportedOnEveryMusicButton() {
        const QByteArray device = qgetenv("VKUSNELLA_AUDIO_DEVICE");
        qputenv("VKUSNELLA_AUDIO_DEVICE", "no-such-device");
        // Puts the variable back on leaving the function, also when a failed check returns early,
        // so later tests get their device again.
        const auto restoreDevice = qScopeGuard([&device] { qputenv("VKUSNELLA_AUDIO_DEVICE", device); });
        // The screens are made anew after the variable is set, so that start-up itself meets the
        // missing device and reports 1.mp3.
        startWithout({});
        QVERIFY(test::showAndWait(Form1));
        QStringList tracks{"1.mp3"};
        // SpeedButton1 comes twice to show that repeating the same failure is reported again. X
        // adds one entry, not three, because its sequence ends at its first track, 3.mp3.
        for (const char* button :
             {"SpeedButton1", "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
            test::click(Form1->find(button));
            tracks << (QByteArray(button) == "SpeedButton4" ? "3.mp3" : Form1->MediaPlayer1.FileName);
        }
        const QStringList reported = errors();
        // One report from start-up and five from the presses make 6. Checking the sizes first also
        // keeps tracks[k] in range in the loop.
        QCOMPARE(reported.size(), tracks.size());
        for (qsizetype k = 0; k < reported.size(); ++k) {
            const QString file = QDir::toNativeSeparators(QDir::current().absoluteFilePath(tracks[k]));
            QVERIFY2(reported[k].startsWith(
                         QStringLiteral("Cannot open media file \"%1\". No audio output device: ").arg(file)),
                     qPrintable(reported[k]));
        }
        QCOMPARE(Form1->MediaPlayer1.mode(), TMediaPlayer::Mode::NotOpen);
    }

    void movesFromTheMainScreen_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::newRow("Меню picture") << "Image2"
                                      << "Form9";
        QTest::newRow("Зал picture") << "Image3"
                                     << "Form8";
        QTest::newRow("Автор") << "BitBtn2"
                               << "Form7";
    }
    void movesFromTheMainScreen() {
        QFETCH(QString, control);
        QFETCH(QString, target);
        QVERIFY(test::showAndWait(Form1));
        QWidget* widget = Form1->find(control.toUtf8().constData());
        // BitBtn2 lies beyond the right edge of the unscrolled window, so it is brought into view
        // before the click.
        Form1->scrollArea()->ensureWidgetVisible(widget);
        test::click(widget);
        QVERIFY(test::screenNamed(target)->isVisible());
        QVERIFY(!Form1->isVisible());
    }

    // Closing the main screen ends the event loop with status 0, also with another screen still
    // visible (it counts as a window of its own that stays open).
    void closeButtonsEndTheProgram_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("visitFirst");
        QTest::newRow("X") << "BitBtn1" << false;
        QTest::newRow("abort") << "BitBtn3" << false;
        QTest::newRow("X after a dish") << "BitBtn1" << true;
    }
    void closeButtonsEndTheProgram() {
        QFETCH(QString, button);
        QFETCH(bool, visitFirst);
        QVERIFY(test::showAndWait(Form1));
        if (visitFirst) {
            test::click(Form1->Image2);
            // Pointing at BitBtn1 opens the panel that holds Button3, so it must come before that
            // click. Button3 opens Form2, and Button17 returns to the main screen with Form2 left
            // visible.
            test::pointTo(Form9->BitBtn1);
            test::click(Form9->Button3);
            test::click(Form9->Button17);
            QVERIFY(Form2->isVisible());
            QVERIFY(Form1->isVisible());
        }
        QWidget* close = Form1->find(button.toUtf8().constData());
        Form1->scrollArea()->ensureWidgetVisible(close);
        // The click has to happen inside the event loop, because an exit requested before exec()
        // has no effect. A zero timer started here fires once the loop runs.
        QTimer press;
        press.setSingleShot(true);
        connect(&press, &QTimer::timeout, close, [close] { test::click(close); });
        press.start(0);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, &giveUp, [] { QCoreApplication::exit(1); });
        // If the button does not end the loop, this does after 5 seconds with status 1, so the
        // comparison with 0 fails instead of the test hanging.
        giveUp.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
        // Closing the main screen does not hide Form2: it is still visible exactly when it was
        // visited.
        QCOMPARE(Form2->isVisible(), visitFirst);
    }
};

VK_TEST_MAIN(Unit1Test)
#include "test_unit1.moc"
