// The second courses screen: four dish pages, each a cost calculator; its tests.
#include "screens/Unit3.h"
#include "screens/Unit9.h"
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include "core/DecimalSeparator.h"

#include <QApplication>
#include <QTest>

using namespace vk;

namespace {

// Each page's price fields top to bottom, then its portions field; its calculate button; its budget;
// a point of its bare background, clear of its controls.
using Page = test::DishPage;

const Page Pages[] = {
    {.fields = {"Edit1", "Edit2", "Edit3", "Edit4"},
     .calculate = "BitBtn1",
     .budget = "Edit5",
     .bare = {300, 480}},
    {.fields = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"},
     .calculate = "BitBtn2",
     .budget = "Edit13",
     .bare = {100, 480}},
    {.fields = {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"},
     .calculate = "BitBtn3",
     .budget = "Edit20",
     .bare = {250, 465}},
    {.fields = {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29",
                "Edit30", "Edit31"},
     .calculate = "BitBtn4",
     .budget = "Edit32",
     .bare = {100, 480}},
};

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

    void badFieldNamedAndBudgetKept_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("3 uppermost bad price before bad portions") << 3 << QStringList{"1", "abc", "3", "4", "5", "x"} << "'abc' is not a valid floating point value.";
        QTest::newRow("3 bad portions once the prices convert") << 3 << QStringList{"1", "2", "3", "4", "5", "x"} << "'x' is not a valid floating point value.";
        QTest::newRow("1 empty price") << 1 << QStringList{"1", "", "3", "1"} << "'' is not a valid floating point value.";
        QTest::newRow("2 the other separator") << 2 << QStringList{"1", "2", "3", "4", "2.5", "6", "1"} << "'2.5' is not a valid floating point value.";
        // clang-format on
    }
    void badFieldNamedAndBudgetKept() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, error);
        setDecimalSeparator(',');
        TEdit* budget = Form3->ctl<TEdit>(Pages[page - 1].budget);
        budget->setText("прежний");
        test::Recorder recorder;
        calculateOn(page, texts);
        QCOMPARE(recorder.errors(), QStringList{error});
        QCOMPARE(budget->Text(), QStringLiteral("прежний"));
        for (qsizetype k = 0; k < texts.size(); ++k)
            QCOMPARE(Form3->ctl<TEdit>(Pages[page - 1].fields[k].toUtf8().constData())->Text(), texts[k]);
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

    void pageOneHintStaysOverControlsUntilBarePage() {
        openPage(1);
        QVERIFY(Form3->Label84->isHidden());
        test::pointTo(Form3->Edit1);
        QVERIFY(Form3->Label84->isVisible());
        QCOMPARE(Form3->Label84->Caption(), QStringLiteral("Cумма кг"));
        QCOMPARE(Form3->Label84->Caption().at(0), QChar('C')); // Latin
        for (QWidget* over :
             std::initializer_list<QWidget*>{Form3->Label2, Form3->Label13, Form3->Image1, Form3->Edit2,
                                             Form3->Edit4, Form3->BitBtn1, Form3->Button8, Form3->Memo1}) {
            test::pointTo(over);
            QVERIFY2(Form3->Label84->isVisible(), qPrintable(over->objectName()));
        }
        test::pointTo(Form3->TabSheet1, Pages[0].bare);
        QVERIFY(Form3->Label84->isHidden());
    }

    void eachPageShowsItsHintOverItsFirstPriceField_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("other"); // another price field of the page: no hint there
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("1") << 1 << "Edit1" << "Edit3" << "Label84" << "Cумма кг";
        QTest::newRow("2") << 2 << "Edit6" << "Edit8" << "Label83" << "Цена за 1кг";
        QTest::newRow("3") << 3 << "Edit14" << "Edit16" << "Label85" << "Сумма кг";
        QTest::newRow("4") << 4 << "Edit21" << "Edit23" << "Label86" << "Цена за 1 кг";
        // clang-format on
    }
    void eachPageShowsItsHintOverItsFirstPriceField() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, other);
        QFETCH(QString, hint);
        QFETCH(QString, caption);
        TLabel* label = Form3->ctl<TLabel>(hint.toUtf8().constData());
        openPage(page);
        test::pointTo(Form3->ctl<TEdit>(other.toUtf8().constData()));
        QVERIFY(label->isHidden());
        test::pointTo(Form3->ctl<TEdit>(field.toUtf8().constData()));
        QVERIFY(label->isVisible());
        QCOMPARE(label->Caption(), caption);

        // It stays across another page's background moves and across hiding the screen.
        const int elsewhere = page % 4 + 1;
        openPage(elsewhere);
        test::pointTo(sheet(elsewhere), Pages[elsewhere - 1].bare);
        Form3->Hide();
        QVERIFY(test::showAndWait(Form3));
        openPage(page);
        QVERIFY(label->isVisible());
        test::pointTo(sheet(page), Pages[page - 1].bare);
        QVERIFY(label->isHidden());
    }

    void preparationTextAndButtonSwap_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("shownAtStart");
        QTest::addColumn<int>("lines");
        // clang-format off
        QTest::newRow("1") << 1 << "Memo1" << "Button8" << true << 15;
        QTest::newRow("2") << 2 << "Memo2" << "Button7" << true << 28;
        QTest::newRow("3") << 3 << "Memo3" << "Button6" << true << 65;
        QTest::newRow("4") << 4 << "Memo4" << "Button5" << false << 75;
        // clang-format on
    }
    void preparationTextAndButtonSwap() {
        QFETCH(int, page);
        QFETCH(QString, memo);
        QFETCH(QString, button);
        QFETCH(bool, shownAtStart);
        QFETCH(int, lines);
        TMemo* text = Form3->ctl<TMemo>(memo.toUtf8().constData());
        TButton* prepare = Form3->ctl<TButton>(button.toUtf8().constData());
        openPage(page);
        QCOMPARE(text->isVisible(), shownAtStart);
        QVERIFY(prepare->isVisible());
        QCOMPARE(text->lineCount(), lines);
        if (shownAtStart) // the button lies inside the text's rectangle and above it
            QCOMPARE(test::topmostAt(sheet(page), prepare->geometry().center()), button);

        test::pointTo(sheet(page), Pages[page - 1].bare);
        QVERIFY(text->isHidden());
        QVERIFY(prepare->isVisible());
        test::click(prepare);
        QVERIFY(text->isVisible());
        QVERIFY(prepare->isHidden());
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

    void backButtonsShowTheMenuAndHideThisScreen_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        // clang-format off
        QTest::newRow("1") << 1 << "Button1";
        QTest::newRow("2") << 2 << "Button2";
        QTest::newRow("3") << 3 << "Button3";
        QTest::newRow("4") << 4 << "Button4";
        // clang-format on
    }
    void backButtonsShowTheMenuAndHideThisScreen() {
        QFETCH(int, page);
        QFETCH(QString, button);
        openPage(page);
        test::click(Form3->ctl<TButton>(button.toUtf8().constData()));
        QVERIFY(Form9->isVisible());
        QVERIFY(!Form3->isVisible());
        QVERIFY(Form3->PageControl1->ActivePage() == sheet(page));
    }
};

QTEST_MAIN(Unit3Test)
#include "test_unit3.moc"
