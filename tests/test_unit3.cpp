// The second courses screen: four dish pages, each a cost calculator; its tests.
#include "screens/Unit3.h"
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/DecimalSeparator.h"

#include <QApplication>
#include <QTest>

using namespace vk;

namespace {

// The four pages as the tests drive them.
const test::DishPage* const Pages = test::dishPagesOf(3).data();

// Every price field of a page at `price`, then the portions.
QStringList allPrices(int page, const QString& price, const QString& portions) {
    return test::allPrices(Pages[page - 1], price, portions);
}

} // namespace

class Unit3Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    static TTabSheet* sheet(int page) { return test::sheetOf(Form3, page); }
    static void openPage(int page) { Form3->PageControl1->setActivePage(sheet(page)); }
    void calculateOn(int page, const QStringList& texts) {
        test::calculateOn(Form3, page, Pages[page - 1], texts);
    }

  private slots:
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form3));
    }
    void cleanup() { fx.reset(); }

    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts"); // price fields top to bottom, then portions
        QTest::addColumn<QString>("budget");    // with a comma; the point run swaps it
        // clang-format off
        QTest::newRow("1 all zero") << 1 << allPrices(1, "0", "0") << "0";
        QTest::newRow("1 hundreds") << 1 << allPrices(1, "100", "1") << "95";
        QTest::newRow("2 hundreds") << 2 << allPrices(2, "100", "1") << "116,5";
        QTest::newRow("3 hundreds") << 3 << allPrices(3, "100", "1") << "142";
        QTest::newRow("4 hundreds") << 4 << allPrices(4, "100", "1") << "297";
        QTest::newRow("2 worked example") << 2 << QStringList{"40", "300", "80", "30", "120", "90", "4"} << "750,8";
        QTest::newRow("2 onion alone") << 2 << QStringList{"0", "0", "0", "100", "0", "0", "1"} << "1,5";
        QTest::newRow("4 parmesan alone") << 4 << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1"} << "0,005";
        QTest::newRow("3 portions zero") << 3 << allPrices(3, "250,5", "0") << "0";
        QTest::newRow("4 negative portions") << 4 << allPrices(4, "100", "-2") << "-594";
        QTest::newRow("1 fractions") << 1 << QStringList{"0,5", "0", "0", "2"} << "0,5";
        // Mince 4e20 and sour cream -4e20 cancel; the onion's 1,5 survives only when it is added
        // after them (added in read order, next to 4e20, it would be lost in the rounding).
        QTest::newRow("2 onion added last") << 2 << QStringList{"0", "8e20", "0", "100", "0", "-1,6e22", "1"} << "1,5";
        // Parmesan 4e20 and milk -4e20 cancel before the flour's 1 is added; in read order the
        // flour would meet -4e20 and be lost.
        QTest::newRow("4 parmesan before milk, flour after") << 4 << QStringList{"0", "0", "0", "0", "0", "-4e20", "0", "100", "0", "8e22", "1"} << "1";
        // clang-format on
    }
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, budget);
        test::checkBudgetOnBothSeparators(Form3, page, Pages[page - 1], texts, budget);
    }

    // The bill screen reads these four fields by name.
    void budgetFieldsHoldEachPagesResult() {
        setDecimalSeparator(',');
        for (int page = 1; page <= 4; ++page)
            calculateOn(page, allPrices(page, "100", "1"));
        calculateOn(3, allPrices(3, "10", "2")); // recalculating one page leaves the others alone
        test::click(Form3->Button3);             // back to the menu and in again keeps every text
        QVERIFY(!Form3->isVisible());
        QVERIFY(test::showAndWait(Form3));
        QCOMPARE(Form3->ctl<TEdit>("Edit5")->Text(), QStringLiteral("95"));
        QCOMPARE(Form3->ctl<TEdit>("Edit13")->Text(), QStringLiteral("116,5"));
        QCOMPARE(Form3->ctl<TEdit>("Edit20")->Text(), QStringLiteral("28,4"));
        QCOMPARE(Form3->ctl<TEdit>("Edit32")->Text(), QStringLiteral("297"));
        QCOMPARE(Form3->Edit30->Text(), QStringLiteral("100"));
    }

    // The four hints' captions differ: page 1's begins with a Latin C.
    void hintCaptions_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << "Cумма кг";
        QTest::newRow("2") << 2 << "Цена за 1кг";
        QTest::newRow("3") << 3 << "Сумма кг";
        QTest::newRow("4") << 4 << "Цена за 1 кг";
    }
    void hintCaptions() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QCOMPARE(Form3->ctl<TLabel>(Pages[page - 1].hint)->Caption(), caption);
        if (page == 1)
            QCOMPARE(caption.at(0), QChar('C'));
    }

    void preparationTextLines_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lines");
        QTest::newRow("1") << 1 << 15;
        QTest::newRow("2") << 2 << 28;
        QTest::newRow("3") << 3 << 65;
        QTest::newRow("4") << 4 << 75;
    }
    void preparationTextLines() {
        QFETCH(int, page);
        QFETCH(int, lines);
        QCOMPARE(Form3->ctl<TMemo>(Pages[page - 1].memo)->lineCount(), lines);
    }

    // The menu opens the screen on a dish's page by making its tab sheet current.
    void lasagneOpensWithTheButtonAndNoText() {
        QVERIFY(Form3->PageControl1->ActivePage() == Form3->TabSheet1);
        QVERIFY(Form3->Memo1->isVisible());
        Form3->PageControl1->setActivePage(Form3->TabSheet4);
        QVERIFY(Form3->Button5->isVisible());
        QVERIFY(!Form3->Memo4->isVisible());
        QCOMPARE(test::topmostAt(Form3->TabSheet4, Form3->Memo4->geometry().center()), QString());
    }

    void ratatouilleTitleCoversThePhotoCorner() {
        openPage(3);
        const QPoint corner = Form3->Label52->geometry().topLeft() + QPoint(3, 3);
        QVERIFY(Form3->Image3->geometry().contains(corner));
        QCOMPARE(test::topmostAt(Form3->TabSheet3, corner), QStringLiteral("Label52"));
        QVERIFY(Form3->Label52->autoFillBackground()); // not transparent
    }

    // Tab walks the page's fields and buttons in its own order (page 3: back before calculate).
    void tabOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("chain");
        // clang-format off
        QTest::newRow("1") << 1 << QStringList{"Edit3", "Edit4", "Edit5", "BitBtn1", "Button1", "Button8"};
        QTest::newRow("2") << 2 << QStringList{"Edit11", "Edit12", "Edit13", "BitBtn2", "Button2", "Button7"};
        QTest::newRow("3") << 3 << QStringList{"Edit18", "Edit19", "Edit20", "Button3", "BitBtn3", "Button6"};
        QTest::newRow("4") << 4 << QStringList{"Edit30", "Edit31", "Edit32", "Button4", "BitBtn4", "Button5"};
        // clang-format on
    }
    void tabOrder() {
        QFETCH(int, page);
        QFETCH(QStringList, chain);
        openPage(page);
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        Form3->find(chain[0].toUtf8().constData())->setFocus(Qt::TabFocusReason);
        for (qsizetype k = 1; k < chain.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), chain[k]);
        }
    }
};

VK_TEST_MAIN(Unit3Test)
#include "test_unit3.moc"
