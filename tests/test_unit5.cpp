// The desserts screen: four dish pages, each a cost calculator; its tests.
#include "screens/Unit5.h"
#include "support/DishPages.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include "core/DecimalSeparator.h"

#include <QTest>

#include <tuple>

using namespace vk;

namespace {

// The four pages as the tests drive them.
const test::DishPage* const Pages = test::dishPagesOf(5).data();

// The texts for a page's fields: every price field at `price`, then the portions.
QStringList prices(int page, const QString& price, const QString& portions) {
    // The page number is 1-based. The portions are a separate argument because they multiply the
    // sum instead of adding to it.
    return test::allPrices(Pages[page - 1], price, portions);
}

// The same with some fields set apart, by name.
QStringList prices(int page, const QString& price, const QString& portions,
                   const QList<QPair<QString, QString>>& apart) {
    // Starts from the uniform list and overwrites single entries. For example, page 2 with "0",
    // "-2" and Edit22 set to "3" gives zeros, one 3 and -2 at the end. The name must be in the
    // page's field list, since indexOf() returns -1 otherwise, which is no valid index.
    QStringList texts = prices(page, price, portions);
    for (const auto& [field, text] : apart)
        texts[Pages[page - 1].fields.indexOf(field)] = text;
    return texts;
}

// A point of each page's bare background, clear of every control.
const QPoint BarePage(600, 500);

// The control of a page that lies topmost at a point of it.
QString topmostOn(QWidget* page, QPoint at) {
    // childAt() returns the innermost widget, which for a preparation text is a part inside the
    // memo. The loop climbs until it reaches a direct child of the page, whose name the tests
    // know. Over bare page childAt() gives null and the result is an empty string.
    QWidget* widget = page->childAt(at);
    while (widget && widget->parentWidget() != page)
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

} // namespace

// The hints and preparation texts of this screen behave differently from page to page, so most
// pointer tests here belong to one page only. They rely on a new screen for each test, because
// they also check the state before the first event.
class Unit5Test : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;

    TTabSheet* sheet(int page) const { return test::sheetOf(Form5, page); }
    // Tests that use isVisible() or look up what lies at a point must call this first; isHidden()
    // gives its answer without the page being current.
    void openPage(int page) { Form5->PageControl1->setActivePage(sheet(page)); }
    void calculateOn(int page, const QStringList& texts) {
        test::calculateOn(Form5, page, Pages[page - 1], texts);
    }

  private slots:
    void init() {
        fx.emplace();
        QVERIFY(test::showAndWait(Form5));
    }
    void cleanup() { fx.reset(); }

    // The checks use isHidden() rather than isVisible(): only page 4 is current at this moment,
    // and controls on the other pages would count as not visible whatever their own state.
    void creationState() {
        QCOMPARE(Form5->PageControl1->ActivePage(), Form5->TabSheet4);
        QCOMPARE(Form5->PageControl1->count(), 4);
        const QStringList tabs{"Маффины \"Зебра\"", "Вишневый пирог \"Наслаждение\"", "Творожный пирог ",
                               "Печенье с изюмом"};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(Form5->PageControl1->tabText(k), tabs[k]);
        // The portions field is part of p.fields, so it is checked together with the prices; the
        // budget is held apart and needs its own line.
        for (const test::DishPage& p : test::dishPagesOf(5)) {
            for (const QString& field : p.fields)
                QCOMPARE(Form5->ctl<TEdit>(field.toUtf8().constData())->Text(), QStringLiteral("0"));
            QCOMPARE(Form5->ctl<TEdit>(p.budget)->Text(), QStringLiteral("0"));
        }
        QVERIFY(Form5->Label94->isHidden());
        // Page 2's hint is the exception: it is up before the pointer has touched anything, while
        // the other three are down.
        QVERIFY(!Form5->Label93->isHidden());
        QVERIFY(Form5->Label92->isHidden());
        QVERIFY(Form5->Label91->isHidden());
        for (QWidget* shown :
             std::initializer_list<QWidget*>{Form5->Memo1, Form5->Button1, Form5->Memo2, Form5->Button3,
                                             Form5->Memo3, Form5->Button6, Form5->Memo4, Form5->Button9})
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
    }

