/*
 * Drives the main screen's music buttons through click sequences and checks the player's mode, its
 * open file, the reported open errors and whether music sounds. Each test first calls start(),
 * which builds a fixture with chosen files removed and points `player` at the main screen's media
 * player; the later steps rely on both. cleanup() drops them after each data row, so no row
 * inherits another's music. The table tests take their rows from the function of the same name
 * ending in _data.
 */
#include "media/MediaPlayer.h"
#include "screens/Unit1.h"
#include "screens/Unit7.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QTest>

using namespace vk;
using Mode = TMediaPlayer::Mode;

// Lets QVariant hold a Mode, which addColumn<Mode> and QFETCH need; it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Mode)

namespace {

// The main screen's music buttons by their captions.
TSpeedButton* buttonFor(const QString& caption) {
    // The captions do not follow the button numbers: "1" is SpeedButton3 and "2" is SpeedButton1.
    // Whatever is not "1", "2" or "3" falls through to the X button.
    if (caption == "1")
        return Form1->SpeedButton3;
    if (caption == "2")
        return Form1->SpeedButton1;
    if (caption == "3")
        return Form1->SpeedButton2;
    return Form1->SpeedButton4; // "X"
}

} // namespace

class MusicSequencesTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;
    // Borrowed from Form1, so it is valid only while the fixture's screens exist.
    TMediaPlayer* player = nullptr;

    // A working directory with the music files less the missing ones, then the program's screens.
    void start(const QStringList& missing) {
        // The files go in the fixture's callback because start-up itself opens 1.mp3: the row
        // without it expects an error before any click.
        fx.emplace(
            [&](const test::DataDir& data) {
                for (const QString& name : missing)
                    data.remove(name);
            },
            test::ScreenFixture::Start::AllAtOnce);
        player = &Form1->MediaPlayer1;
    }

    void press(const QString& caption) { test::click(buttonFor(caption)); }

    QString cannotOpen(const QString& file) const {
        return "Cannot open media file \"" + fx->data().file(file) + "\". No such file or directory.";
    }

  private slots:
    void cleanup() {
        player = nullptr;
        fx.reset();
    }

    void sequences_data() {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("clicks"); // button captions, in order
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("open"); // the file left open; empty for none
        // Files whose opening fails, in the order reported; a file that fails twice is listed
        // twice.
        QTest::addColumn<QStringList>("failed");

        QTest::newRow("start with all three files")
            << QStringList() << QStringList() << Mode::Playing << "1.mp3" << QStringList();
        QTest::newRow("2 switches tracks")
            << QStringList() << QStringList{"2"} << Mode::Playing << "2.mp3" << QStringList();
        QTest::newRow("2, then X silences it")
            << QStringList() << QStringList{"2", "X"} << Mode::Stopped << "1.mp3" << QStringList();
        QTest::newRow("X, then 3") << QStringList() << QStringList{"X", "3"} << Mode::Playing << "3.mp3"
                                   << QStringList();
        QTest::newRow("X while nothing plays")
            << QStringList() << QStringList{"X", "X"} << Mode::Stopped << "1.mp3" << QStringList();
        QTest::newRow("start without 1.mp3")
            << QStringList{"1.mp3"} << QStringList() << Mode::NotOpen << "" << QStringList{"1.mp3"};
        QTest::newRow("start without 1.mp3, then 2")
            << QStringList{"1.mp3"} << QStringList{"2"} << Mode::Playing << "2.mp3" << QStringList{"1.mp3"};
        // The first error comes from start-up and the second from X, after track 3 has opened
        // without one.
        QTest::newRow("start without 1.mp3, then 3 and X")
            << QStringList{"1.mp3"} << QStringList{"3", "X"} << Mode::NotOpen << ""
            << QStringList{"1.mp3", "1.mp3"};
        // Start-up plays 1.mp3 without an error here, so the single error comes from X, which
        // touches files other than the playing one.
        QTest::newRow("X with 2.mp3 missing")
            << QStringList{"2.mp3"} << QStringList{"X"} << Mode::NotOpen << "" << QStringList{"2.mp3"};
        QTest::newRow("X with 3.mp3 missing")
            << QStringList{"3.mp3"} << QStringList{"X"} << Mode::NotOpen << "" << QStringList{"3.mp3"};
        QTest::newRow("1 with 1.mp3 missing silences 2")
            << QStringList{"1.mp3"} << QStringList{"2", "1"} << Mode::NotOpen << ""
            << QStringList{"1.mp3", "1.mp3"};
    }
    void sequences() {
        QFETCH(QStringList, missing);
        QFETCH(QStringList, clicks);
        QFETCH(Mode, mode);
        QFETCH(QString, open);
        QFETCH(QStringList, failed);
        start(missing);
        for (const QString& caption : clicks)
            press(caption);

        QStringList expected;
        for (const QString& file : failed)
            expected << cannotOpen(file);
        QCOMPARE(fx->recorder().errors(), expected);
        QCOMPARE(player->mode(), mode);
        QCOMPARE(player->openFile(), open.isEmpty() ? QString() : fx->data().file(open));
        // Sound may lag behind the mode, so both branches poll. The silent branch passes at the
        // first silent moment within 500 ms.
        if (mode == Mode::Playing)
            QTRY_VERIFY(musicSounds());
        else
            QVERIFY(QTest::qWaitFor([] { return !musicSounds(); }, 500));
    }

    void failedStartKeepsTheEmbeddedPicture_data() {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<bool>("gifLoaded");
        QTest::newRow("all files") << QStringList() << true;
        QTest::newRow("without 1.mp3") << QStringList{"1.mp3"} << false;
    }
    // Only 1.mp3 is removed and 1.gif stays in place, yet the second row expects the built-in
    // picture: the failed open also keeps the gif from loading.
    void failedStartKeepsTheEmbeddedPicture() {
        QFETCH(QStringList, missing);
        QFETCH(bool, gifLoaded);
        start(missing);
        QCOMPARE(Form1->Image4->source(),
                 gifLoaded ? fx->data().file("1.gif") : QString(":/Unit1/Image4.gif"));
    }

    void trackButtonsStartFromTheBeginning_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("another track") << "2";
        QTest::newRow("the same track") << "1";
    }
    void trackButtonsStartFromTheBeginning() {
        QFETCH(QString, button);
        start({});
        QTRY_VERIFY(player->position() > 0.5); // track 1 from start-up
        press(button);
        QCOMPARE(player->mode(), Mode::Playing);
        // The position had passed 0.5 before the click, so a reading below 0.4 can only come from
        // a restart, even for the same track.
        QVERIFY(player->position() < 0.4);
    }

    void musicGoesOnBehindOtherScreensAndEndsWithTheProgram() {
        start({});
        QVERIFY(test::showAndWait(Form1));
        test::click(Form1->BitBtn2);
        QVERIFY(Form7->isVisible());
        QVERIFY(!Form1->isVisible());
        QCOMPARE(player->mode(), Mode::Playing);
        const double before = player->position();
        // The mode could read Playing on a stalled track, so the position has to advance too.
        QTRY_VERIFY(player->position() > before + 0.2);
        test::click(Form7->BitBtn1);
        QVERIFY(Form1->isVisible());
        QCOMPARE(player->mode(), Mode::Playing);

        // Cleared first, because the player it points to goes away with Form1.
        player = nullptr;
        fx->destroyScreens();
        QVERIFY(!test::musicOutputOpen()); // halted, freed and closed with the main screen
    }
};

VK_TEST_MAIN(MusicSequencesTest)
#include "test_music_sequences.moc"
