// The author screen: who made the program and who supervised the work; its tests.
#include "screens/Unit1.h"
#include "screens/Unit7.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace vk;

namespace {

// Whether the whole control can be seen through the screen's scroll area.
bool fullyInView(QWidget* control) {
    return control->visibleRegion().boundingRect() == control->rect();
}

} // namespace

class Unit7Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form7));
    }
    void cleanup() { fx.reset(); }

    void textsAndPhotograph() {
        QCOMPARE(Form7->Label1->Caption(), QStringLiteral("Выполнила проект"));
        QCOMPARE(Form7->Label4->Caption(), QStringLiteral("под руководством"));
        // Word-wrapped at 202 px; the caption fits, so it shows whole on one line.
        QCOMPARE(Form7->Label4->width(), 202);
        QCOMPARE(Form7->Label4->height(), Form7->Label4->fontMetrics().height());
        for (TLabel* chosen : {Form7->Label3, Form7->Label2, Form7->Label5})
            QVERIFY(!chosen->Caption().trimmed().isEmpty());
        QCOMPARE(Form7->BitBtn1->Caption(), QStringLiteral("<<< Главный"));
        QCOMPARE(Form7->Image2->source(), QStringLiteral(":/Unit7/Image2.jpg"));
    }

    void verticalScrollBarRevealsTheBackButton() {
        QScrollArea* area = Form7->scrollArea();
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible()); // every label fits the width
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QVERIFY(Form7->BitBtn1->visibleRegion().isEmpty());
        QVERIFY(fullyInView(Form7->Label5));

        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(fullyInView(Form7->BitBtn1));
    }

    void backButtonGoesToTheMainScreen() {
        QScrollArea* area = Form7->scrollArea();
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        test::click(Form7->BitBtn1);
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form7->isVisible());
    }
};

VK_TEST_MAIN(Unit7Test)
#include "test_unit7.moc"
