// The rules common to all sixteen dish pages, checked on each of them.
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestMain.h"

#include <QTest>

using namespace vk;

namespace {

// One data row for each dish page, named after its screen and tab.
void addPageRows() {
    QTest::addColumn<int>("index");
    // The counter runs in step with the list, so a row's index is the position at which pageAt()
    // finds the same page again.
    int k = 0;
    for (const test::DishPage& dish : test::allDishPages())
        QTest::addRow("Form%d page %d", dish.screen, dish.page) << k++;
}

// The index is not checked, so it must come from a data row built over the same list: from 0 to
// the number of pages less one.
const test::DishPage& pageAt(int index) {
    return test::allDishPages()[static_cast<std::size_t>(index)];
}

} // namespace

class DishPageRulesTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

  private slots:
    // Qt Test calls init() and cleanup() around each data row, so a row gets a fixture of its own,
    // destroyed before the next one is built.
    void init() { fx.emplace(); }
    void cleanup() { fx.reset(); }

    // The first field in read order that is not a number is named; nothing else changes.
    void badFieldIsNamedAndBudgetKept_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bad");
        QTest::addColumn<QString>("text");
        int k = -1;
        for (const test::DishPage& dish : test::allDishPages()) {
            ++k;
            // The last entry of the fields is the portions, and the prices stand before it. With
            // six fields the portions are 5, the prices 0 to 4, the middle one 2 and the last one
            // 4; with a single price the first three rows all point at field 0.
            const int portions = int(dish.fields.size()) - 1;
            QTest::addRow("Form%d page %d: first price empty", dish.screen, dish.page) << k << 0 << "";
            QTest::addRow("Form%d page %d: a middle price in letters", dish.screen, dish.page)
                << k << portions / 2 << "abc";
            QTest::addRow("Form%d page %d: the last price, the other separator", dish.screen, dish.page)
                << k << portions - 1 << "2.5";
            QTest::addRow("Form%d page %d: portions", dish.screen, dish.page) << k << portions << "два";
        }
    }
    void badFieldIsNamedAndBudgetKept() {
        QFETCH(int, index);
        QFETCH(int, bad);
        QFETCH(QString, text);
        // QVERIFY leaves the test function when it fails, so the check below runs only once the
        // screen is on show.
        QVERIFY(test::showAndWait(test::screenNumbered(pageAt(index).screen)));
        test::checkBadFieldIsNamedAndBudgetKept(pageAt(index), bad, text);
    }

    void preparationTextAndButtonSwap_data() { addPageRows(); }
    void preparationTextAndButtonSwap() {
        QFETCH(int, index);
        QVERIFY(test::showAndWait(test::screenNumbered(pageAt(index).screen)));
        test::checkPreparationTextAndButtonSwap(pageAt(index));
    }

    void backButtonShowsTheMenuAndKeepsThePage_data() { addPageRows(); }
    void backButtonShowsTheMenuAndKeepsThePage() {
        QFETCH(int, index);
        QVERIFY(test::showAndWait(test::screenNumbered(pageAt(index).screen)));
        test::checkBackButton(pageAt(index));
    }

    void hintShowsOverItsFieldUntilTheBarePage_data() { addPageRows(); }
    void hintShowsOverItsFieldUntilTheBarePage() {
        QFETCH(int, index);
        QVERIFY(test::showAndWait(test::screenNumbered(pageAt(index).screen)));
        test::checkHint(pageAt(index));
    }
};

VK_TEST_MAIN(DishPageRulesTest)
#include "test_dish_page_rules.moc"
