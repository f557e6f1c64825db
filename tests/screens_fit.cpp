// Every screen opens inside the work area of its monitor, frame included, on a real X server with
// a window manager, however small the desktop or large the scale; a layout larger than that
// scrolls, and Tab brings each control it reaches into view.
#include "screens/Unit1.h"
#include "support/Screens.h"
#include "widgets/WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace vk;

class ScreensFitTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run on an X server (tests/desktop/wm_run.sh)");
        fx.emplace();
    }
    void cleanupTestCase() { fx.reset(); }

    void insideTheWorkArea_data() {
        QTest::addColumn<int>("screen");
        for (int number = 1; number <= 9; ++number)
            QTest::newRow(qPrintable(QString("Form%1").arg(number))) << number;
    }
    void insideTheWorkArea() {
        QFETCH(int, screen);
        TForm* form = test::screenNumbered(screen);
        QVERIFY(test::showAndWait(form));
        const QRect area = form->screen()->availableGeometry();
        // The window manager reports the frame it drew once the window is mapped.
        QVERIFY(QTest::qWaitFor(
            [form] { return form->windowFlags() & Qt::FramelessWindowHint || reportedFrame(form); }, 2000));
        // The window manager may place it more than once (mutter may maximise a new window nearly
        // as large as the work area and then give it back its size): measured once it holds still.
        QRect outer = outerOf(form);
        for (int still = 0, turn = 0; still < 3 && turn < 30; ++turn) {
            QTest::qWait(100);
            const QRect now = outerOf(form);
            still = now == outer ? still + 1 : 0;
            outer = now;
        }
        const QString where = QString("outer %1x%2%3%4%5%6 on the work area %7x%8+%9+%10")
                                  .arg(outer.width())
                                  .arg(outer.height())
                                  .arg(outer.x() < 0 ? "" : "+")
                                  .arg(outer.x())
                                  .arg(outer.y() < 0 ? "" : "+")
                                  .arg(outer.y())
                                  .arg(area.width())
                                  .arg(area.height())
                                  .arg(area.x())
                                  .arg(area.y());
        qInfo("%s", qPrintable(where));
        QVERIFY2(area.contains(outer), qPrintable(where));

        // Tab goes round every control that takes it; each comes into view in its turn.
        QWidget* viewport = form->scrollArea()->viewport();
        QWidget* first = nullptr;
        QStringList hidden;
        form->activateWindow();
        QTest::keyClick(form, Qt::Key_Tab);
        for (int step = 0; step < 200; ++step) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            if (focused == first)
                break;
            if (!first)
                first = focused;
            // The part of the control its own page and panels let show, in the viewport's terms.
            QRect shown(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
            for (QWidget* holder = focused->parentWidget(); holder && holder != viewport;
                 holder = holder->parentWidget())
                shown &= QRect(holder->mapTo(viewport, QPoint(0, 0)), holder->size());
            if (!viewport->rect().intersects(shown) ||
                (!viewport->rect().contains(shown) && shown.width() <= viewport->width() &&
                 shown.height() <= viewport->height()))
                hidden << QString("%1 at %2,%3 in a view %4x%5")
                              .arg(focused->objectName())
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(viewport->width())
                              .arg(viewport->height());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QVERIFY2(hidden.isEmpty(), qPrintable("out of view when Tab reached them: " + hidden.join(", ")));
        static_cast<QWidget*>(form)->hide();
    }
};

QTEST_MAIN(ScreensFitTest)
#include "screens_fit.moc"
