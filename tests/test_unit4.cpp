// The salads screen: four dish pages, each a cost calculator; its tests.
#include "screens/Unit4.h"
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/DecimalSeparator.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace vk;

namespace {

// The four pages as the tests drive them.
const test::DishPage* const Pages = test::dishPagesOf(4).data();

// A point of a page's bare background, below the ingredient lines and left of the fields.
const QPoint BarePoint(560, 500);

} // namespace

// The window is narrower than its page control, so tests that look at the hints on screen must
// scroll first. The fixture is rebuilt for each data row, which also resets the scroll position
// and the open page.
class Unit4Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    void calculateOn(int page, const QStringList& texts) {
        test::calculateOn(Form4, page, Pages[page - 1], texts);
    }
    // Scrolls the window so that the right part of the page control, with the hint labels, shows.
    void scrollRight() {
        // The maximum is read at the time of the call, so it fits whatever size the window has; it
        // must already be shown and laid out.
        QScrollBar* bar = Form4->scrollArea()->horizontalScrollBar();
        bar->setValue(bar->maximum());
        // Lets the pending events of the scroll run before the caller asks what lies at a point.
        QCoreApplication::processEvents();
    }

  private slots:
    // Form4 may be used only after the fixture is built, so the order of these two steps is fixed.
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form4));
    }
    void cleanup() { fx.reset(); }

    void startsOnTheLastPageWithEveryFieldAtZero() {
        QCOMPARE(Form4->PageControl1->ActivePage(), Form4->TabSheet4);
        const QStringList captions{"Гнездо глухаря", "Салат \"Весенний день\"",
                                   "Салат со свеклой и черносливом",
                                   "Салат с сухариками, куриным филе, сыром и кукурузой"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(Form4->PageControl1->tabText(k), captions[k]);
            // The fields list ends with the portions field, so adding the budget covers everything
            // the calculator reads and writes.
            for (const QString& field : Pages[k].fields + QStringList{Pages[k].budget})
                QCOMPARE(Form4->ctl<TEdit>(field.toUtf8().constData())->Text(), QStringLiteral("0"));
        }
        // The page control is wider than the window: the hint labels lie in the scrolled part.
        QVERIFY(Form4->scrollArea()->horizontalScrollBar()->maximum() > 0);
    }

    // On pages 1, 2 and 4 the sum is divided by 8 and then multiplied by the portions, so eight
    // portions give the plain sum. Page 3 only multiplies, so there one portion does.
    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts"); // price fields top to bottom, then portions
        QTest::addColumn<QString>("budget");    // with a comma; the point run swaps it
        for (int page = 1; page <= 4; ++page) {
            QStringList zeros;
            // One zero per entry of the page's fields, which includes the portions, so the row
            // keeps its right length on each page.
            for (qsizetype k = 0; k < Pages[page - 1].fields.size(); ++k)
                zeros << "0";
            QTest::addRow("%d all zero", page) << page << zeros << "0";
        }
        // Non-zero prices with zero portions: the result is 0 through the multiplication, not
        // because the prices are empty.
        QTest::newRow("1 no portions") << 1 << QStringList{"100", "100", "100", "100", "100", "0"} << "0";
        QTest::newRow("1 hundreds, one portion")
            << 1 << QStringList{"100", "100", "100", "100", "100", "1"} << "76,5625";
        // The plain sum of these prices is 806, so four portions cost 806 / 8 × 4 = 403.
        QTest::newRow("1 mixed prices") << 1 << QStringList{"1200", "30", "80", "60", "400", "4"} << "403";
        QTest::newRow("1 negative portions")
            << 1 << QStringList{"100", "100", "100", "100", "100", "-8"} << "-612,5";
        QTest::newRow("1 eight portions: the plain sum")
            << 1 << QStringList{"100", "100", "100", "100", "100", "8"} << "612,5";
        // The plain sum is 793, and 793 / 8 × 2 = 198,25.
        QTest::newRow("2 mixed prices") << 2 << QStringList{"1000", "20", "80", "70", "900", "2"} << "198,25";
        QTest::newRow("2 eight portions: the plain sum")
            << 2 << QStringList{"100", "100", "100", "100", "100", "8"} << "440";
        QTest::newRow("3 mixed prices, not divided")
            << 3 << QStringList{"50", "600", "1500", "5", "2"} << "1390";
        QTest::newRow("3 one portion: the plain sum")
            << 3 << QStringList{"100", "100", "100", "100", "1"} << "460";
        QTest::newRow("3 no portions") << 3 << QStringList{"50", "600", "1500", "5", "0"} << "0";
        // The corn's price enters with coefficient 1: 150 for the corn and 720 for the other three
        // make 870, and 870 / 8 × 4 = 435.
        QTest::newRow("4 corn added whole") << 4 << QStringList{"1000", "100", "2000", "150", "4"} << "435";
        QTest::newRow("4 eight portions: the plain sum")
            << 4 << QStringList{"100", "100", "100", "100", "8"} << "170";
        // 0,5 / 8 = 0,0625, which also shows that the budget is not rounded to two places.
        QTest::newRow("4 fraction of the corn") << 4 << QStringList{"0", "0", "0", "0,5", "1"} << "0,0625";
    }
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, budget);
        test::checkBudgetOnBothSeparators(Form4, page, Pages[page - 1], texts, budget);
    }

    // The hints lie right of the window's first view: scrolled to, each shows above its page.
    void hintLiesInTheScrolledPartAboveThePage_data() {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= 4; ++page)
            QTest::addRow("page %d", page) << page;
    }
    void hintLiesInTheScrolledPartAboveThePage() {
        QFETCH(int, page);
        const test::DishPage& p = Pages[page - 1];
        auto* hint = Form4->ctl<TLabel>(p.hint);
        auto* sheet = test::sheetOf(Form4, page);
        // Needed for the isVisible() check below, which is false for a control on a page that is
        // not current.
        Form4->PageControl1->setActivePage(sheet);
        // The hint is raised first and scrolled to afterwards, so scrolling must not take it away
        // either.
        test::pointTo(Form4->ctl<TEdit>(p.hintField));
        scrollRight();
        QVERIFY(hint->isVisible());
        // isVisible() stays true for a control that is covered by another one, so this check is
        // what proves that the hint is drawn on top.
        QCOMPARE(test::topmostAt(sheet, hint->geometry().center()), QString(p.hint));
        test::pointTo(sheet, BarePoint);
        QVERIFY(hint->isHidden());
    }

    void page2OverlappingFieldsShowTheHintFromTheTopOneOnly() {
        Form4->PageControl1->setActivePage(Form4->TabSheet2);
        // Where the first two fields overlap, the lower one is on top.
        QCOMPARE(test::topmostAt(Form4->TabSheet2, {900, 146}), QStringLiteral("Edit15"));
        // Edit15 has to be tried while the hint is still down. After Edit14 has raised it, a
        // visible hint would say nothing about Edit15.
        test::pointTo(Form4->Edit15, {10, 2});
        QVERIFY(Form4->Label61->isHidden());
        test::pointTo(Form4->Edit14, {10, 10});
        QVERIFY(!Form4->Label61->isHidden());
    }

    void preparationTexts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lines");
        QTest::newRow("page 1") << 1 << 37;
        QTest::newRow("page 2") << 2 << 28;
        QTest::newRow("page 3") << 3 << 17;
        QTest::newRow("page 4") << 4 << 13;
    }
    void preparationTexts() {
        QFETCH(int, page);
        QFETCH(int, lines);
        auto* memo = Form4->ctl<TMemo>(Pages[page - 1].memo);
        QCOMPARE(memo->lineCount(), lines);
        // The text ends with a line break, which the line count alone would not make plain.
        QVERIFY(memo->Text().endsWith('\n'));
    }

    void textsLastWhileTheScreenIsAway() {
        setDecimalSeparator(',');
        // Gives 793 / 8 × 2 = 198,25, so the budget checked at the end is a calculated value and
        // not the starting 0.
        calculateOn(2, {"1000", "20", "80", "70", "900", "2"});
        test::click(Form4->Button2);
        QVERIFY(!Form4->isVisible());
        QVERIFY(test::showAndWait(Form4));
        // Opens page 2 explicitly, so the test does not depend on which page the window shows when
        // it returns.
        Form4->PageControl1->setActivePage(Form4->TabSheet2);
        QCOMPARE(Form4->Edit14->Text(), QStringLiteral("1000"));
        QCOMPARE(Form4->Edit19->Text(), QStringLiteral("2"));
        QCOMPARE(Form4->Edit20->Text(), QStringLiteral("198,25"));
    }
};

// Q_OBJECT in a .cpp file requires the matching .moc include at the end, after the class is
// complete.
VK_TEST_MAIN(Unit4Test)
#include "test_unit4.moc"
