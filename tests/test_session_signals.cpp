#include "support/TestEnv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

constexpr qulonglong bit(int signal) {
    return 1ULL << (signal - 1);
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
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("took %1 ms").arg(took)));
    }

    // Whether the audio library's device thread runs, that is, the device is open.
    static bool audioDeviceOpen(qint64 pid) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + "/comm"));
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio"))
                return true;
        }
        return false;
    }

  private slots:
    void signalEndsTheProgram_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("audioDriver");
        QTest::addColumn<bool>("ignoredAtStart");
        for (const auto& [name, number] :
             {std::pair{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}}) {
            QTest::addRow("%s, audio device open", name) << number << "dummy" << false;
            QTest::addRow("%s, no audio device", name) << number << "no-such-driver" << false;
        }
        QTest::addRow("SIGHUP ignored at start (nohup)") << int(SIGHUP) << "dummy" << true;
        QTest::addRow("SIGINT ignored at start (background job)") << int(SIGINT) << "dummy" << true;
    }
    void signalEndsTheProgram() {
        QFETCH(int, signal);
        QFETCH(QString, audioDriver);
        QFETCH(bool, ignoredAtStart);
        const vk::test::DataDir data;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", audioDriver);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(data.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The three start at their default actions, whatever this test inherited; the row's signal
        // is ignored, as nohup or a shell does, when the row says so.
        program.setChildProcessModifier([signal, ignoredAtStart] {
            for (const int each : {SIGTERM, SIGINT, SIGHUP})
                ::signal(each, ignoredAtStart && each == signal ? SIG_IGN : SIG_DFL);
        });
        program.start(QStringLiteral(VK_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();

        const bool withDevice = audioDriver == "dummy";
        const qulonglong wanted =
            (bit(SIGTERM) | bit(SIGINT) | bit(SIGHUP)) & ~(ignoredAtStart ? bit(signal) : 0);
        QDeadlineTimer ready(20000);
        while (!(caughtOfTheThree(pid) != 0 && (!withDevice || audioDeviceOpen(pid))) && !ready.hasExpired())
            QTest::qWait(10);
        QVERIFY2(!ready.hasExpired(), "the program did not get ready");
        QTest::qWait(300); // the main screen shown, or the error box up
        QCOMPARE(caughtOfTheThree(pid), wanted);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(audioDeviceOpen(pid), withDevice);

        if (ignoredAtStart) {
            QCOMPARE(::kill(static_cast<pid_t>(pid), signal), 0);
            QVERIFY2(!program.waitForFinished(1000), "an ignored signal ended the program");
            signal = SIGTERM;
        }
        expectEnd(program, pid, signal);
    }
};

QTEST_GUILESS_MAIN(SessionSignalsTest)
#include "test_session_signals.moc"
