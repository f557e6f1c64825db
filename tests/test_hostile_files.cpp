#include "screens/Unit1.h"
#include "screens/Unit6.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/stat.h>

using namespace vk;

namespace {

// How each run-time file is damaged. The last three put something that is not a file in its
// place: a named pipe with no writer, a device that never ends, a folder.
enum class Damage { Missing, Empty, Truncated, Text, Pipe, Device, Folder };

// What the program does to open each file, and where the result shows.
enum class Opener { StartUp, TrackTwo, TrackThree, MenuShown, HallMove, BillOk };

// Ends the whole run when a test row takes longer than its limit: a file whose opening blocks the
// program would hang it for good.
class Watchdog {
  public:
    // Starts the timing thread at once. wait_for returns false only if the limit passes with done_
    // still false, so neither a spurious wake-up nor a row that ends before the wait begins sets
    // it off. qFatal aborts the whole process, which works even while the main thread is stuck in
    // a system call.
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!stopped_.wait_for(lock, limit, [this] { return done_; }))
                  qFatal("blocked: the row did not end within %lld s", static_cast<long long>(limit.count()));
          }) {}
    // Sets the flag under the mutex, wakes the thread and waits for it to end. The inner block
    // releases the mutex before join: the thread must take it again to leave wait_for, so joining
    // with it held would deadlock.
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        stopped_.notify_one();
        thread_.join();
    }
    // The thread keeps a pointer to this object, so the object must not be copied.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool done_ = false;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // uses the other three as soon as it starts.
    std::thread thread_;
};

} // namespace

// Lets the enums travel as test data columns through addColumn and QFETCH. The macro has to stand
// at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Opener)

// Every file the program opens, missing, empty, cut in the middle, replaced by text, or not a file at
// all (a pipe, a device, a folder): the right message is reported at once, the program goes on, and
// the picture or music it had stays.
class HostileFilesTest : public QObject {
    Q_OBJECT

    static void spoil(const test::DataDir& dir, const QString& file, Damage how) {
        // A check that fails in here marks the row as failed but returns only from spoil; the
        // caller carries on.
        switch (how) {
        case Damage::Missing:
            dir.remove(file);
            break;
        case Damage::Empty:
            dir.write(file, QByteArray());
            break;
        case Damage::Truncated: {
            QFile original(dir.file(file));
            QVERIFY(original.open(QIODevice::ReadOnly));
            // The bytes are read and the file closed before the same path is written again. The
            // half is rounded down: 1001 bytes leave 500.
            const QByteArray bytes = original.readAll();
            original.close();
            dir.write(file, bytes.left(bytes.size() / 2));
            break;
        }
        case Damage::Text:
            dir.write(file, "Это не картинка и не музыка, а просто текст.\n");
            break;
        case Damage::Pipe:
            // mkfifo fails on a name that exists, so the real file goes first; the link and the
            // folder below need the same.
            dir.remove(file);
            QCOMPARE(::mkfifo(QFile::encodeName(dir.file(file)).constData(), 0644), 0);
            break;
        case Damage::Device:
            dir.remove(file);
            // On Unix this is a symbolic link, so opening the file's name opens the device itself.
            QVERIFY(QFile::link("/dev/zero", dir.file(file)));
            break;
        case Damage::Folder:
            dir.remove(file);
            QVERIFY(QDir(dir.path()).mkpath(file));
            break;
        }
    }

