// The dish page rows checked against their screen's controls, and found by their own sheets.
#include "dishpage/DishPage.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"

#include <QTest>

#include <iterator>
#include <vector>

using namespace vk;

namespace {

// A category screen of two pages, its handlers doing nothing.
class Category : public TForm {
  public:
    // The rows come from the caller, so that a test can build the same screen from an altered copy
    // of them.
    explicit Category(std::span<const Ctl> rows);
    void Click() {}
    void Move() {}
};

const WindowLayout Window = {.caption = "Проба", .bounds = {0, 0, 400, 300}};

// Several rows are here to be pointed at by a faulty page: Edit2 has no handlers, Edit5 handles
// the pointer but not the focus, Button3 has no click handler, and Edit4 lies on the other sheet.
// Giving one of them the handler it lacks would make its fault vanish and its data row fail.
// rowsWith() also counts on TabSheet1 being the second row.
const Ctl Rows[] = {
    // clang-format off
    {.kind = Kind::PageControl, .name = "PageControl1", .rect = {0, 0, 380, 260}},
    {.kind = Kind::TabSheet, .name = "TabSheet1", .parent = "PageControl1", .text = "Первая", .options = Current, .onMouseMove = &Category::Move, .onEscape = &Category::Move},
    {.kind = Kind::Edit,   .name = "Edit1",   .parent = "TabSheet1", .rect = {10, 10, 60, 20}, .text = "0", .onMouseMove = &Category::Move, .onEnter = &Category::Move},
    {.kind = Kind::Edit,   .name = "Edit2",   .parent = "TabSheet1", .rect = {10, 40, 60, 20}, .text = "0"},
    {.kind = Kind::Edit,   .name = "Edit3",   .parent = "TabSheet1", .rect = {10, 70, 60, 20}, .text = "0"},
    {.kind = Kind::BitBtn, .name = "BitBtn1", .parent = "TabSheet1", .rect = {10, 100, 60, 20}, .text = "Рассчитать", .onClick = &Category::Click},
    {.kind = Kind::Button, .name = "Button1", .parent = "TabSheet1", .rect = {10, 130, 60, 20}, .text = "<< Меню", .onClick = &Category::Click},
    {.kind = Kind::Memo,   .name = "Memo1",   .parent = "TabSheet1", .rect = {100, 10, 200, 100}},
    {.kind = Kind::Button, .name = "Button2", .parent = "TabSheet1", .rect = {120, 30, 60, 20}, .text = "Приготовление", .onClick = &Category::Click},
    {.kind = Kind::Button, .name = "Button3", .parent = "TabSheet1", .rect = {10, 160, 60, 20}, .text = "<< Меню"},
    {.kind = Kind::Edit,   .name = "Edit5",   .parent = "TabSheet1", .rect = {10, 190, 60, 20}, .text = "0", .onMouseMove = &Category::Move},
    {.kind = Kind::Label,  .name = "Label1",  .parent = "TabSheet1", .rect = {80, 10, 60, 20}, .text = "Цена за 1 кг", .visible = false},
    {.kind = Kind::TabSheet, .name = "TabSheet2", .parent = "PageControl1", .text = "Вторая"},
    {.kind = Kind::Edit,   .name = "Edit4",   .parent = "TabSheet2", .rect = {10, 10, 60, 20}, .text = "0"},
    // clang-format on
};

Category::Category(std::span<const Ctl> rows) : TForm(this, Window, rows) {}

// A page that passes all checks against Rows, from which the faulty ones are made. It gives no
// read order, so its one price, Edit1, is read as the terms name it.
DishPage firstPage() {
    return {.sheet = "TabSheet1",
            .calculate = "BitBtn1",
            .back = "Button1",
            .preparation = "Memo1",
            .preparationButton = "Button2",
            .hintField = "Edit1",
            .hint = "Label1",
            .formula = {.terms = {{"Edit1", 2.0L}}, .portions = "Edit2", .budget = "Edit3"}};
}

// The first page with one fault, by what the fault is.
DishPage pageWith(const QString& fault) {
    // Each branch spoils one thing in a valid page, so a refusal can be put down to that fault
    // alone. The first one needs two changes: a second term on Edit2, and a read order that lists
    // only Edit1.
    DishPage page = firstPage();
    if (fault == "a term it does not read")
        page.formula.terms.push_back({"Edit2", 1.0L}), page.formula.readOrder = {"Edit1"};
    else if (fault == "a read field that is missing")
        page.formula.readOrder = {"Edit1", "Edit9"};
    else if (fault == "a read order that is the terms' own")
        page.formula.readOrder = {"Edit1"};
    else if (fault == "the budget of another page")
        page.formula.budget = "Edit4";
    else if (fault == "portions that are no edit box")
        page.formula.portions = "Label1";
    else if (fault == "a push button to calculate")
        page.calculate = "Button1";
    else if (fault == "a back button without a click handler")
        page.back = "Button3";
    else if (fault == "a hint field without a pointer-move handler")
        page.hintField = "Edit2";
    else if (fault == "a hint field without a focus handler")
        page.hintField = "Edit5";
    else if (fault == "a text hiding itself without its handler")
        page.background = PageBackground::TextHidesItself;
    else if (fault == "another page's sheet")
        page.sheet = "TabSheet2";
    // A name without a branch above leaves the page valid. The empty name of the good row relies
    // on this, and so does the missing Escape handler, which rowsWith() brings about instead.
    return page;
}

// The rows, with the one fault that lies in them rather than in the page.
std::vector<Ctl> rowsWith(const QString& fault) {
    // The fault goes into a copy, since Rows is shared by the other tests. Position 1 is
    // TabSheet1, so a row put in before it would move the fault to another control.
    std::vector<Ctl> rows(std::begin(Rows), std::end(Rows));
    if (fault == "a sheet without an Escape handler")
        rows.at(1).onEscape = {};
    return rows;
}

} // namespace

