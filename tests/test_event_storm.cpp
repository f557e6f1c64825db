#include "screens/Unit8.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "widgets/ErrorReporter.h"

#include <QMouseEvent>
#include <QScopeGuard>
#include <QTest>

#include <malloc.h>

using namespace vk;

// Ten thousand pointer moves over a hall thumbnail, with the hall files there and without them:
// the heap in use afterwards is what it was before, within a mebibyte. The heap is measured in
// the plain build only; under AddressSanitizer the moves run for its access checks alone. A missing
// hall file is opened on every move and reported on the first one only.
class EventStormTest : public QObject {
    Q_OBJECT

    static std::size_t heapInUse() { return mallinfo2().uordblks; }

    static void moves(QWidget* target, int count) {
        for (int k = 0; k < count; ++k) {
            const QPointF at(5 + k % 20, 5 + k % 30);
            QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(target, &event);
            if (k % 500 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }

  private slots:
    void storm_data() {
        QTest::addColumn<bool>("filesThere");
        QTest::newRow("hall files there") << true;
        QTest::newRow("hall files missing") << false;
    }
    void storm() {
        QFETCH(bool, filesThere);
        test::ScreenFixture fx([&](const test::DataDir& dir) {
            if (!filesThere)
                dir.remove("img");
        });
        QVERIFY(test::showAndWait(Form8));
        // Counted, not recorded: a recorder's list would grow the heap by itself.
        int reported = 0;
        const ErrorReporter::Sink previous =
            ErrorReporter::setSink([&](ErrorReporter::Kind, const QString&) { ++reported; });
        const auto restore = qScopeGuard([&] { ErrorReporter::setSink(previous); });
        QWidget* thumbnail = Form8->ctl<TImage>("Image12");
        moves(thumbnail, 200); // warm-up: caches, fonts, the first decode
        QCOMPARE(reported, filesThere ? 0 : 1);
        const std::size_t before = heapInUse();
        moves(thumbnail, 10000);
        const std::size_t after = heapInUse();
        QCOMPARE(reported, filesThere ? 0 : 1);
#ifdef VK_SANITIZED
        // AddressSanitizer keeps its own heap, which mallinfo2() does not see: it would report no
        // growth whatever happens. The plain build checks the heap; this one the accesses.
        Q_UNUSED(before);
        Q_UNUSED(after);
#else
        const long long grown = static_cast<long long>(after) - static_cast<long long>(before);
        qInfo("heap in use grew by %lld bytes over 10000 moves", grown);
        QVERIFY2(grown < 1024LL * 1024, qPrintable(QStringLiteral("heap grew by %1 bytes").arg(grown)));
#endif
    }
};

VK_TEST_MAIN(EventStormTest)
#include "test_event_storm.moc"
