#include "media/AudioLibrary.h"
#include "media/MediaPlayer.h"
#include "screens/Unit1.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/Tones.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vk;

namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;

// A sound server of the test's own: pulseaudio on a socket in a private folder, with one sink
// that writes what it plays into a named pipe, which the test reads all along. (A null sink's
// monitor would do as well, but pulseaudio 16's null sink stops rendering for good after the
// rewind that ends a new stream's first underrun.)
class SoundServer {
  public:
    explicit SoundServer(const QString& folder) : folder_(folder) {}
    ~SoundServer() { kill(); }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    QString address() const { return "unix:" + folder_ + "/native"; }

    bool start() {
        QProcessEnvironment environment;
        environment.insert("HOME", folder_);
        environment.insert("XDG_RUNTIME_DIR", folder_);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        server_.setProcessEnvironment(environment);
        server_.setStandardInputFile(QProcess::nullDevice());
        server_.setStandardOutputFile(folder_ + "/pulseaudio.log", QIODevice::Append);
        server_.setStandardErrorFile(folder_ + "/pulseaudio.log", QIODevice::Append);
        server_.start(
            "pulseaudio",
            {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "--use-pid-file=no",
             "--realtime=no", "--high-priority=no", "--log-target=stderr", "-L",
             "module-native-protocol-unix auth-anonymous=1 socket=" + folder_ + "/native", "-L",
             "module-pipe-sink sink_name=vk_pipe format=s16le rate=44100 channels=2 file=" + pipe()});
        if (!server_.waitForStarted() ||
            !QTest::qWaitFor(
                [this] {
                    return control({"list", "short", "sinks"}).contains("vk_pipe");
                },
                10000))
            return false;
        const int fd = ::open(QFile::encodeName(pipe()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        // Read at the pace a sound card plays: the sink writes as long as the pipe takes more, so
        // reading faster would ask the program's stream for sound faster than it is played.
        pipe_ = fd;
        clock_.start();
        taken_ = 0;
        pace_.setInterval(10);
        pace_.callOnTimeout([this] { readAtPace(); });
        pace_.start();
        return true;
    }

    void kill() {
        pace_.stop();
        if (pipe_ >= 0) {
            ::close(pipe_);
            pipe_ = -1;
        }
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.kill();
        server_.waitForFinished();
    }

    // Stops the server as a hung one stands (SIGSTOP), and lets it go on (SIGCONT).
    void pause() const { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
    void resume() const { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

    // pactl's output for the arguments, on this server.
    QByteArray control(const QStringList& arguments) const {
        QProcess pactl;
        QProcessEnvironment environment;
        environment.insert("PULSE_SERVER", address());
        pactl.setProcessEnvironment(environment);
        pactl.start("pactl", arguments);
        pactl.waitForFinished(5000);
        return pactl.readAllStandardOutput();
    }

    // The playback streams the server has, one a program.
    int streams() const { return static_cast<int>(control({"list", "short", "sink-inputs"}).count('\n')); }

    // Forgets what the sink played so far.
    void startRecording() { heard_.clear(); }

    // What the sink played since startRecording(), as 16-bit stereo frames at 44.1 kHz.
    std::vector<std::int16_t> recorded() const {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(heard_.size()) / sizeof(std::int16_t));
        if (samples.empty())
            return samples;
        std::memcpy(samples.data(), heard_.constData(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

  private:
    QString pipe() const { return folder_ + "/sink"; }

    void readAtPace() {
        constexpr qint64 BytesPerSecond = qint64{Rate} * Channels * qint64{sizeof(std::int16_t)};
        const qint64 due = clock_.elapsed() * BytesPerSecond / 1000;
        char bytes[16384];
        while (taken_ < due) {
            const auto count = static_cast<std::size_t>(std::min<qint64>(due - taken_, sizeof bytes));
            const ssize_t got = ::read(pipe_, bytes, count);
            if (got <= 0)
                return;
            heard_.append(bytes, got);
            taken_ += got;
        }
    }

    QString folder_;
    QProcess server_;
    int pipe_ = -1;
    QTimer pace_;
    QElapsedTimer clock_;
    qint64 taken_ = 0;
    QByteArray heard_;
};

// The first SECONDS of a track as the decoder gives it, 16-bit stereo at 44.1 kHz.
std::vector<std::int16_t> decoded(const QString& path, double seconds) {
    const char* reason = "";
    const AudioLibrary* library = audioLibrary(&reason);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Rate * Channels));
    if (!library)
        return {};
    mpg123_handle* decoder = library->DecoderNew(nullptr, nullptr);
    QFile file(path);
    std::size_t done = 0;
    if (decoder && file.open(QIODevice::ReadOnly)) {
        library->FormatNone(decoder);
        library->Format(decoder, Rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        const QByteArray bytes = file.readAll();
        // The decoder reads the file itself through a handle of ours.
        struct Reader {
            const QByteArray* bytes;
            std::size_t at = 0;
        } reader{&bytes};
        library->ReplaceReaderHandle(
            decoder,
            [](void* handle, void* buffer, std::size_t count) -> mpg123_ssize_t {
                auto* r = static_cast<Reader*>(handle);
                const std::size_t n = std::min(count, static_cast<std::size_t>(r->bytes->size()) - r->at);
                std::memcpy(buffer, r->bytes->constData() + r->at, n);
                r->at += n;
                return static_cast<mpg123_ssize_t>(n);
            },
            nullptr, nullptr);
        long rate = 0;
        int channels = 0, encoding = 0;
        if (library->OpenHandle(decoder, &reader) == MPG123_OK &&
            library->GetFormat(decoder, &rate, &channels, &encoding) == MPG123_OK) {
            auto* bytesOut = reinterpret_cast<unsigned char*>(samples.data());
            const std::size_t size = samples.size() * sizeof(std::int16_t);
            std::size_t got = 0;
            while (done < size && library->Read(decoder, bytesOut + done, size - done, &got) == MPG123_OK)
                done += got;
            done += got;
        }
    }
    if (decoder)
        library->DecoderDelete(decoder);
    samples.resize(done / sizeof(std::int16_t));
    return samples;
}

// Where the sound starts: the first sample well above silence.
std::size_t soundStart(const std::vector<std::int16_t>& samples) {
    for (std::size_t k = 0; k < samples.size(); ++k)
        if (std::abs(samples[k]) > 300)
            return k - k % Channels;
    return samples.size();
}

// How alike the two are over COUNT samples from where each one's sound starts, -1 to 1: near 1
// when the recording plays the track from the start.
double likeness(const std::vector<std::int16_t>& recorded, const std::vector<std::int16_t>& track,
                std::size_t count) {
    const std::size_t r = soundStart(recorded), t = soundStart(track);
    if (r + count > recorded.size() || t + count > track.size())
        return -1.0;
    double product = 0, recordedPower = 0, trackPower = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double a = recorded[r + k], b = track[t + k];
        product += a * b;
        recordedPower += a * a;
        trackPower += b * b;
    }
    return product / std::sqrt(recordedPower * trackPower + 1e-9);
}

// The main screen's music buttons by their captions.
TSpeedButton* buttonFor(const QString& caption) {
    if (caption == "1")
        return Form1->SpeedButton3;
    if (caption == "2")
        return Form1->SpeedButton1;
    if (caption == "stop")
        return Form1->SpeedButton4;
    return Form1->SpeedButton2; // "3"
}

// Continues a stopped server a few seconds on unless it is told not to, on a thread of its own:
// a program that waits for the server then goes on, and its check fails rather than hangs.
class LateResume {
  public:
    explicit LateResume(const SoundServer& server)
        : thread_([this, &server] {
              std::unique_lock<std::mutex> held(lock_);
              if (!called_.wait_for(held, std::chrono::seconds(3), [this] { return cancelled_; }))
                  server.resume();
          }) {}
    ~LateResume() {
        {
            const std::lock_guard<std::mutex> held(lock_);
            cancelled_ = true;
        }
        called_.notify_all();
        thread_.join();
    }
    LateResume(const LateResume&) = delete;
    LateResume& operator=(const LateResume&) = delete;

  private:
    std::mutex lock_;
    std::condition_variable called_;
    bool cancelled_ = false;
    std::thread thread_;
};

// How long the main thread spends in FUNCTION, in milliseconds.
template <class Function> double msIn(Function function) {
    QElapsedTimer timer;
    timer.start();
    function();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

// The program's music on a real sound server (pulseaudio, through ALSA's pulse device) that is
// killed while a track plays and started again: while it is away each music button says that
// there is no audio output, as at start-up; once it is back the next button opens the output anew
// and plays its track from the start, one stream on the server, the track's own sound on its sink.
class SoundServerTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::optional<SoundServer> server_;

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        server_.emplace(folder_.path());
        qputenv("VKUSNELLA_AUDIO_DEVICE", "pulse");
        qputenv("PULSE_SERVER", server_->address().toUtf8());
    }
    void init() {
        server_->kill();
        QVERIFY2(server_->start(), "pulseaudio did not start");
    }
    void cleanup() { server_->kill(); }
    void cleanupTestCase() { server_.reset(); }

    void musicComesBack_data() {
        QTest::addColumn<QStringList>("whileAway"); // buttons pressed while the server is away
        QTest::addColumn<QString>("back");          // the button pressed once it is back
        QTest::newRow("the playing track again") << QStringList{"1"} << "1";
        QTest::newRow("two presses, another track") << QStringList{"2", "3"} << "2";
        QTest::newRow("no press while away") << QStringList{} << "3";
    }
    void musicComesBack() {
        QFETCH(QStringList, whileAway);
        QFETCH(QString, back);
        test::ScreenFixture fx(test::ScreenFixture::Start::AllAtOnce);
        // The server goes before the screens, also when a check fails: the output's thread then
        // does not wait on a sink that no one reads any more.
        const auto serverFirst = qScopeGuard([this] { server_->kill(); });
        TMediaPlayer& player = Form1->MediaPlayer1;
        QCOMPARE(fx.recorder().errors(), QStringList());
        QCOMPARE(player.mode(), TMediaPlayer::Mode::Playing);
        QTRY_COMPARE_WITH_TIMEOUT(server_->streams(), 1, 5000);

        server_->kill();
        // The output's thread finds the server gone at its next buffer.
        QTest::qWait(500);
        for (const QString& caption : whileAway) {
            fx.recorder().clear();
            test::click(buttonFor(caption));
            const QStringList errors = fx.recorder().errors();
            QCOMPARE(errors.size(), 1);
            const QString file = caption == "1" ? "1.mp3" : caption == "2" ? "2.mp3" : "3.mp3";
            QVERIFY2(errors.front().startsWith("Cannot open media file \"" + fx.data().file(file) +
                                               "\". No audio output device: "),
                     qPrintable(errors.front()));
        }

        QVERIFY2(server_->start(), "pulseaudio did not start again");
        QCOMPARE(server_->streams(), 0);
        server_->startRecording();
        fx.recorder().clear();
        test::click(buttonFor(back));
        QCOMPARE(fx.recorder().errors(), QStringList());
        QCOMPARE(player.mode(), TMediaPlayer::Mode::Playing);
        QTRY_COMPARE_WITH_TIMEOUT(server_->streams(), 1, 5000);
        QTest::qWait(1500);
        // What the sink played is the track from its start.
        const std::vector<std::int16_t> recorded = server_->recorded();
        const std::vector<std::int16_t> track = decoded(fx.data().file(back + ".mp3"), 3.0);
        const double alike = likeness(recorded, track, Rate * Channels / 4);
        qInfo(
            "the recording is %.2f alike the track's first quarter second (%zu, %zu samples; sound from %zu, "
            "%zu)",
            alike, recorded.size(), track.size(), soundStart(recorded), soundStart(track));
        // A loaded machine may leave a gap in the sound; another part of the track would not be alike.
        QVERIFY2(alike > 0.6, qPrintable(QString::number(alike)));
    }

    // A sound server that hangs (stopped, not gone) while a track plays, or just after the music
    // was stopped: each music button returns within a frame and reports nothing, the screens close
    // within a second, and once the server goes on the next button plays.
    void buttonsOnAStoppedServer_data() {
        QTest::addColumn<bool>("musicStopped"); // the stop button was pressed before the server hung
        QTest::newRow("while a track plays") << false;
        QTest::newRow("just after the music was stopped") << true;
    }
    void buttonsOnAStoppedServer() {
        QFETCH(bool, musicStopped);
        std::optional<test::ScreenFixture> fx(std::in_place, test::ScreenFixture::Start::AllAtOnce);
        const auto serverFirst = qScopeGuard([this] { server_->kill(); });
        QCOMPARE(Form1->MediaPlayer1.mode(), TMediaPlayer::Mode::Playing);
        QTRY_COMPARE_WITH_TIMEOUT(server_->streams(), 1, 5000);
        if (musicStopped) {
            test::click(buttonFor("stop"));
            QTest::qWait(300); // the stream is corked before the server hangs
        }
        server_->pause();
        {
            const LateResume late(*server_);
            QTest::qWait(300); // the music thread is inside a device call by now
            for (const QString& caption : QStringList{"1", "2", "3", "stop", "1", "2"}) {
                fx->recorder().clear();
                const double ms = msIn([&caption] { test::click(buttonFor(caption)); });
                qInfo("button %s: %.3f ms", qPrintable(caption), ms);
                QVERIFY2(ms < 16, qPrintable(caption + ": " + QString::number(ms) + " ms"));
                QCOMPARE(fx->recorder().errors(), QStringList());
                QTest::qWait(50); // the music thread takes the press up
            }
            QCOMPARE(Form1->MediaPlayer1.mode(), TMediaPlayer::Mode::Playing);
        }

        server_->resume();
        server_->startRecording();
        test::click(buttonFor("3"));
        QCOMPARE(fx->recorder().errors(), QStringList());
        QCOMPARE(Form1->MediaPlayer1.mode(), TMediaPlayer::Mode::Playing);
        QTRY_VERIFY_WITH_TIMEOUT(soundStart(server_->recorded()) < server_->recorded().size(), 5000);

        server_->pause();
        const LateResume late(*server_);
        QTest::qWait(300);
        const double closing = msIn([&fx] { fx.reset(); });
        qInfo("the screens closed in %.1f ms", closing);
        QVERIFY2(closing < 1000, qPrintable(QString::number(closing) + " ms"));
    }

    // A sound server that hangs before the music first opens: start-up waits for it a second at
    // most and says that there is no audio output, each music button while it hangs says so at
    // once, and once the server goes on the next button plays.
    void aServerStoppedBeforeTheFirstOpen() {
        const auto serverFirst = qScopeGuard([this] { server_->kill(); });
        const QString noOutput = QStringLiteral("Cannot open media file \"%1\". No audio output device: ");
        server_->pause();
        std::optional<test::ScreenFixture> fx;
        {
            const LateResume late(*server_);
            const double starting = msIn([&fx] { fx.emplace(test::ScreenFixture::Start::AllAtOnce); });
            qInfo("start-up: %.1f ms", starting);
            QVERIFY2(starting < 2000, qPrintable(QString::number(starting) + " ms"));
            QCOMPARE(fx->recorder().errors().size(), 1);
            QVERIFY2(fx->recorder().errors().front().startsWith(noOutput.arg(fx->data().file("1.mp3"))),
                     qPrintable(fx->recorder().errors().front()));
            for (const QString& caption : QStringList{"2", "1"}) {
                fx->recorder().clear();
                const double ms = msIn([&caption] { test::click(buttonFor(caption)); });
                qInfo("button %s: %.3f ms", qPrintable(caption), ms);
                QVERIFY2(ms < 16, qPrintable(caption + ": " + QString::number(ms) + " ms"));
                QCOMPARE(fx->recorder().errors().size(), 1);
                QVERIFY(fx->recorder().errors().front().startsWith(
                    noOutput.arg(fx->data().file(caption + ".mp3"))));
            }
        }

        server_->resume();
        server_->startRecording();
        fx->recorder().clear();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&fx] {
                fx->recorder().clear();
                test::click(buttonFor("3"));
                return fx->recorder().errors().isEmpty();
            }(),
            5000);
        QCOMPARE(Form1->MediaPlayer1.mode(), TMediaPlayer::Mode::Playing);
        QTRY_VERIFY_WITH_TIMEOUT(soundStart(server_->recorded()) < server_->recorded().size(), 5000);
    }

    // Silence on the sound server costs nothing: a second after the music stops or ends the
    // output has let its stream go and no thread of it wakes; the next Play brings the stream and
    // the track's sound back.
    void silenceLetsTheStreamGo_data() {
        QTest::addColumn<int>("excerptMs"); // how long the track plays
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stopped") << 20000 << true;
        QTest::newRow("played to its end") << 400 << false;
    }
    void silenceLetsTheStreamGo() {
        QFETCH(int, excerptMs);
        QFETCH(bool, stopped);
        const test::DataDir data(test::DataDir::Empty);
        data.write("track.mp3", test::mp3Excerpt("1.mp3", 20000, excerptMs));
        TMediaPlayer player;
        // As above: the server goes before the player, also when a check fails.
        const auto serverFirst = qScopeGuard([this] { server_->kill(); });
        player.FileName = "track.mp3";
        player.Open();
        player.Play();
        QTRY_COMPARE_WITH_TIMEOUT(server_->streams(), 1, 5000);
        if (stopped)
            player.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(player.mode(), TMediaPlayer::Mode::Stopped, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(server_->streams(), 0, 3000);
        const qint64 wakes = test::otherThreadsWakes();
        QTest::qWait(1000);
        QCOMPARE(test::otherThreadsWakes(), wakes);

        server_->startRecording();
        player.Play();
        QCOMPARE(player.mode(), TMediaPlayer::Mode::Playing);
        QTRY_COMPARE_WITH_TIMEOUT(server_->streams(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(soundStart(server_->recorded()) < server_->recorded().size(), 5000);
    }
};

QTEST_MAIN(SoundServerTest)
#include "test_sound_server.moc"
