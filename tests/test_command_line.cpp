#include "support/TestMain.h"

#include <QProcess>
#include <QTest>

#include <csignal>

// The program's command line, run as a child process with no display at all: what it prints, on
// which stream, and how it ends.
class CommandLineTest : public QObject {
    Q_OBJECT

    // An environment with no X or Wayland display, on the X platform unless `platform` says otherwise,
    // and a session bus address with no bus behind it rather than the one this test runs in.
    static QProcessEnvironment withoutDisplay(const QString& platform = QStringLiteral("xcb")) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("AT_SPI_BUS_ADDRESS");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vkusnella-test-bus");
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("VKUSNELLA_AUDIO_DEVICE", "null");
        return environment;
    }

  private slots:
    void options_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stream"); // "stdout" or "stderr"; the other one stays empty
        QTest::addColumn<QString>("text");   // the whole output, or its beginning when it ends in "…"
        QTest::addColumn<int>("status");
        const QString usage = QStringLiteral("Usage: vkusnella [options]\n");
        const QString tryHelp = QStringLiteral("Try 'vkusnella --help' for more information.\n");
        QTest::newRow("--help") << QStringList{"--help"} << "stdout" << usage + "\n…" << 0;
        QTest::newRow("-h") << QStringList{"-h"} << "stdout" << usage + "\n…" << 0;
        QTest::newRow("--version") << QStringList{"--version"} << "stdout"
                                   << "vkusnella " VK_VERSION "\n"
                                   << 0;
        QTest::newRow("--version after Qt's options")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "--version"} << "stdout"
            << "vkusnella " VK_VERSION "\n"
            << 0;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "stderr"
                                        << "vkusnella: Unknown option 'bogus'.\n" + usage + tryHelp << 2;
        QTest::newRow("stray argument")
            << QStringList{"menu.txt"} << "stderr"
            << "vkusnella: unexpected argument 'menu.txt'.\n" + usage + tryHelp << 2;
        QTest::newRow("Qt's option without its value")
            << QStringList{"-platform"} << "stderr"
            << "vkusnella: Missing value after '-platform'.\n" + usage + tryHelp << 2;
        QTest::newRow("no display") << QStringList{} << "stderr"
                                    << "vkusnella: no display to show the window on (DISPLAY is not set)\n"
                                    << 1;
        // -display reaches Qt: it tries that display and no other.
        QTest::newRow("-display with no server")
            << QStringList{"-display", ":54321"} << "stderr"
            << "vkusnella: no display to show the window on (could not connect to display :54321)\n"
            << 1;
    }
    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stream);
        QFETCH(QString, text);
        QFETCH(int, status);
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(QStringLiteral(VK_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the program did not end");
        }
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        const QString& shown = stream == "stdout" ? out : err;
        const QString& other = stream == "stdout" ? err : out;
        if (text.endsWith(u'…'))
            QVERIFY2(shown.startsWith(text.chopped(1)), qPrintable(shown));
        else
            QCOMPARE(shown, text);
        QCOMPARE(other, QString());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
    }

    void helpNamesTheOptions() {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(QStringLiteral(VK_PROGRAM), {"--help"});
        QVERIFY(program.waitForFinished(20000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains("-h, --help") && help.contains("-v, --version"), qPrintable(help));
        // Qt's options are let through, not listed as the program's own.
        QVERIFY2(!help.contains("-platform <"), qPrintable(help));
    }

    // -platform chooses Qt's platform: with no display, the program runs on the offscreen one until
    // the session ends it.
    void platformOptionReachesQt() {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.setWorkingDirectory(QStringLiteral(VK_DATA_DIR));
        program.start(QStringLiteral(VK_PROGRAM), {"-platform", "offscreen"});
        QVERIFY(program.waitForStarted());
        QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }
};

VK_TEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
