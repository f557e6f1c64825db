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
#include "support/Screens.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace vk;

class StartupTest : public QObject {
    Q_OBJECT

    // A working directory without data files: the main screen's creation reports them missing.
    std::optional<test::ScreenFixture> fx;

    static QList<TForm*> screens() {
        QList<TForm*> list;
        for (const ScreenEntry& entry : ScreenSet)
            list << entry.screen();
        return list;
    }

  private slots:
    void init() {
        fx.emplace(test::DataDir::Empty);
        QVERIFY(test::showAndWait(Form1));
    }
    void cleanup() { fx.reset(); }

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

    // A hidden screen is the same object when shown again, with what the user typed still in it.
    void hidingKeepsAScreenForLater() {
        const QPointer<TForm> shown(static_cast<TForm2*>(Form2));
        QVERIFY(test::showAndWait(Form2));
        Form2->Edit1->setText("12,5");
        Form2->Hide();
        QVERIFY(!Form2->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown); // not deleted, now or later
        QVERIFY(test::showAndWait(Form2));
        QCOMPARE(static_cast<TForm*>(Form2), shown.data());
        QCOMPARE(Form2->Edit1->Text(), QStringLiteral("12,5"));
    }

    void destroyingClearsTheHandles() {
        fx->destroyScreens();
        for (TForm* screen : screens())
            QVERIFY(screen == nullptr);
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
