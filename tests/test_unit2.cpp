#include "screens/Unit2.h"
#include "screens/Unit9.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include "app/DecimalSeparator.h"

#include <QTest>

using namespace vk;

namespace {

// Each page's price fields top to bottom, then its portions field; its calculate button; its budget.
struct Page {
    QStringList fields;
    const char* calculate;
    const char* budget;
};

const Page Pages[] = {
    {{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, "BitBtn1", "Edit7"},
};

} // namespace

class Unit2Test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Screens> screens;
    std::unique_ptr<test::DataDir> data;

    void calculateOn(int page, const QStringList& texts) {
        const Page& p = Pages[page - 1];
        Form2->PageControl1->setCurrentIndex(page - 1);
        test::type(Form2, p.fields, texts);
        test::click(Form2->ctl<TBitBtn>(p.calculate));
    }

  private slots:
    void init() {
        data = std::make_unique<test::DataDir>();
        screens = std::make_unique<test::Screens>();
        QVERIFY(test::showAndWait(Form2));
    }
    void cleanup() {
        screens.reset();
        data.reset();
    }

    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts"); // price fields top to bottom, then portions
        QTest::addColumn<QString>("budget");    // with a comma; the point run swaps it
        QTest::newRow("1 all zero") << 1 << QStringList{"0", "0", "0", "0", "0", "0"} << "0";
        QTest::newRow("1 hundreds, two portions")
            << 1 << QStringList{"100", "100", "100", "100", "100", "2"} << "214";
        QTest::newRow("1 fraction") << 1 << QStringList{"0", "0", "0", "0", "25", "1"} << "0,5";
        QTest::newRow("1 negative portions") << 1 << QStringList{"10", "0", "0", "0", "0", "-1"} << "-3";
    }
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, budget);
        for (const char separator : {',', '.'}) {
            setDecimalSeparator(separator);
            QStringList typed = texts;
            for (QString& t : typed)
                t.replace(',', QChar(separator));
            test::Recorder recorder;
            calculateOn(page, typed);
            QCOMPARE(recorder.errors(), QStringList());
            QCOMPARE(Form2->ctl<TEdit>(Pages[page - 1].budget)->Text(),
                     QString(budget).replace(',', QChar(separator)));
        }
    }

    void uppermostBadFieldIsNamedAndBudgetKept() {
        setDecimalSeparator(',');
        Form2->Edit7->setText("прежний");
        test::Recorder recorder;
        calculateOn(1, {"1", "2", "abc", "4", "x", ""});
        QCOMPARE(recorder.errors(), QStringList{"'abc' is not a valid floating point value."});
        QCOMPARE(Form2->Edit7->Text(), QStringLiteral("прежний"));
    }

    void hintShowsOverFirstPriceFieldUntilBarePage() {
        Form2->PageControl1->setCurrentIndex(0);
        QVERIFY(Form2->Label74->isHidden());
        test::pointTo(Form2->Edit1);
        QVERIFY(!Form2->Label74->isHidden());
        test::pointTo(Form2->Edit2, {5, 5}); // the overlapping field below
        test::pointTo(Form2->Label2);
        test::pointTo(Form2->Image2);
        test::pointTo(Form2->BitBtn1);
        QVERIFY(!Form2->Label74->isHidden());
        test::pointTo(Form2->TabSheet1, {300, 500});
        QVERIFY(Form2->Label74->isHidden());
    }

    void preparationTextAndButtonSwap() {
        QVERIFY(!Form2->Memo2->isHidden());
        QCOMPARE(Form2->Memo2->lineCount(), 18);
        test::pointTo(Form2->TabSheet1, {300, 500});
        QVERIFY(Form2->Memo2->isHidden());
        QVERIFY(!Form2->Button7->isHidden());
        test::click(Form2->Button7);
        QVERIFY(!Form2->Memo2->isHidden());
        QVERIFY(Form2->Button7->isHidden());
    }

    void backButtonShowsTheMenuAndHidesThisScreen() {
        test::click(Form2->Button2);
        QVERIFY(Form9->isVisible());
        QVERIFY(!Form2->isVisible());
    }
};

QTEST_MAIN(Unit2Test)
#include "test_unit2.moc"
