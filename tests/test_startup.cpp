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
#include "support/TestMain.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <QWindow>
#include <algorithm>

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
            // Minimising stays possible (Qt adds the system menu hint that goes with it); closing
            // and maximising do not.
            QVERIFY(flags & Qt::WindowMinimizeButtonHint);
            QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)));
        }
    }

    // A shown screen's outer rectangle, the frame the platform reports included, has the layout's
    // outer size, at the designed place or centred on the desktop.
    void screensTakeTheirLayoutsOuterRectangle_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("outer");
        const QRect desktop = QApplication::primaryScreen()->availableGeometry();
        // Centred, but with the top left corner on the desktop when it is smaller than the screen.
        const auto centred = [&desktop](QSize outer) {
            const QPoint centre = desktop.topLeft() + QPoint(desktop.width() / 2, desktop.height() / 2);
            const QPoint corner = centre - QPoint(outer.width() / 2, outer.height() / 2);
            return QRect(QPoint(std::max(corner.x(), desktop.left()), std::max(corner.y(), desktop.top())),
                         outer);
        };
        QTest::newRow("first courses, at its place") << 1 << QRect(5, 95, 1036, 612);
        QTest::newRow("bill, centred") << 5 << centred(QSize(935, 563));
        QTest::newRow("author, centred") << 6 << centred(QSize(900, 380));
    }
    void screensTakeTheirLayoutsOuterRectangle() {
        QFETCH(int, index);
        QFETCH(QRect, outer);
        TForm* screen = screens().at(index);
        QVERIFY(test::showAndWait(screen));
        QVERIFY(!screen->windowHandle()->frameMargins().isNull());
        QCOMPARE(screen->frameGeometry(), outer);
        screen->move(40, 50);
        screen->Hide();
        QVERIFY(test::showAndWait(screen));
        // A later show keeps the size; a screen at a designed place stays where it was left, a
        // centred one is centred again.
        QCOMPARE(screen->frameGeometry().size(), outer.size());
        QCOMPARE(screen->frameGeometry().topLeft(),
                 screen->windowLayout().centred ? outer.topLeft() : QPoint(40, 50));
        screen->Hide();
    }

    void everyScreenShowsTheProgramIcon() {
        setProgramIcon();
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

    // A screen comes back in the window it left, drawing what it drew: the main screen and the
    // menu keep their pictures while hidden, the others decode theirs again, to the same pixels.
    void aScreenComesBackInItsWindowAsItWas_data() {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const ScreenEntry& entry : ScreenSet)
            QTest::newRow(entry.instance) << index++;
    }
    void aScreenComesBackInItsWindowAsItWas() {
        QFETCH(int, index);
        TForm* screen = screens().at(index);
        QVERIFY(test::showAndWait(screen));
        const WId window = screen->winId();
        const QImage before = screen->grab().toImage();
        screen->Hide();
        QVERIFY(test::showAndWait(screen));
        QCOMPARE(screen->winId(), window);
        QCOMPARE(screen->grab().toImage(), before);
    }

    void destroyingClearsTheHandles() {
        fx->destroyScreens();
        for (TForm* screen : screens())
            QVERIFY(screen == nullptr);
    }
};

VK_TEST_MAIN(StartupTest)
#include "test_startup.moc"
