#include "app/ScreenSet.h"
#include "screens/Unit1.h"
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit7.h"
#include "screens/Unit8.h"
#include "screens/Unit9.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTest>

using namespace vk;

class StartupTest : public QObject {
    Q_OBJECT

    // The main screen's creation reports the data files missing from this working directory.
    test::Recorder recorder;

    QList<TForm*> screens() const { return {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9}; }

  private slots:
    void init() {
        createScreens();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }
    void cleanup() { destroyScreens(); }

    void nineScreensWithOnlyTheMainOneShown() {
        const QStringList captions{
            "Главная", "Первые блюда", "Вторые блюда",         "Салаты",
            "Десерт",  "Счет",         "Автор и руководитель", "Выберите зал щелчком по нему",
            "Меню"};
        const auto list = screens();
        for (int k = 0; k < list.size(); ++k) {
            QVERIFY(list[k]);
            QCOMPARE(list[k]->windowTitle(), captions[k]);
            QCOMPARE(list[k]->isVisible(), k == 0);
        }
    }

    void windowConventions() {
        QVERIFY(Form1->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Form1->size(), QSize(850, 505));
        for (TForm* screen : screens().mid(1)) {
            const Qt::WindowFlags flags = screen->windowFlags();
            QVERIFY(!(flags & Qt::FramelessWindowHint));
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // No frame is reported here, so the client area is the outer size less 16 x 38.
            QCOMPARE(screen->size(),
                     QSize(screen->windowLayout().bounds.width, screen->windowLayout().bounds.height) -
                         QSize(16, 38));
        }
        QCOMPARE(Form2->pos(), QPoint(5, 95));
    }

    void everyScreenShowsTheProgramIcon() {
        prepareApplication();
        for (TForm* screen : screens()) {
            const QList<QSize> sizes = screen->windowIcon().availableSizes();
            QVERIFY(sizes.contains(QSize(16, 16)));
            QVERIFY(sizes.contains(QSize(256, 256)));
        }
    }

    void hidingKeepsAScreenForLater() {
        Form9->Show();
        QVERIFY(Form9->isVisible());
        Form9->Hide();
        QVERIFY(!Form9->isVisible());
        QVERIFY(Form9 != nullptr);
    }

    void destroyingClearsTheHandles() {
        destroyScreens();
        for (TForm* screen : screens())
            QVERIFY(screen == nullptr);
        createScreens(); // for cleanup
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
