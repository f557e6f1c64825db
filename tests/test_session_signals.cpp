#include "support/TestEnv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

// The program itself as a child process, in a copy of the data folder: each signal a session sends
// ends it within a second with status 0, with the audio device open and with no audio device at
// all (then the start-up error box is waiting for its OK when the signal comes).
class SessionSignalsTest : public QObject {
    Q_OBJECT

    // Whether the process has its own handlers for SIGTERM, SIGINT and SIGHUP in place.
    static bool catchesTheSignals(qint64 pid) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:")) {
                const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
                const qulonglong wanted = 1ULL << (SIGTERM - 1) | 1ULL << (SIGINT - 1) | 1ULL << (SIGHUP - 1);
                return (caught & wanted) == wanted;
            }
        return false;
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
        for (const auto& [name, number] :
             {std::pair{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}}) {
            QTest::addRow("%s, audio device open", name) << number << "dummy";
            QTest::addRow("%s, no audio device", name) << number << "no-such-driver";
        }
    }
    void signalEndsTheProgram() {
        QFETCH(int, signal);
        QFETCH(QString, audioDriver);
        const vk::test::DataDir data;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", audioDriver);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(data.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(VK_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();

        const bool withDevice = audioDriver == "dummy";
        QDeadlineTimer ready(20000);
        while (!(catchesTheSignals(pid) && (!withDevice || audioDeviceOpen(pid))) && !ready.hasExpired())
            QTest::qWait(10);
        QVERIFY2(!ready.hasExpired(), "the program did not get ready");
        QTest::qWait(300); // the main screen shown, or the error box up
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(audioDeviceOpen(pid), withDevice);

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
};

QTEST_GUILESS_MAIN(SessionSignalsTest)
#include "test_session_signals.moc"
