// The salads screen: four dish pages, each a cost calculator; its tests.
#include "screens/Unit4.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include "core/DecimalSeparator.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace vk;

namespace {

// Each page's price fields top to bottom, then its portions field; its calculate button; its budget.
using Page = test::DishPage;

const Page Pages[] = {
    {{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, "BitBtn1", "Edit7"},
    {{"Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"}, "BitBtn2", "Edit20"},
    {{"Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}, "BitBtn3", "Edit13"},
    {{"Edit21", "Edit22", "Edit23", "Edit24", "Edit25"}, "BitBtn4", "Edit26"},
};

// Each page's tab sheet, preparation text and button, hint label and the price field that shows it.
struct Hint {
    const char* sheet;
    const char* memo;
    const char* button;
    const char* hint;
    const char* field;
};

const Hint Hints[] = {
    {"TabSheet1", "Memo1", "Button8", "Label16", "Edit1"},
    {"TabSheet2", "Memo2", "Button7", "Label61", "Edit14"},
    {"TabSheet3", "Memo3", "Button6", "Label62", "Edit8"},
    {"TabSheet4", "Memo4", "Button4", "Label63", "Edit21"},
};

// A point of a page's bare background, below the ingredient lines and left of the fields.
const QPoint BarePoint(560, 500);

} // namespace

class Unit4Test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Screens> screens;
    std::unique_ptr<test::DataDir> data;

    void calculateOn(int page, const QStringList& texts) {
        const Page& p = Pages[page - 1];
        test::calculateOn(Form4, page, p, texts);
    }
    // Scrolls the window so that the right part of the page control, with the hint labels, shows.
    void scrollRight() {
        QScrollBar* bar = Form4->scrollArea()->horizontalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }

  private slots:
    void init() {
        data = std::make_unique<test::DataDir>();
        screens = std::make_unique<test::Screens>();
        QVERIFY(test::showAndWait(Form4));
    }
    void cleanup() {
        screens.reset();
        data.reset();
    }

    void startsOnTheLastPageWithEveryFieldAtZero() {
        QCOMPARE(Form4->PageControl1->ActivePage(), Form4->TabSheet4);
        const QStringList captions{"Гнездо глухаря", "Салат \"Весенний день\"",
                                   "Салат со свеклой и черносливом",
                                   "Салат с сухариками, куриным филе, сыром и кукурузой"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(Form4->PageControl1->tabText(k), captions[k]);
            for (const QString& field : Pages[k].fields + QStringList{Pages[k].budget})
                QCOMPARE(Form4->ctl<TEdit>(field.toUtf8().constData())->Text(), QStringLiteral("0"));
        }
        // The page control is wider than the window: the hint labels lie in the scrolled part.
        QVERIFY(Form4->scrollArea()->horizontalScrollBar()->maximum() > 0);
    }

    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts"); // price fields top to bottom, then portions
        QTest::addColumn<QString>("budget");    // with a comma; the point run swaps it
        for (int page = 1; page <= 4; ++page) {
            QStringList zeros;
            for (qsizetype k = 0; k < Pages[page - 1].fields.size(); ++k)
                zeros << "0";
            QTest::addRow("%d all zero", page) << page << zeros << "0";
        }
        QTest::newRow("1 no portions") << 1 << QStringList{"100", "100", "100", "100", "100", "0"} << "0";
        QTest::newRow("1 hundreds, one portion")
            << 1 << QStringList{"100", "100", "100", "100", "100", "1"} << "76,5625";
        QTest::newRow("1 mixed prices") << 1 << QStringList{"1200", "30", "80", "60", "400", "4"} << "403";
        QTest::newRow("1 negative portions")
            << 1 << QStringList{"100", "100", "100", "100", "100", "-8"} << "-612,5";
        QTest::newRow("1 eight portions: the plain sum")
            << 1 << QStringList{"100", "100", "100", "100", "100", "8"} << "612,5";
        QTest::newRow("2 mixed prices") << 2 << QStringList{"1000", "20", "80", "70", "900", "2"} << "198,25";
        QTest::newRow("2 eight portions: the plain sum")
            << 2 << QStringList{"100", "100", "100", "100", "100", "8"} << "440";
        QTest::newRow("3 mixed prices, not divided")
            << 3 << QStringList{"50", "600", "1500", "5", "2"} << "1390";
        QTest::newRow("3 one portion: the plain sum")
            << 3 << QStringList{"100", "100", "100", "100", "1"} << "460";
        QTest::newRow("3 no portions") << 3 << QStringList{"50", "600", "1500", "5", "0"} << "0";
        QTest::newRow("4 corn added whole") << 4 << QStringList{"1000", "100", "2000", "150", "4"} << "435";
        QTest::newRow("4 eight portions: the plain sum")
            << 4 << QStringList{"100", "100", "100", "100", "8"} << "170";
        QTest::newRow("4 fraction of the corn") << 4 << QStringList{"0", "0", "0", "0,5", "1"} << "0,0625";
    }
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, budget);
        const Page& p = Pages[page - 1];
        test::checkBudgetOnBothSeparators(Form4, page, p, texts, budget);
    }

    void badPriceIsNamedBeforeBadPortions() {
        setDecimalSeparator(',');
        Form4->Edit7->setText("76,5625");
        test::Recorder recorder;
        calculateOn(1, {"100", "100", "картоп", "100", "100", "много"});
        QCOMPARE(recorder.errors(), QStringList{"'картоп' is not a valid floating point value."});
        QCOMPARE(Form4->Edit7->Text(), QStringLiteral("76,5625"));
        // The other pages' budgets are untouched.
        QCOMPARE(Form4->Edit20->Text(), QStringLiteral("0"));
    }

    void hintShowsOverItsPriceFieldUntilBarePage_data() {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= 4; ++page)
            QTest::addRow("page %d", page) << page;
    }
    void hintShowsOverItsPriceFieldUntilBarePage() {
        QFETCH(int, page);
        const Hint& h = Hints[page - 1];
        auto* hint = Form4->ctl<TLabel>(h.hint);
        auto* sheet = Form4->ctl<TTabSheet>(h.sheet);
        Form4->PageControl1->setActivePage(sheet);
        QVERIFY(hint->isHidden());
        test::pointTo(Form4->ctl<TEdit>(h.field));
        QVERIFY(!hint->isHidden());
        // The hint stays while the pointer passes over other controls of the page.
        for (const char* other : {Pages[page - 1].calculate, Pages[page - 1].budget})
            test::pointTo(Form4->find(other));
        QVERIFY(!hint->isHidden());
        scrollRight();
        QVERIFY(hint->isVisible());
        QCOMPARE(test::topmostAt(sheet, hint->geometry().center()), QString(h.hint));
        test::pointTo(sheet, BarePoint);
        QVERIFY(hint->isHidden());
    }

    void page2OverlappingFieldsShowTheHintFromTheTopOneOnly() {
        Form4->PageControl1->setActivePage(Form4->TabSheet2);
        // Where the first two fields overlap, the lower one is on top.
        QCOMPARE(test::topmostAt(Form4->TabSheet2, {900, 146}), QStringLiteral("Edit15"));
        test::pointTo(Form4->Edit15, {10, 2});
        QVERIFY(Form4->Label61->isHidden());
        test::pointTo(Form4->Edit14, {10, 10});
        QVERIFY(!Form4->Label61->isHidden());
    }

    void preparationTextAndButtonSwap_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lines");
        QTest::newRow("page 1") << 1 << 37;
        QTest::newRow("page 2") << 2 << 28;
        QTest::newRow("page 3") << 3 << 17;
        QTest::newRow("page 4") << 4 << 13;
    }
    void preparationTextAndButtonSwap() {
        QFETCH(int, page);
        QFETCH(int, lines);
        const Hint& h = Hints[page - 1];
        auto* memo = Form4->ctl<TMemo>(h.memo);
        auto* button = Form4->ctl<TButton>(h.button);
        auto* sheet = Form4->ctl<TTabSheet>(h.sheet);
        Form4->PageControl1->setActivePage(sheet);
        QCOMPARE(memo->lineCount(), lines);
        QVERIFY(memo->Text().endsWith('\n'));
        QVERIFY(memo->isHidden());
        QVERIFY(!button->isHidden());
        test::click(button);
        QVERIFY(!memo->isHidden());
        QVERIFY(button->isHidden());
        test::pointTo(sheet, BarePoint);
        QVERIFY(memo->isHidden());
        QVERIFY(!button->isHidden());
    }

    void backButtonsShowTheMenuAndHideThisScreen_data() {
        QTest::addColumn<QString>("button");
        for (const char* name : {"Button1", "Button2", "Button3", "Button5"})
            QTest::newRow(name) << QString(name);
    }
    void backButtonsShowTheMenuAndHideThisScreen() {
        QFETCH(QString, button);
        auto* back = Form4->ctl<TButton>(button.toUtf8().constData());
        Form4->PageControl1->setActivePage(dynamic_cast<TTabSheet*>(back->parentWidget()));
        test::click(back);
        QVERIFY(Form9->isVisible());
        QVERIFY(!Form4->isVisible());
    }

    void textsLastWhileTheScreenIsAway() {
        setDecimalSeparator(',');
        calculateOn(2, {"1000", "20", "80", "70", "900", "2"});
        test::click(Form4->Button2);
        QVERIFY(!Form4->isVisible());
        QVERIFY(test::showAndWait(Form4));
        Form4->PageControl1->setActivePage(Form4->TabSheet2);
        QCOMPARE(Form4->Edit14->Text(), QStringLiteral("1000"));
        QCOMPARE(Form4->Edit19->Text(), QStringLiteral("2"));
        QCOMPARE(Form4->Edit20->Text(), QStringLiteral("198,25"));
    }
};

QTEST_MAIN(Unit4Test)
#include "test_unit4.moc"
