/*
 * Plays short MP3 excerpts through a real TMediaPlayer and checks its mode, its position, its
 * error texts and whether the output is handed sound. Each test starts with a fresh data folder
 * and a fresh player; a track is chosen by setting FileName, then Open leaves it stopped at its
 * start and Play sets it going. Playback runs on while the test does, so the checks poll with
 * timeouts or wait a fixed while. The sound and output probes take no player: they answer for the
 * whole process, so a player left alive by one step would show in the next.
 */
#include "media/AudioLibrary.h"
#include "media/MediaPlayer.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/Tones.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace vk;
using Mode = TMediaPlayer::Mode;

Q_DECLARE_METATYPE(Mode)

namespace {

// Runs one player command through a member pointer and turns its failure into text to compare. An
// empty string means that the command threw nothing; an exception other than MediaError passes
// through to the caller.
QString messageOf(TMediaPlayer& player, void (TMediaPlayer::*command)()) {
    try {
        (player.*command)();
    } catch (const MediaError& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// While it lives, a process running as root acts as the user "nobody" (its effective user).
class AsUnprivilegedUser {
  public:
    AsUnprivilegedUser() : wasRoot(geteuid() == 0) {
        // Only the effective user changes. The real user stays root, which is what lets the
        // destructor switch back. For a process not started as root both steps are skipped.
        if (wasRoot && seteuid(65534) != 0)
            qFatal("cannot act as the user nobody");
    }
    ~AsUnprivilegedUser() {
        if (wasRoot && seteuid(0) != 0)
            qFatal("cannot act as root again");
    }
    // A copy would give root back when the first of the two died, while the other still counted on
    // being unprivileged.
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

  private:
    bool wasRoot;
};

} // namespace

class MediaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataDir> data;
    std::unique_ptr<TMediaPlayer> player;

    // Brings the player to the state many tests start from: playing, with sound already reaching
    // the output. A failed check here marks the test as failed but returns only from this helper,
    // so the caller's next lines still run.
    void openAndPlay(const QString& file) {
        player->FileName = file;
        player->Open();
        player->Play();
        QCOMPARE(player->mode(), Mode::Playing);
        QTRY_VERIFY(musicSounds()); // what the output is handed is the track's sound
    }

    // The output is handed silence from the next buffer on, and for a while after.
    static bool staysSilent() {
        // Up to 500 ms are allowed for sound already handed over to run out; sound that lasts
        // longer gives false. The second look, 300 ms later, catches music that fell silent for a
        // moment and came back.
        if (!QTest::qWaitFor([] { return !musicSounds(); }, 500))
            return false;
        QTest::qWait(300);
        return !musicSounds();
    }

  private slots:
    void init() {
        data = std::make_unique<test::DataDir>(test::DataDir::Empty);
        // The long excerpt lasts four seconds, enough to stop or replace it midway; the short one
        // ends by itself within the waits below. Both are cut from 1.mp3, while 1.mp3 itself is
        // not put in the folder.
        data->write("long.mp3", test::mp3Excerpt("1.mp3", 20000, 4000));
        data->write("other.mp3", test::mp3Excerpt("2.mp3", 20000, 4000));
        data->write("short.mp3", test::mp3Excerpt("1.mp3", 20000, 300));
        player = std::make_unique<TMediaPlayer>();
    }
    void cleanup() {
        // The player goes first, while the folder holding its open track still exists.
        player.reset();
        data.reset();
    }

    void openFailureLeavesNothingOpenAndSilent_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason"); // what follows the quoted full path
        QTest::newRow("missing") << "1.mp3"
                                 << "No such file or directory";
        QTest::newRow("directory") << "dir.mp3"
                                   << "Is a directory";
        QTest::newRow("text") << "text.mp3"
                              << "Not a playable audio file";
        QTest::newRow("empty") << "empty.mp3"
                               << "Not a playable audio file";
        QTest::newRow("truncated mp3") << "cut.mp3"
                                       << "Not a playable audio file";
    }
    void openFailureLeavesNothingOpenAndSilent() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QDir(data->path()).mkdir("dir.mp3");
        data->write("text.mp3", "Это не музыка, а список покупок: мука, сахар, яйца.\n");
        data->write("empty.mp3", "");
        data->write("cut.mp3", test::mp3Excerpt("1.mp3", 20000, 1000).left(30));

