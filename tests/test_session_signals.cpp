#include "support/TestEnv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

namespace {

constexpr qulonglong bit(int signal) {
    return 1ULL << (signal - 1);
}

constexpr char MainMark[] = "vk-main-probe: main";

// How soon after a signal the program must have ended. Under the sanitizers the process's own
// exit is slower (the leak check scans the whole heap), and a loaded machine running the
// sanitized suite beside the desktop runs took up to 1.5 s; the program's watchdog is the same.
#ifdef VK_SANITIZED
constexpr qint64 EndsWithinMs = 2500;
#else
constexpr qint64 EndsWithinMs = 1000;
#endif

// What the program is started with: offscreen, the row's audio driver, a session bus address with
// no bus behind it (never the one this test runs in, where another copy of the program could
// answer for it), the sanitizers' settings, and the probe that marks the start of main().
QProcessEnvironment programEnvironment(const vk::test::DataDir& data, const QString& audioDevice) {
    const QProcessEnvironment inherited = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    for (const char* name : {"PATH", "HOME", "LANG", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (inherited.contains(name))
            environment.insert(name, inherited.value(name));
    environment.insert("ASAN_OPTIONS", inherited.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("VKUSNELLA_AUDIO_DEVICE", audioDevice);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + data.file("no-bus"));
    environment.insert("LD_PRELOAD", VK_MAIN_PROBE);
    return environment;
}

// Whether the program wrote the probe's mark of main() on its stderr so far.
bool mainStarted(QProcess& program) {
    return program.readAllStandardError().contains(MainMark);
}

// Waits until the program wrote the mark, or up to 20 s.
bool waitForMain(QProcess& program) {
    return QTest::qWaitFor([&program] { return mainStarted(program); }, 20000);
}

} // namespace

// The program itself as a child process, in a copy of the data folder: each signal a session sends
// ends it within a second with status 0, with the audio device open and with no audio device at
// all (then the start-up error box is waiting for its OK when the signal comes). A signal it was
// started with ignored (nohup, a background job) leaves it running; SIGTERM still ends it.
class SessionSignalsTest : public QObject {
    Q_OBJECT

    // The signals the process has handlers of its own for, one bit each, from its status file.
    static qulonglong caughtSignals(qint64 pid) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:"))
                return line.mid(7).trimmed().toULongLong(nullptr, 16);
        return 0;
    }

    // The ones of SIGTERM, SIGINT and SIGHUP that the process catches.
    static qulonglong caughtOfTheThree(qint64 pid) {
        return caughtSignals(pid) & (bit(SIGTERM) | bit(SIGINT) | bit(SIGHUP));
    }

    // Sends the signal and checks that the process ends within a second, with status 0.
    static void expectEnd(QProcess& program, qint64 pid, int signal) {
        QElapsedTimer since;
        since.start();
        QCOMPARE(::kill(static_cast<pid_t>(pid), signal), 0);
        const bool finished = program.waitForFinished(5000);
        const qint64 took = since.elapsed();
        if (!finished) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(finished, "the program is still running");
        qInfo("ended %lld ms after the signal", took);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(took < EndsWithinMs, qPrintable(QStringLiteral("took %1 ms").arg(took)));
    }

  private slots:
    void signalEndsTheProgram_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("audioDevice");
        QTest::addColumn<bool>("ignoredAtStart");
        for (const auto& [name, number] :
             {std::pair{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}}) {
            QTest::addRow("%s, audio device open", name) << number << "null" << false;
            QTest::addRow("%s, no audio device", name) << number << "no-such-device" << false;
        }
        QTest::addRow("SIGHUP ignored at start (nohup)") << int(SIGHUP) << "null" << true;
        QTest::addRow("SIGINT ignored at start (background job)") << int(SIGINT) << "null" << true;
    }
    void signalEndsTheProgram() {
        QFETCH(int, signal);
        QFETCH(QString, audioDevice);
        QFETCH(bool, ignoredAtStart);
        const vk::test::DataDir data;
        QProcess program;
        program.setProcessEnvironment(programEnvironment(data, audioDevice));
        program.setWorkingDirectory(data.path());
        // The three start at their default actions, whatever this test inherited; the row's signal
        // is ignored, as nohup or a shell does, when the row says so.
        program.setChildProcessModifier([signal, ignoredAtStart] {
            for (const int each : {SIGTERM, SIGINT, SIGHUP})
                ::signal(each, ignoredAtStart && each == signal ? SIG_IGN : SIG_DFL);
        });
        program.start(QStringLiteral(VK_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QVERIFY2(waitForMain(program), "the program's main() did not run");
        const qint64 pid = program.processId();

        const bool withDevice = audioDevice == "null";
        const qulonglong wanted =
            (bit(SIGTERM) | bit(SIGINT) | bit(SIGHUP)) & ~(ignoredAtStart ? bit(signal) : 0);
        QDeadlineTimer ready(20000);
        while (!(caughtOfTheThree(pid) != 0 && (!withDevice || vk::test::musicOutputOpen(pid))) &&
               !ready.hasExpired())
            QTest::qWait(10);
        QVERIFY2(!ready.hasExpired(), "the program did not get ready");
        QTest::qWait(300); // the main screen shown, or the error box up
        QCOMPARE(caughtOfTheThree(pid), wanted);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(vk::test::musicOutputOpen(pid), withDevice);

        if (ignoredAtStart) {
            QCOMPARE(::kill(static_cast<pid_t>(pid), signal), 0);
            QVERIFY2(!program.waitForFinished(1000), "an ignored signal ended the program");
            signal = SIGTERM;
        }
        expectEnd(program, pid, signal);
    }

    // A signal at any moment from the start of main() on, up to 300 ms in (the application object
    // being made, the main screen built, the first frame), ends the program with status 0 within a
    // second. Each run is one started program, marked by the probe as it entered main().
    void signalFromTheStartOfMain_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("runs");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 200;
        QTest::newRow("SIGINT") << int(SIGINT) << 20;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 20;
    }
    void signalFromTheStartOfMain() {
        QFETCH(int, signal);
        QFETCH(int, runs);
        constexpr int Together = 5;
        constexpr int LatestMs = 300;
        constexpr int EarlyMs = 10;
        const vk::test::DataDir data;
        int ended = 0;
        for (int first = 0; first < runs; first += Together) {
            std::vector<std::unique_ptr<QProcess>> batch;
            std::vector<QElapsedTimer> signalled(Together);
            std::vector<std::unique_ptr<QTimer>> timers;
            for (int k = 0; k < Together && first + k < runs; ++k) {
                auto& program = batch.emplace_back(std::make_unique<QProcess>());
                program->setProcessEnvironment(programEnvironment(data, "null"));
                program->setWorkingDirectory(data.path());
                QProcess* process = program.get();
                process->setReadChannel(QProcess::StandardError);
                process->start(QStringLiteral(VK_PROGRAM), {});
                // The mark is waited for here, outside the event loop, so that it is seen as soon
                // as it is written.
                bool started = false;
                while (!started && process->waitForReadyRead(20000))
                    started = mainStarted(*process);
                if (!started)
                    continue;
                QElapsedTimer& since = signalled[static_cast<std::size_t>(k)];
                since.start();
                const auto signalNow = [process, signal, &since] {
                    since.start();
                    ::kill(static_cast<pid_t>(process->processId()), signal);
                };
                // Every other run within the first few milliseconds, while the application object is
                // being made.
                const int latest = k % 2 == 0 ? LatestMs : EarlyMs;
                const int delay = static_cast<int>(QRandomGenerator::global()->bounded(latest + 1));
                if (delay == 0) {
                    signalNow();
                    continue;
                }
                QTimer& timer = *timers.emplace_back(std::make_unique<QTimer>());
                timer.setSingleShot(true);
                timer.callOnTimeout(process, signalNow);
                timer.start(delay);
            }
            [[maybe_unused]] const bool allEnded = QTest::qWaitFor(
                [&batch] {
                    return std::all_of(batch.begin(), batch.end(), [](const auto& program) {
                        return program->state() == QProcess::NotRunning;
                    });
                },
                20000);
            for (std::size_t k = 0; k < batch.size(); ++k) {
                QProcess& program = *batch[k];
                const bool finished = program.state() == QProcess::NotRunning;
                const qint64 took = signalled[k].isValid() ? signalled[k].elapsed() : -1;
                if (!finished) {
                    program.kill();
                    program.waitForFinished();
                }
                const QString run = QStringLiteral("run %1").arg(first + static_cast<int>(k));
                QVERIFY2(signalled[k].isValid(), qPrintable(run + ": main() never ran"));
                QVERIFY2(finished, qPrintable(run + ": still running after the signal"));
                QVERIFY2(program.exitStatus() == QProcess::NormalExit,
                         qPrintable(run + QStringLiteral(": ended by signal %1").arg(program.exitCode())));
                QCOMPARE(program.exitCode(), 0);
                QVERIFY2(took < EndsWithinMs, qPrintable(run + QStringLiteral(": took %1 ms").arg(took)));
                ++ended;
            }
        }
        QCOMPARE(ended, runs);
    }
};

QTEST_GUILESS_MAIN(SessionSignalsTest)
#include "test_session_signals.moc"