class DishPagesTest : public QObject {
    Q_OBJECT

    std::optional<test::Recorder> recorder;

  private slots:
    void init() { recorder.emplace(); }
    void cleanup() { recorder.reset(); }

    // The fault's name is both the title of the data row and the key that pageWith() and
    // rowsWith() compare with. A name spelled differently there would match nothing, the page
    // would stay valid, and the row would fail because nothing is thrown.
    void pagesAreCheckedAgainstTheScreen_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("refused");
        QTest::newRow("none") << "" << false;
        for (const char* fault :
             {"a term it does not read", "a read field that is missing",
              "a read order that is the terms' own", "the budget of another page",
              "portions that are no edit box", "a push button to calculate",
              "a back button without a click handler", "a hint field without a pointer-move handler",
              "a hint field without a focus handler", "a sheet without an Escape handler",
              "a text hiding itself without its handler", "another page's sheet"})
            QTest::newRow(fault) << fault << true;
    }
    void pagesAreCheckedAgainstTheScreen() {
        QFETCH(QString, fault);
        QFETCH(bool, refused);
        // The screen is given only a span, so the vector is a named local declared before it and
        // outlives it.
        const std::vector<Ctl> rows = rowsWith(fault);
        const Category screen(rows);
        const DishPage pages[] = {pageWith(fault)};
        // One body serves both outcomes, so the exception is turned into a flag. Only LayoutError
        // counts as a refusal; another exception is not caught here.
        bool thrown = false;
        try {
            preparePages(screen, pages);
        } catch (const LayoutError&) {
            thrown = true;
        }
        // After a refusal the description must still be empty: preparePages() may not have marked
        // Edit1 before it throws.
        QCOMPARE(thrown, refused);
        // A page that passes carries its hint to its price fields.
        QCOMPARE(screen.ctl<TEdit>("Edit1")->accessibleDescription(),
                 refused ? QString() : QStringLiteral("Цена за 1 кг"));
    }

    void twoPagesOnOneSheetAreRefused() {
        const Category screen(Rows);
        // Either page would pass alone. Together they claim TabSheet1 twice, and a control on that
        // sheet would have two pages to belong to.
        const DishPage pages[] = {firstPage(), firstPage()};
        QVERIFY_THROWS_EXCEPTION(LayoutError, preparePages(screen, pages));
    }

    // A control finds its page by its own sheet, wherever the page stands among the rows.
    void aControlFindsThePageOfItsSheet_data() {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("in tab order") << false;
        QTest::newRow("reversed") << true;
    }
    void aControlFindsThePageOfItsSheet() {
        QFETCH(bool, reversed);
        const Category screen(Rows);
        // Only the sheet is changed, so the second page still names controls of the first sheet.
        // preparePages() would refuse it, but it is not called here: the search has to go by the
        // sheet alone.
        DishPage second = firstPage();
        second.sheet = "TabSheet2";
        const DishPage inOrder[] = {firstPage(), second};
        const DishPage backwards[] = {second, firstPage()};
        const std::span<const DishPage> pages = reversed ? backwards : inOrder;
        // A sheet counts as lying on itself, so TabSheet1 is looked up along with two controls
        // placed on it.
        for (const char* control : {"BitBtn1", "Memo1", "TabSheet1"})
            QCOMPARE(pageOf(pages, screen.find(control)).sheet, "TabSheet1");
        for (const char* control : {"Edit4", "TabSheet2"})
            QCOMPARE(pageOf(pages, screen.find(control)).sheet, "TabSheet2");
        // The page control holds both sheets and lies on neither, so no page answers for it and
        // the search must throw instead of giving some default.
        QVERIFY_THROWS_EXCEPTION(LayoutError, pageOf(pages, screen.find("PageControl1")));
    }
};

VK_TEST_MAIN(DishPagesTest)
#include "test_dish_pages.moc"