  private slots:
    void damagedFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("message"); // %1: the file's absolute path; empty: no message
        const QString missingPicture = "Cannot open file \"%1\". No such file or directory.";
        const QString badPicture = "Cannot load picture file \"%1\". It is not a valid picture.";
        const QString missingMusic = "Cannot open media file \"%1\". No such file or directory.";
        const QString openPicture = "Cannot open file \"%1\". %2.";
        const QString openMusic = "Cannot open media file \"%1\". %2.";
        const QString badMusic = "Cannot open media file \"%1\". Not a playable audio file.";
        const struct {
            const char* file;
            Opener opener;
        } files[] = {
            {"1.mp3", Opener::StartUp},      {"2.mp3", Opener::TrackTwo},
            {"3.mp3", Opener::TrackThree},   {"1.gif", Opener::StartUp},
            {"3.gif", Opener::MenuShown},    {"img/1.jpg", Opener::HallMove},
            {"img/3.jpg", Opener::HallMove}, {"img/22.jpg", Opener::HallMove},
            {"img/4.jpg", Opener::HallMove}, {"img/5.jpg", Opener::HallMove},
            {"img/6.jpg", Opener::HallMove}, {"img/st.jpg", Opener::BillOk},
        };
        for (const auto& f : files) {
            const bool music = QByteArray(f.file).endsWith(".mp3");
            QTest::addRow("%s missing", f.file)
                << f.file << f.opener << Damage::Missing << (music ? missingMusic : missingPicture);
            QTest::addRow("%s empty", f.file)
                << f.file << f.opener << Damage::Empty << (music ? badMusic : badPicture);
            // An MP3 cut in the middle is still a playable MP3: its first half plays.
            QTest::addRow("%s truncated", f.file)
                << f.file << f.opener << Damage::Truncated << (music ? QString() : badPicture);
            QTest::addRow("%s text", f.file)
                << f.file << f.opener << Damage::Text << (music ? badMusic : badPicture);
            QTest::addRow("%s pipe", f.file)
                << f.file << f.opener << Damage::Pipe
                << (music ? openMusic : openPicture).arg("%1", "Is a named pipe, not a regular file");
        }
        for (const char* file : {"1.mp3", "3.gif", "img/5.jpg"}) {
            const Opener opener =
                file[0] == '1' ? Opener::StartUp : (file[0] == '3' ? Opener::MenuShown : Opener::HallMove);
            const QString open = QByteArray(file).endsWith(".mp3") ? openMusic : openPicture;
            QTest::addRow("%s device", file)
                << file << opener << Damage::Device << open.arg("%1", "Is a device, not a regular file");
            QTest::addRow("%s folder", file)
                << file << opener << Damage::Folder << open.arg("%1", "Is a directory");
        }
    }
    void damagedFile() {
        QFETCH(QString, file);
        QFETCH(Opener, opener);
        QFETCH(Damage, damage);
        QFETCH(QString, message);
        const Watchdog watchdog(std::chrono::seconds(20));
        // The music plays where the row is about a track or the start, whose creation handler reports
        // the animation after starting the music; elsewhere it stays off, as nothing waits on it.
        const bool music = file.endsWith(".mp3") || opener == Opener::StartUp;
        using Start = test::ScreenFixture::Start;
        test::ScreenFixture fx([&](const test::DataDir& dir) { spoil(dir, file, damage); },
                               music ? Start::AllAtOnce : Start::Silent);
        const test::Recorder& recorder = fx.recorder();
        const QString expected =
            message.isEmpty() ? QString() : message.arg(QDir(fx.data().path()).absoluteFilePath(file));
        QVERIFY(test::showAndWait(Form1));
        const bool startUpMusicFailed = opener == Opener::StartUp && file == "1.mp3" && !message.isEmpty();
        QCOMPARE(Form1->MediaPlayer1.mode(),
                 !music || startUpMusicFailed ? TMediaPlayer::Mode::NotOpen : TMediaPlayer::Mode::Playing);
        if (opener != Opener::StartUp)
            QCOMPARE(recorder.errors(), QStringList());

        QString pictureBefore;
        TImage* picture = nullptr;
        switch (opener) {
        case Opener::StartUp:
            picture = Form1->Image4;
            break;
        case Opener::TrackTwo:
            test::click(Form1->SpeedButton1);
            break;
        case Opener::TrackThree:
            test::click(Form1->SpeedButton2);
            break;
        case Opener::MenuShown:
            picture = Form9->Image2;
            test::click(Form1->Image2);
            break;
        case Opener::HallMove: {
            test::click(Form1->Image3);
            QVERIFY(QTest::qWaitForWindowExposed(Form8));
            const char* thumbs[] = {"Image3", "Image9", "Image10", "Image11", "Image12", "Image13"};
            const QStringList halls{"img/1.jpg", "img/3.jpg", "img/22.jpg",
                                    "img/4.jpg", "img/5.jpg", "img/6.jpg"};
            picture = Form8->ctl<TImage>("Image2");
            // First a sound hall in the preview, then the damaged one under the pointer.
            const int sound = halls.indexOf(file) == 0 ? 1 : 0;
            test::pointTo(Form8->ctl<TImage>(thumbs[sound]));
            pictureBefore = picture->source();
            test::pointTo(Form8->ctl<TImage>(thumbs[halls.indexOf(file)]));
            break;
        }
        case Opener::BillOk:
            picture = Form6->ctl<TImage>("Image1");
            pictureBefore = picture->source();
            test::click(Form1->Image2);
            test::click(Form9->BitBtn6);
            test::click(Form6->ctl<TButton>("Button1"));
            break;
        }

        QStringList errors = recorder.errors();
        QCOMPARE(errors, expected.isEmpty() ? QStringList() : QStringList{expected});
        if (file.endsWith(".mp3")) {
            const bool failed = !expected.isEmpty();
            QCOMPARE(Form1->MediaPlayer1.mode(),
                     failed ? TMediaPlayer::Mode::NotOpen : TMediaPlayer::Mode::Playing);
        } else if (opener == Opener::StartUp) {
            QCOMPARE(picture->source(), QStringLiteral(":/Unit1/Image4.gif"));
        } else if (opener == Opener::MenuShown) {
            QVERIFY(!picture->hasPicture());
            QVERIFY(Form9->isVisible());
        } else {
            QCOMPARE(picture->source(), pictureBefore);
            QVERIFY(picture->hasPicture());
        }
    }
};

VK_TEST_MAIN(HostileFilesTest)
#include "test_hostile_files.moc"
