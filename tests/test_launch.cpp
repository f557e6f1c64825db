/*
 * Checks two functions on byte strings: one reads the number after the last _TIME of a start-up
 * id, the other puts an id into a "remove:" message. Qt Test runs a test slot once for each row
 * that its _data partner adds, and QFETCH reads the row's columns back by name. No application
 * object exists while these run.
 */
#include "widgets/Launch.h"

#include <QTest>

// What the program reads of a launcher's start-up id, and the message that ends its launch.
class LaunchTest : public QObject {
    Q_OBJECT

  private slots:
    void launchTime_data() {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<qulonglong>("time");
        QTest::newRow("GNOME's") << QByteArray("gnome-shell/Вкуснелла/2184-2-host_TIME1234567") << 1234567ULL;
        QTest::newRow("KDE's") << QByteArray("host;1704067200;123456;2184_TIME98765") << 98765ULL;
        QTest::newRow("the last _TIME counts") << QByteArray("a_TIME1-b_TIME42") << 42ULL;
        QTest::newRow("no time") << QByteArray("xdg-launch/vkusnella-2184") << 0ULL;
        QTest::newRow("_TIME without a number") << QByteArray("launch_TIME") << 0ULL;
        QTest::newRow("_TIME with more after it") << QByteArray("launch_TIME12x") << 0ULL;
        // 4294967296 is 2^32, one past the largest 32-bit value, and counts as no time; the next
        // row holds the limit itself.
        QTest::newRow("beyond 32 bits") << QByteArray("launch_TIME4294967296") << 0ULL;
        QTest::newRow("the largest") << QByteArray("launch_TIME4294967295") << 4294967295ULL;
        QTest::newRow("empty") << QByteArray() << 0ULL;
    }
    void launchTime() {
        QFETCH(QByteArray, id);
        QFETCH(qulonglong, time);
        QCOMPARE(static_cast<qulonglong>(vk::launchTime(id)), time);
    }

    void removeMessage_data() {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("plain") << QByteArray("host-2184_TIME12") << QByteArray("remove: ID=host-2184_TIME12");
        QTest::newRow("a blank") << QByteArray("a b_TIME1") << QByteArray("remove: ID=\"a b_TIME1\"");
        QTest::newRow("a quote") << QByteArray("a\"b") << QByteArray("remove: ID=\"a\\\"b\"");
        // Unescaped, the id is a\b and the value expected in the message is "a\\b".
        QTest::newRow("a backslash") << QByteArray("a\\b") << QByteArray("remove: ID=\"a\\\\b\"");
    }
    void removeMessage() {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, message);
        QCOMPARE(vk::removeMessage(id), message);
    }
};

QTEST_APPLESS_MAIN(LaunchTest)
#include "test_launch.moc"
