// The first courses screen: four dish pages, each a cost calculator; its tests.
#include "screens/Unit2.h"
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/DecimalSeparator.h"

#include <QTest>

using namespace vk;

namespace {

// The four pages as the tests drive them.
const test::DishPage* const Pages = test::dishPagesOf(2).data();

// Pages are counted from 1 here, while Pages and the tab index count from 0; that is why the tests
// subtract 1 wherever they use those two.
TTabSheet* sheet(int page) {
    return test::sheetOf(Form2, page);
}

template <class T> T* on(const char* name) {
    return Form2->ctl<T>(name);
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each test function, so
// a row starts on a newly built screen and inherits no text, hint or open page from the row before
// it.
class Unit2Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    // The texts must follow the order of the page's fields, prices first and portions last, since
    // nothing here matches them by name.
    void calculateOn(int page, const QStringList& texts) {
        test::calculateOn(Form2, page, Pages[page - 1], texts);
    }

  private slots:
    void init() {
        // The fixture has to be in place before Form2 is touched. A failed QVERIFY in init() makes
        // Qt Test skip the test body, so no test works on a window that never appeared.
        fx.emplace();
        QVERIFY(test::showAndWait(Form2));
    }
    // Runs after a failed row as well, so the fixture never outlives its row.
    void cleanup() { fx.reset(); }

    // Rows that fill a single price isolate one coefficient; rows that fill them all check the
    // sum. The portions multiply the whole sum, so zero portions give 0 and negative ones change
    // the sign.
    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts"); // price fields top to bottom, then portions
        QTest::addColumn<QString>("budget");    // with a comma; the point run swaps it
        QTest::newRow("1 all zero") << 1 << QStringList{"0", "0", "0", "0", "0", "0"} << "0";
        // The five coefficients of page 1 add up to 1,07, so 100 in each field costs 107 a portion
        // and 214 for two.
        QTest::newRow("1 hundreds, two portions")
            << 1 << QStringList{"100", "100", "100", "100", "100", "2"} << "214";
        // 25 in the fifth field at 0,02 gives 0,5, a result that needs the decimal separator.
        QTest::newRow("1 fraction") << 1 << QStringList{"0", "0", "0", "0", "25", "1"} << "0,5";
        // 10 × 0,3 × -1 = -3: a negative count is calculated like any other number, not refused.
        QTest::newRow("1 negative portions") << 1 << QStringList{"10", "0", "0", "0", "0", "-1"} << "-3";
        QTest::newRow("2 all zero") << 2 << QStringList{"0", "0", "0", "0", "0", "0", "0"} << "0";
        QTest::newRow("2 hundreds") << 2 << QStringList{"100", "100", "100", "100", "100", "100", "1"}
                                    << "205";
        // 10 × 0,15 + 30 × 0,15 = 1,5 + 4,5 = 6.
        QTest::newRow("2 two fields of 0,15") << 2 << QStringList{"0", "0", "0", "0", "10", "30", "1"} << "6";
        QTest::newRow("3 all zero") << 3 << QStringList{"0", "0", "0", "0", "0"} << "0";
        QTest::newRow("3 hundreds") << 3 << QStringList{"100", "100", "100", "100", "1"} << "120";
        // 2,5 × 0,85 × 2 = 4,25. The price itself holds a separator, so this row tests reading one
        // as well as writing one.
        QTest::newRow("3 fractional price") << 3 << QStringList{"2,5", "0", "0", "0", "2"} << "4,25";
        QTest::newRow("4 all zero") << 4 << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}
                                    << "0";
        // One portion of these prices comes to 22, and two to 44.
        QTest::newRow("4 every line, two portions")
            << 4 << QStringList{"10", "40", "10", "10", "10", "50", "20", "200", "1000", "200", "2"} << "44";
        QTest::newRow("4 pasta line counts 0,025")
            << 4 << QStringList{"0", "100", "0", "0", "0", "0", "0", "0", "0", "0", "1"} << "2,5";
        // 200 × 0,005 = 1, the same salt term that the summation order row below relies on.
        QTest::newRow("4 salt line") << 4
                                     << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "200", "1"}
                                     << "1";
        // Added in the page's own order the salt's 1 is lost next to the huge paste term before
        // the paste and adjika terms cancel; added top down it would survive.
        QTest::newRow("4 summation order")
            << 4 << QStringList{"0", "0", "0", "0", "0", "-5e21", "2e21", "0", "0", "200", "1"} << "0";
    }
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, budget);
        test::checkBudgetOnBothSeparators(Form2, page, Pages[page - 1], texts, budget);
    }

    // Page 4 adds its fields in an order of its own; a bad field is still named in read order.
    void uppermostBadFieldIsNamedAndBudgetKept_data() {
        // The row holds three bad texts: y in Edit29, z in Edit31 and q in the portions. Reading
        // stops at the first, so y is the only one named.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("named");
        // Edit31 is added before Edit29 but read after it.
        QTest::newRow("4 read top down")
            << 4 << QStringList{"1", "1", "1", "1", "1", "1", "1", "y", "1", "z", "q"} << "y";
    }
    void uppermostBadFieldIsNamedAndBudgetKept() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, named);
        setDecimalSeparator(',');
        TEdit* budget = Form2->ctl<TEdit>(Pages[page - 1].budget);
        // A marker that no calculation could produce. If it is still there afterwards, the failed
        // calculation wrote nothing to the budget field.
        budget->setText("прежний");
        // Must exist before the calculation starts, or the error would be raised with nothing
        // recording it.
        test::Recorder recorder;
        calculateOn(page, texts);
        // Comparing the whole list also proves that there was exactly one error, not one for each
        // bad field.
        QCOMPARE(recorder.errors(), QStringList{"'" + named + "' is not a valid floating point value."});
        QCOMPARE(budget->Text(), QStringLiteral("прежний"));
    }

    // Straight down from the first price field, pixel by pixel. Overlapping or touching fields
    // keep the hint; the gap below page 2's first field is bare page at once.
    void movingDownFromTheFirstPriceField_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("fromY");
        QTest::addColumn<int>("toY");
        QTest::addColumn<int>("hiddenFrom"); // the first y that hides the hint; -1: none
        QTest::newRow("1 overlapping fields") << 1 << 492 << 167 << 277 << -1;
        // The hint must show for y 132 to 143 and be hidden from 144 to 150. The gap is 8 pixels
        // high, so the walk ends inside it, before Edit9 could bring the hint back.
        QTest::newRow("2 gap below Edit8") << 2 << 468 << 132 << 150 << 144;
        QTest::newRow("3 touching fields") << 3 << 468 << 156 << 239 << -1;
        QTest::newRow("4 overlapping fields") << 4 << 532 << 143 << 373 << -1;
    }
    void movingDownFromTheFirstPriceField() {
        QFETCH(int, page);
        QFETCH(int, x);
        QFETCH(int, fromY);
        QFETCH(int, toY);
        QFETCH(int, hiddenFrom);
        Form2->PageControl1->setCurrentIndex(page - 1);
        TLabel* hint = on<TLabel>(Pages[page - 1].hint);
        // Both ends are included. The steps must stay at one pixel, because a larger step could
        // jump over a narrow strip of bare page between two fields.
        for (int y = fromY; y <= toY; ++y) {
            test::pointTo(sheet(page), {x, y});
            // With hiddenFrom at -1 the first half is false for every y, so the hint is expected
            // to stay up for the whole walk.
            const bool hidden = hiddenFrom >= 0 && y >= hiddenFrom;
            QVERIFY2(hint->isHidden() == hidden, qPrintable(QString("y %1").arg(y)));
        }
    }

    void preparationTexts_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("emptyAtEnd");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("horizontalBar");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        // Memo numbers do not follow page numbers: page 1 has Memo2 and page 2 has Memo1. The
        // invalid QColor() means that the background is not compared for this page.
        QTest::newRow("page 1") << "Memo2" << 18 << 4 << true << false << QColor() << QColor(Qt::blue);
        QTest::newRow("page 2") << "Memo1" << 25 << 1 << true << false << QColor(Qt::red)
                                << QColor(Qt::white);
        QTest::newRow("page 3") << "Memo3" << 25 << 1 << true << false << QColor(0xED5A23)
                                << QColor(Qt::black);
        // The one text that does not wrap, and so the one with a horizontal scroll bar.
        QTest::newRow("page 4") << "Memo4" << 21 << 1 << false << true << QColor(0x613D30)
                                << QColor(Qt::white);
    }
    void preparationTexts() {
        QFETCH(QString, memo);
        QFETCH(int, lines);
        QFETCH(int, emptyAtEnd);
        QFETCH(bool, wraps);
        QFETCH(bool, horizontalBar);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        TMemo* m = on<TMemo>(memo.toUtf8().constData());
        // split() keeps empty parts, so a text ending in a line break yields an empty last
        // element, and the line counts above include it.
        const QStringList all = m->Text().split('\n');
        QCOMPARE(all.size(), lines);
        for (int k = lines - emptyAtEnd; k < lines; ++k)
            QVERIFY(all[k].isEmpty());
        // Makes emptyAtEnd exact instead of a minimum: for page 1, elements 14 to 17 must be empty
        // and element 13 must not be.
        QVERIFY(!all[lines - emptyAtEnd - 1].isEmpty());
        QCOMPARE(m->lineWrapMode() == QPlainTextEdit::WidgetWidth, wraps);
        QCOMPARE(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(m->horizontalScrollBarPolicy(),
                 horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (background.isValid())
            QCOMPARE(m->palette().color(QPalette::Base), background);
        QCOMPARE(m->palette().color(QPalette::Text), text);
        QVERIFY(!m->isReadOnly());
    }

    // Each page's events touch only that page's own controls.
    void pageEventsStayOnTheirPage() {
        // Raises page 1's hint first, so that there is something the events of the other pages
        // could wrongly take away.
        test::pointTo(Form2->Edit1);
        QVERIFY(!Form2->Label74->isHidden());
        for (int page = 2; page <= 4; ++page) {
            Form2->PageControl1->setCurrentIndex(page - 1);
            // The bare point comes before the field, so each page ends with its own hint raised.
            // In the other order the bare page would hide it again.
            test::pointTo(sheet(page), Pages[page - 1].bare);
            test::pointTo(on<TEdit>(Pages[page - 1].fields[0].toUtf8().constData()));
        }
        QVERIFY(!Form2->Label74->isHidden());
        QVERIFY(!Form2->Memo2->isHidden());
        // These three hints prove that the events in the loop really arrived; without them the
        // checks on page 1 would pass even if nothing had happened.
        QVERIFY(!Form2->Label75->isHidden() && !Form2->Label76->isHidden() && !Form2->Label77->isHidden());
        QVERIFY(Form2->Memo3->isHidden());
        QVERIFY(Form2->Memo1->isHidden() && Form2->Memo4->isHidden());
    }

    void layoutPlaces() {
        QCOMPARE(Form2->PageControl1->count(), 4);
        // The captions are compared exactly, including the space at the end of the last one.
        const QStringList captions{"Суп с морепродуктами", "Гороховый суп с копченостями",
                                   "Томатный крем-суп с макаронами", "Лагман из курицы "};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(Form2->PageControl1->tabText(k), captions[k]);
        QCOMPARE(Form2->Image6->geometry(), QRect(616, -40, 489, 353)); // cut off at the top
        // QRect::bottom() is top + height - 1, so the extra -1 makes the result the number of free
        // pixels between two fields. A result of -6 is an overlap of six pixels, 0 would mean
        // touching, and 8 further down is a real gap.
        QCOMPARE(Form2->Edit2->geometry().top() - Form2->Edit1->geometry().bottom() - 1, -6);
        QCOMPARE(Form2->Edit23->geometry().top() - Form2->Edit22->geometry().bottom() - 1, -6);
        QCOMPARE(Form2->Edit9->geometry().top() - Form2->Edit8->geometry().bottom() - 1, 8);
        QVERIFY(Form2->Label76->autoFillBackground()); // the one opaque hint
        QVERIFY(!Form2->Label74->autoFillBackground());
        QCOMPARE(Form2->Label53->Caption(), QStringLiteral("Макароны \"Гнезда\" "));
        QCOMPARE(Form2->Button2->Caption(), QStringLiteral(" << Меню"));
    }

    void page4TabOrder() {
        QStringList order;
        // The focus chain is a ring through the whole window, so the walk can start at any member.
        // Memo4 is taken because it comes first in the expected list.
        QWidget* w = Form2->Memo4;
        do {
            // The parent test drops other pages' controls and the inner parts of compound
            // controls; the policy test drops those that Tab cannot reach. Visibility is not asked
            // about, so a hidden control still counts.
            if (w->parentWidget() == Form2->TabSheet4 && (w->focusPolicy() & Qt::TabFocus))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != Form2->Memo4);
        QCOMPARE(order, (QStringList{"Memo4", "Button1", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26",
                                     "Edit27", "Edit28", "Edit29", "Edit30", "BitBtn4", "Edit31", "Edit32",
                                     "Edit33", "Button8"}));
    }

    // Each thing changed here is of a different kind: typed text, a raised hint, an opened
    // preparation text and the current page. None of them may be reset when the window is hidden
    // and shown again.
    void stateSurvivesHidingAndShowing() {
        Form2->PageControl1->setCurrentIndex(1);
        // Edit15 gets a text that is no number. That raises no error, as no calculation is
        // started, and the text must come back as typed.
        test::type(Form2, {"Edit9", "Edit15"}, {"12,5", "руками"});
        test::pointTo(Form2->Edit8);
        // Shows Memo1 and hides the button itself; the last two checks look for exactly this pair.
        test::click(Form2->Button6);
        Form2->PageControl1->setCurrentIndex(3);
        test::click(Form2->Button1);
        QVERIFY(!Form2->isVisible());
        QVERIFY(test::showAndWait(Form2));
        QCOMPARE(Form2->PageControl1->ActivePage(), Form2->TabSheet4);
        QCOMPARE(Form2->Edit9->Text(), QStringLiteral("12,5"));
        QCOMPARE(Form2->Edit15->Text(), QStringLiteral("руками"));
        QVERIFY(!Form2->Label75->isHidden());
        QVERIFY(!Form2->Memo1->isHidden());
        QVERIFY(Form2->Button6->isHidden());
    }
};

// The class is declared in a .cpp file, so the moc include after this line is needed to bring in
// its meta-object code, through which Qt Test finds the slots.
VK_TEST_MAIN(Unit2Test)
#include "test_unit2.moc"