    // In the pair rows on page 1, 2E29 in Edit1 counts 0,015 and becomes 3E27. In the first of
    // them -15E27 in Edit5 counts 0,2 and becomes -3E27, so the two cancel and only 1000 × 0,003 =
    // 3 from Edit10 is left. Added any earlier, the 3 would vanish in the rounding.
    void formulas_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts"); // price fields top to bottom, then portions
        QTest::addColumn<QString>("budget");    // with a comma; the point run swaps it
        for (int page = 1; page <= 4; ++page)
            QTest::addRow("%d all zero", page) << page << prices(page, "0", "0") << "0";
        // With each price and the portions at 1 the budget is the sum of the page's coefficients.
        // Two exchanged coefficients would leave that sum unchanged, which is why the rows with
        // rising prices follow.
        QTest::newRow("1 all ones") << 1 << prices(1, "1", "1") << "2,27";
        QTest::newRow("2 all ones") << 2 << prices(2, "1", "1") << "3,805";
        QTest::newRow("3 all ones") << 3 << prices(3, "1", "1") << "6,456";
        QTest::newRow("4 all ones") << 4 << prices(4, "1", "1") << "3,505";
        // Each field its own price: a coefficient on the wrong field shows.
        QTest::newRow("1 one to twelve")
            << 1 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "1"}
            << "9,388";
        QTest::newRow("2 one to eight")
            << 2 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "1"} << "8,81";
        // The seventh field, Edit31, dominates: 7 × 6 = 42 of the 44,211, as it counts 3 twice.
        QTest::newRow("3 one to nine")
            << 3 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "1"} << "44,211";
        // One portion costs 402 at these prices, and two cost 804.
        QTest::newRow("4 worked example")
            << 4 << QStringList{"100", "500", "80", "400", "60", "300", "2"} << "804";
        // 100 × 0,015 × 3 = 4,5.
        QTest::newRow("1 sugar, three portions") << 1 << prices(1, "0", "3", {{"Edit1", "100"}}) << "4,5";
        // 10 × 0,1 is added twice, giving 2; counted once it would be 1.
        QTest::newRow("2 chocolate counted twice") << 2 << prices(2, "0", "1", {{"Edit21", "10"}}) << "2";
        // 5 × 3 is added twice, giving 30; counted once it would be 15.
        QTest::newRow("3 eggs counted twice") << 3 << prices(3, "0", "1", {{"Edit31", "5"}}) << "30";
        // Summation order, one neighbouring pair a row: Edit1 brings a huge term, the first field
        // of the pair takes it away again, and only then does the second field's small term count.
        // Were the second summed before the first, its term would be lost against the huge one.
        // clang-format off
        const QList<std::tuple<const char*, const char*, const char*, const char*, const char*>> pairs{
            {"Edit5",  "-15E27", "Edit10", "1000", "3"},
            {"Edit10", "-1E30",  "Edit7",  "40",   "1"},
            {"Edit7",  "-12E28", "Edit6",  "500",  "1"},
            {"Edit6",  "-15E29", "Edit9",  "200",  "1"},
            {"Edit9",  "-6E29",  "Edit8",  "500",  "1"},
            {"Edit8",  "-15E29", "Edit11", "1000", "3"},
        };
        // clang-format on
        for (const auto& [before, huge, after, small, budget] : pairs)
            QTest::addRow("1 %s summed before %s", before, after)
                << 1 << prices(1, "0", "1", {{"Edit1", "2E29"}, {before, huge}, {after, small}}) << budget;
        // The prices are non-zero, so the 0 can only come from the portions.
        QTest::newRow("4 zero portions") << 4 << prices(4, "250", "0") << "0";
        // 3 × 0,5 × -2 = -3: a negative count of portions passes through to the result.
        QTest::newRow("2 negative portions") << 2 << prices(2, "0", "-2", {{"Edit22", "3"}}) << "-3";
    }
    void formulas() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, budget);
        // Each row is calculated with the comma and again with the point, so the expected budgets
        // are written once, with a comma.
        test::checkBudgetOnBothSeparators(Form5, page, Pages[page - 1], texts, budget);
    }

    // Pages that add their fields in an order of their own, or a field twice, still name the first
    // bad field in read order.
    void firstBadFieldInReadOrderIsNamed_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("named");
        // Edit10 is summed before Edit7, but Edit7 is read first.
        QTest::newRow("1 read order, not summation order")
            << 1 << prices(1, "1", "1", {{"Edit7", "abc"}, {"Edit10", "xyz"}}) << "abc";
        // Edit21 enters the sum twice, yet its bad text must be reported once, and before the
        // equally bad Edit22.
        QTest::newRow("2 doubled field")
            << 2 << prices(2, "1", "1", {{"Edit21", "abc"}, {"Edit22", "x"}}) << "abc";
    }
    void firstBadFieldInReadOrderIsNamed() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, named);
        setDecimalSeparator(',');
        QLineEdit* budget = Form5->ctl<TEdit>(Pages[page - 1].budget);
        // Stands in for an earlier result; the calculation must leave it alone when any field is
        // bad.
        budget->setText("прежний");
        // Has to be alive while the calculation runs in order to collect its errors.
        test::Recorder recorder;
        calculateOn(page, texts);
        // One entry is expected although two fields are bad, so the calculation must give up at
        // the first.
        QCOMPARE(recorder.errors(),
                 QStringList{QString("'%1' is not a valid floating point value.").arg(named)});
        QCOMPARE(budget->text(), QStringLiteral("прежний"));
        // The typed prices also stay after the error, so the user can correct one field without
        // entering the rest again.
        QCOMPARE(Form5->ctl<TEdit>(Pages[page - 1].fields.first().toUtf8().constData())->Text(),
                 texts.first());
    }

    void page3HintSurvivesTheMoveOntoTheOverlappingField() {
        openPage(3);
        test::pointTo(Form5->Edit25, {60, 16});
        QVERIFY(!Form5->Label92->isHidden());
        // Edit26 lies on top here, so the pointer crosses from one field to the other with no bare
        // page between. The hint must survive both this step and the next.
        test::pointTo(Form5->Edit25, {60, 28}); // the part that Edit26 covers
        test::pointTo(Form5->Edit26, {60, 16});
        QVERIFY(!Form5->Label92->isHidden());
        // Without this last move the test would also pass if the hint could never be hidden at
        // all.
        test::pointTo(Form5->TabSheet3, {1000, 112}); // just right of the fields: bare page
        QVERIFY(Form5->Label92->isHidden());
    }

    void page2HintIsVisibleOnTheFirstVisit() {
        openPage(2);
        // Checked before any pointer event on the page, so it is the starting state that is
        // tested.
        QVERIFY(Form5->Label93->isVisible());
        test::pointTo(Form5->Edit16);
        // A field other than the first and a label are tried in turn; neither takes the hint away.
        test::pointTo(Form5->Label33);
        QVERIFY(Form5->Label93->isVisible());
        // The bare page hides the hint, and from then on it behaves as on a first visit elsewhere:
        // pointing at Edit15 brings it back.
        test::pointTo(Form5->TabSheet2, BarePage);
        QVERIFY(!Form5->Label93->isVisible());
        test::pointTo(Form5->Edit15);
        QVERIFY(Form5->Label93->isVisible());
    }

    // The empty lines at the end are included in the line count: Memo1 has 28 lines of text and 2
    // empty ones. Memo3 has none, so its text does not end with a line break.
    void preparationTexts_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("emptyAtEnd");
        QTest::newRow("Memo1") << "Memo1" << 30 << 2;
        QTest::newRow("Memo2") << "Memo2" << 25 << 1;
        QTest::newRow("Memo3") << "Memo3" << 18 << 0;
        QTest::newRow("Memo4") << "Memo4" << 16 << 1;
    }
    void preparationTexts() {
        QFETCH(QString, memo);
        QFETCH(int, lines);
        QFETCH(int, emptyAtEnd);
        const QStringList text = Form5->ctl<TMemo>(memo.toUtf8().constData())->Text().split('\n');
        QCOMPARE(text.size(), lines);
        // One comparison checks both directions: the lines at the end must be empty, and no line
        // before them may be. The message counts lines from 1.
        for (int k = 0; k < lines; ++k)
            QVERIFY2(text[k].isEmpty() == (k >= lines - emptyAtEnd), qPrintable(QString::number(k + 1)));
    }

    // Only the pointer over the text itself hides it. The bare page neither hides the text while
    // it is shown nor brings it back once it is gone, so the same point is tried in both states.
    void page4BackgroundLeavesThePreparationText() {
        openPage(4);
        test::pointTo(Form5->TabSheet4, BarePage);
        QVERIFY(!Form5->Memo4->isHidden());
        QVERIFY(!Form5->Button9->isHidden());
        // The text goes but the button was already showing and stays, unlike after a click, which
        // exchanges the two.
        test::pointTo(Form5->Memo4, {40, 20});
        QVERIFY(Form5->Memo4->isHidden());
        QVERIFY(!Form5->Button9->isHidden());
        test::pointTo(Form5->TabSheet4, BarePage);
        QVERIFY(Form5->Memo4->isHidden());
    }

    void page4TextGoesWhenThePointerMovesOverIt() {
        openPage(4);
        // Raises the hint first, so that the check on Label91 can show that hiding the text leaves
        // the hint alone.
        test::pointTo(Form5->Edit37);
        test::pointTo(Form5->Memo4, {40, 20});
        QVERIFY(Form5->Memo4->isHidden());
        QVERIFY(!Form5->Button9->isHidden());
        QVERIFY(!Form5->Label91->isHidden());
        // Brings the text back and hides the button. From here the two are exchanged: while the
        // text shows, the button does not.
        test::click(Form5->Button9);
        QVERIFY(!Form5->Memo4->isHidden());
        QVERIFY(Form5->Button9->isHidden());
        test::pointTo(Form5->TabSheet4, BarePage);
        QVERIFY(!Form5->Memo4->isHidden());
        // The second pass differs from the first: this time the button is hidden beforehand, so
        // its return proves that the move over the text shows it again.
        test::pointTo(Form5->Memo4, {40, 20});
        QVERIFY(Form5->Memo4->isHidden());
        QVERIFY(!Form5->Button9->isHidden());
    }

    void page4HintIsOnTheSecondFieldAndStays() {
        openPage(4);
        // Must come before the covered strip is tried. Once the hint is up nothing in this test
        // takes it down, so a later check on Edit36 could not tell the fields apart.
        test::pointTo(Form5->Edit36, {40, 8}); // the part of Edit36 that Edit37 leaves free
        QVERIFY(Form5->Label91->isHidden());
        // The point is given relative to Edit36, but Edit37 lies on top there and is the one that
        // raises the hint.
        test::pointTo(Form5->Edit36, {40, 29}); // the strip that Edit37 covers
        QVERIFY(!Form5->Label91->isHidden());
        test::pointTo(Form5->TabSheet4, BarePage);
        test::pointTo(Form5->Memo4, {40, 20});
        QVERIFY(!Form5->Label91->isHidden());
        // Going to another page and back must not reset the hint; neither must the click on
        // Button7 and the new showing of the window that follow.
        openPage(1);
        test::pointTo(Form5->TabSheet1, BarePage);
        openPage(4);
        test::click(Form5->Button7);
        QVERIFY(test::showAndWait(Form5));
        QVERIFY(!Form5->Label91->isHidden());
    }

    // Labels beneath fields, buttons above their texts, texts above the photos, later fields above.
    void drawnOnTop_data() {
        // The points are in the page's own coordinates, and the expected name is that of a direct
        // child of the page, as topmostOn() reports it.
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("topmost");
        QTest::newRow("1 label under the field") << 1 << QPoint(860, 232) << "Edit8";
        QTest::newRow("1 button in its text") << 1 << QPoint(224, 384) << "Button1";
        QTest::newRow("1 text over the photo") << 1 << QPoint(100, 305) << "Memo1";
        QTest::newRow("1 label on the bare page") << 1 << QPoint(866, 344) << "Label25";
        QTest::newRow("2 button in its text") << 2 << QPoint(208, 396) << "Button3";
        QTest::newRow("3 lower field above") << 3 << QPoint(900, 100) << "Edit26";
        QTest::newRow("3 button in its text") << 3 << QPoint(212, 368) << "Button6";
        QTest::newRow("4 lower field above") << 4 << QPoint(950, 174) << "Edit37";
        QTest::newRow("4 button in its text") << 4 << QPoint(228, 392) << "Button9";
    }
    void drawnOnTop() {
        QFETCH(int, page);
        QFETCH(QPoint, at);
        QFETCH(QString, topmost);
        // The page must be current, because childAt() passes over hidden widgets and would find
        // nothing on a page in the background.
        openPage(page);
        QCOMPARE(topmostOn(sheet(page), at), topmost);
    }

    // Only the order within a page counts. The budget field closes the run of numbered fields on
    // pages 1, 2 and 4, while page 3 puts its portions and budget after two buttons.
    void focusOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QStringList first{"Memo1", "Button1", "Button2", "BitBtn1"};
        // Twelve prices, the portions and the budget make 14 fields.
        for (int k = 1; k <= 14; ++k)
            first << QString("Edit%1").arg(k);
        QTest::newRow("1") << 1 << first;
        QStringList second{"Memo2"};
        for (int k = 15; k <= 24; ++k)
            second << QString("Edit%1").arg(k);
        QTest::newRow("2") << 2
                           << (second << "Button3"
                                      << "Button4"
                                      << "BitBtn2");
        QStringList third{"Memo3"};
        // Stops at the nine prices, Edit25 to Edit33. Edit34 and Edit35 come later in the order
        // and are added by hand below.
        for (int k = 25; k <= 33; ++k)
            third << QString("Edit%1").arg(k);
        QTest::newRow("3") << 3
                           << (third << "Button5"
                                     << "BitBtn3"
                                     << "Edit34"
                                     << "Edit35"
                                     << "Button6");
        QStringList fourth;
        for (int k = 36; k <= 43; ++k)
            fourth << QString("Edit%1").arg(k);
        QTest::newRow("4") << 4
                           << (fourth << "Button7"
                                      << "BitBtn4"
                                      << "Memo4"
                                      << "Button9");
    }
    void focusOrder() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        // The walk starts at the first expected control, so that name matches by itself and the
        // test is about what follows it. The control must exist, as it is used at once.
        QWidget* const start = Form5->find(order.first().toUtf8().constData());
        QStringList chain{start->objectName()};
        // The chain is a ring, so there are two ways to stop: back at the start, or with as many
        // names as expected. Controls of other pages are passed over and do not count towards that
        // length.
        for (QWidget* w = start->nextInFocusChain(); w != start && chain.size() < order.size();
             w = w->nextInFocusChain())
            if (w->parentWidget() == sheet(page) && (w->focusPolicy() & Qt::TabFocus))
                chain << w->objectName();
        QCOMPARE(chain, order);
    }

    // A source beginning with ":/" is read from the resources built into the program, so the
    // pictures need no files beside it.
    void picturesAreEmbedded_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image1") << "Image1"
                                << ":/Unit5/Image1.jpg" << QSize(640, 480);
        QTest::newRow("Image2") << "Image2"
                                << ":/Unit5/Image2.bmp" << QSize(644, 484);
        QTest::newRow("Image3") << "Image3"
                                << ":/Unit5/Image3.jpg" << QSize(466, 319);
        QTest::newRow("Image4") << "Image4"
                                << ":/Unit5/Image4.jpg" << QSize(640, 480);
    }
    void picturesAreEmbedded() {
        QFETCH(QString, image);
        QFETCH(QString, source);
        QFETCH(QSize, size);
        const TImage* picture = Form5->ctl<TImage>(image.toUtf8().constData());
        QCOMPARE(picture->source(), source);
        // The path alone would match even if nothing had been loaded from it, so the picture and
        // its size in pixels are checked as well.
        QVERIFY(picture->hasPicture());
        QCOMPARE(picture->pictureSize(), size);
    }
};

VK_TEST_MAIN(Unit5Test)
#include "test_unit5.moc"
