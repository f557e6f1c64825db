// Start-up phase marks: each mark is a line of its own in the log VK_PHASE_LOG names, written as it
// is reached (a benchmark may end the process right after it), with its monotonic time.
#include "core/PhaseMarks.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace vk;

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

class PhaseMarksTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString log;

  private slots:
    // The log is named once, before the first mark, as the benchmark names it for the process.
    void initTestCase() {
        QVERIFY(dir.isValid());
        log = dir.filePath(QStringLiteral("phases"));
        qputenv("VK_PHASE_LOG", QFile::encodeName(log));
    }

    void eachMarkIsOnFileAsItIsReached() {
        const long long before = monotonicNs();
        markPhase("application object");
        const long long between = monotonicNs();
        markPhase("main screen built");
        const long long after = monotonicNs();

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 3); // two lines, each ended
        QCOMPARE(lines[2], QByteArray());
        const auto at = [&lines](int k) { return lines[k].mid(lines[k].lastIndexOf(' ') + 1).toLongLong(); };
        QCOMPARE(lines[0].left(lines[0].lastIndexOf(' ')), QByteArray("application object"));
        QCOMPARE(lines[1].left(lines[1].lastIndexOf(' ')), QByteArray("main screen built"));
        QVERIFY(before <= at(0) && at(0) <= between);
        QVERIFY(between <= at(1) && at(1) <= after);
    }
};

VK_TEST_GUILESS_MAIN(PhaseMarksTest)
#include "test_phase_marks.moc"