        // A track is sounding before the bad Open, so the checks below also show that a failed
        // Open gives up the old device instead of leaving it playing.
        openAndPlay("long.mp3");
        player->FileName = file;
        const QString message = messageOf(*player, &TMediaPlayer::Open);
        // FileName is relative but the message quotes the full path: for the "missing" row it ends
        // in 1.mp3". No such file or directory.
        QCOMPARE(message, "Cannot open media file \"" + data->file(file) + "\". " + reason);

        QCOMPARE(player->mode(), Mode::NotOpen);
        QCOMPARE(player->openFile(), QString());
        QVERIFY(staysSilent()); // the previous track went silent with its device
        QCOMPARE(messageOf(*player, &TMediaPlayer::Play), QString("No MCI device open"));
    }

    void unreadableFileNamesTheSystemsReason() {
        data->write("locked.mp3", test::mp3Excerpt("1.mp3", 20000, 100));
        // An empty permission set takes reading away from the owner too.
        QFile::setPermissions(data->file("locked.mp3"), QFileDevice::Permissions());
        player->FileName = "locked.mp3";
        QString message;
        {
            // Root reads a file whatever its permissions: open it as the user "nobody" instead.
            const AsUnprivilegedUser nobody;
            // Makes sure that the file really is unreadable for this user, or the Open below would
            // prove nothing. If the check fails and returns early, the destructor still restores
            // root.
            QVERIFY(!QFile(data->file("locked.mp3")).open(QIODevice::ReadOnly));
            message = messageOf(*player, &TMediaPlayer::Open);
        }
        QCOMPARE(message, "Cannot open media file \"" + data->file("locked.mp3") + "\". Permission denied");
        QCOMPARE(player->mode(), Mode::NotOpen);
    }

    void noAudioOutputFailsOpenAndALaterOpenRetries() {
        const QByteArray device = qgetenv("VKUSNELLA_AUDIO_DEVICE");
        qputenv("VKUSNELLA_AUDIO_DEVICE", "no-such-device");
        player->FileName = "long.mp3";
        const QString message = messageOf(*player, &TMediaPlayer::Open);
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the following tests with the bad device name.
        qputenv("VKUSNELLA_AUDIO_DEVICE", device);
        QCOMPARE(message, "Cannot open media file \"" + data->file("long.mp3") +
                              "\". No audio output device: No such file or directory");
        QCOMPARE(player->mode(), Mode::NotOpen);
        QVERIFY(!test::musicOutputOpen());

        // The same player object is used again: the failed Open must not have spoilt it.
        openAndPlay("long.mp3");
    }

    // What the player reports when the music library itself cannot be opened; the library the
    // program does open loads with no reason given.
    void musicLibraryThatCannotBeOpenedIsNamed_data() {
        QTest::addColumn<QString>("library"); // under the data folder when it holds a slash
        QTest::addColumn<QString>("reason");  // empty: opened
        QTest::newRow("not installed") << "libvk-no-such-music.so.0"
                                       << "The music library libvk-no-such-music.so.0 is not installed";
        // Both %1 marks become the full path of the fake file, once as the library's name and once
        // as the start of the loader's own message.
        QTest::newRow("not a library") << "/fake.so.0"
                                       << "The music library %1 cannot be loaded: %1: invalid ELF header";
        QTest::newRow("the program's own") << "libmpg123.so.0"
                                           << "";
    }
    void musicLibraryThatCannotBeOpenedIsNamed() {
        QFETCH(QString, library);
        QFETCH(QString, reason);
        data->write("fake.so.0", "Это не библиотека, а рецепт: мука, сахар, яйца.\n");
        if (library.startsWith('/'))
            library = data->path() + library;
        void* handle = nullptr;
        const QString failure =
            QString::fromStdString(openLibraryFailure(library.toUtf8().constData(), &handle));
        // A reason without %1 comes back from arg() unchanged, so one comparison serves the three
        // rows; for the library that opens, both sides are empty.
        QCOMPARE(failure, reason.arg(library));
        // The handle is set exactly when no failure is reported.
        QCOMPARE(handle != nullptr, reason.isEmpty());
    }

    void commandsWithoutADevice_data() {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("never opened") << false;
        QTest::newRow("closed") << true;
    }
    void commandsWithoutADevice() {
        QFETCH(bool, closedFirst);
        // A closed player must answer just as one that was never opened, so both rows share the
        // checks below.
        if (closedFirst) {
            openAndPlay("long.mp3");
            player->Close();
            QVERIFY(staysSilent());
        }
        QCOMPARE(player->mode(), Mode::NotOpen);
        QCOMPARE(messageOf(*player, &TMediaPlayer::Play), QString("No MCI device open"));
        QCOMPARE(messageOf(*player, &TMediaPlayer::Stop), QString("No MCI device open"));
        player->Close(); // closing nothing is harmless
        QCOMPARE(player->mode(), Mode::NotOpen);
    }

    void playReturnsAtOnceAndStopResumesWhereItStood() {
        player->FileName = "long.mp3";
        player->Open();
        QCOMPARE(player->openFile(), data->file("long.mp3"));
        QCOMPARE(player->mode(), Mode::Stopped);

        QElapsedTimer timer;
        timer.start();
        player->Play();
        // Only Play is timed. A Play that waited for the track's end would take about four
        // seconds.
        QVERIFY(timer.elapsed() < 1000); // far less than the four-second track
        QCOMPARE(player->mode(), Mode::Playing);
        // Moves well away from the start, so that resuming and starting over give clearly
        // different positions later on.
        QTRY_VERIFY(player->position() > 0.5);

        player->Stop();
        QCOMPARE(player->mode(), Mode::Stopped);
        const double stoppedAt = player->position();
        QTest::qWait(300);
        // An exact comparison of doubles is meant here: after Stop the position must not move at
        // all.
        QCOMPARE(player->position(), stoppedAt); // nothing more sounded after Stop returned
        QVERIFY(staysSilent());

        player->Play();
        QCOMPARE(player->mode(), Mode::Playing);
        // Equality is allowed because playing may not have advanced yet; a rewind would give a
        // position near 0 and fail.
        QVERIFY(player->position() >= stoppedAt);
        QTRY_VERIFY(player->position() > stoppedAt + 0.2);
    }

    // Silence costs nothing: stopped or at its end, the music leaves no thread of the output
    // waking, and playing again brings the sound back at once.
    void silenceWakesNoThread_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stopped") << "long.mp3" << true;
        QTest::newRow("played to its end") << "short.mp3" << false;
    }
    void silenceWakesNoThread() {
        QFETCH(QString, file);
        QFETCH(bool, stopped);
        openAndPlay(file);
        QVERIFY(test::musicOutputOpen());
        qint64 wakes = test::otherThreadsWakes();
        QTest::qWait(200);
        // Shows that the counter does move while music plays; without this, the equal counts
        // expected below could come from a counter that never changes.
        QVERIFY(test::otherThreadsWakes() > wakes); // the sound is written as it plays
        if (stopped)
            player->Stop();
        // The stopped row is there at once, while the short track has to run out by itself, hence
        // the long limit.
        QTRY_COMPARE_WITH_TIMEOUT(player->mode(), Mode::Stopped, 5000);
        QTest::qWait(1500); // the output's second of grace
        wakes = test::otherThreadsWakes();
        QTest::qWait(1000);
        // One single wake in the whole second is enough to fail.
        QCOMPARE(test::otherThreadsWakes(), wakes);
        QCOMPARE(player->mode(), Mode::Stopped);
        QElapsedTimer timer;
        timer.start();
        player->Play();
        QVERIFY(timer.elapsed() < 500);
        QCOMPARE(player->mode(), Mode::Playing);
        QTRY_VERIFY(musicSounds());
    }

    void finishedTrackPlaysOnceAndRewindsOnPlay() {
        openAndPlay("short.mp3");
        QTRY_COMPARE_WITH_TIMEOUT(player->mode(), Mode::Stopped, 5000);
        // Longer than the 300 ms track, to give a repeat time to show itself.
        QTest::qWait(500);
        QCOMPARE(player->mode(), Mode::Stopped); // not repeated
        player->Stop();                          // stopping a finished track is no error
        QCOMPARE(player->mode(), Mode::Stopped);

        player->Play();
        QCOMPARE(player->mode(), Mode::Playing);
        // The track is about 0.3 seconds long, so a position still standing at its end would not
        // pass.
        QVERIFY(player->position() < 0.25);
        QTRY_COMPARE_WITH_TIMEOUT(player->mode(), Mode::Stopped, 5000);
    }

    void openWhilePlayingClosesTheOldDevice_data() {
        QTest::addColumn<QString>("next");
        QTest::newRow("another track") << "other.mp3";
        QTest::newRow("the same track") << "long.mp3";
    }
    void openWhilePlayingClosesTheOldDevice() {
        QFETCH(QString, next);
        openAndPlay("long.mp3");
        // Past 0.5 the old position lies above the 0.4 allowed after the change, so one carried
        // over to the new track would be noticed.
        QTRY_VERIFY(player->position() > 0.5);

        player->FileName = next;
        player->Open();
        QCOMPARE(player->openFile(), data->file(next));
        QCOMPARE(player->mode(), Mode::Stopped);
        QVERIFY(staysSilent());

        player->Play();
        QCOMPARE(player->mode(), Mode::Playing);
        QVERIFY(player->position() < 0.4); // from the start, not where the old one stood
    }

    void stoppedThenReopenedTrackPlaysFromItsStart() {
        openAndPlay("long.mp3");
        QTRY_VERIFY(player->position() > 0.5);
        player->Stop();
        // Open without a new FileName loads the same track again. It is this call that loses the
        // position: Stop followed directly by Play resumes where the track stood.
        player->Open();
        player->Play();
        QCOMPARE(player->mode(), Mode::Playing);
        QVERIFY(player->position() < 0.4);
        QTRY_VERIFY(player->position() > 0.1); // the output runs again after the pause
    }

    void playersOneAfterAnother() {
        // The fixture's own player has to go first, since the output checks cover the whole
        // process.
        player.reset();
        QVERIFY(!test::musicOutputOpen());
        for (int round = 0; round < 3; ++round) {
            {
                // The inner block ends this player's life before the check that follows it, and
                // three rounds show that the output can be opened again after each closing.
                TMediaPlayer next;
                QVERIFY(!test::musicOutputOpen()); // nothing until the first Open
                next.FileName = "long.mp3";
                next.Open();
                next.Play();
                QCOMPARE(next.mode(), TMediaPlayer::Mode::Playing);
                QTRY_VERIFY(next.position() > 0.1);
            }
            QVERIFY(!test::musicOutputOpen()); // the destructor halted the music and closed the output
        }
        player = std::make_unique<TMediaPlayer>(); // for cleanup
    }

    void realMp3Plays() {
        // A second data folder, this one holding the real tracks. The name 1.mp3 now resolves
        // inside it and not in the fixture's folder, as the check on openFile() confirms.
        test::DataDir withData;
        QVERIFY(QFile::exists(withData.file("1.mp3")));
        openAndPlay("1.mp3");
        QCOMPARE(player->openFile(), withData.file("1.mp3"));
        QTRY_VERIFY(player->position() > 0.3);
        player->Stop();
        QCOMPARE(player->mode(), Mode::Stopped);
    }
};

VK_TEST_GUILESS_MAIN(MediaTest)
#include "test_media.moc"
