/*
 * Describes each dish page as one table row and runs the same checks on whichever row it is given.
 * The checks find controls by the row's names on the running screens, type, click and move the
 * pointer, then compare texts and hidden states, so the screens must already exist. The table's
 * order is a rule: four rows to a screen, screens 2 to 5 in turn, pages 1 to 4 within each,
 * because rows are picked by arithmetic. Pointer moves matter as much as clicks, so a page is
 * opened and scrolled into view before the pointer goes to it.
 */
#include "support/DishPages.h"

#include "support/Screens.h"
#include "support/TestEnv.h"

#include "core/DecimalSeparator.h"

#include <QScrollArea>
#include <QTest>

namespace vk::test {

namespace {

// Both ends are included: 16 and 20 give the five names Edit16 to Edit20. A last below the first
// gives an empty list.
QStringList editsFrom(int first, int last) {
    QStringList names;
    for (int k = first; k <= last; ++k)
        names << QStringLiteral("Edit%1").arg(k);
    return names;
}

// clang-format off
const DishPage Pages[] = {
    // The first courses.
    {.fields = editsFrom(1, 6),   .calculate = "BitBtn1", .budget = "Edit7",  .hint = "Label74", .memo = "Memo2", .preparationButton = "Button7", .bare = {300, 500}, .screen = 2, .page = 1, .back = "Button2", .hintField = "Edit1",  .photo = "Image2"},
    {.fields = editsFrom(8, 14),  .calculate = "BitBtn2", .budget = "Edit15", .hint = "Label75", .memo = "Memo1", .preparationButton = "Button6", .bare = {100, 520}, .screen = 2, .page = 2, .back = "Button3", .hintField = "Edit8",  .photo = "Image1"},
    {.fields = editsFrom(16, 20), .calculate = "BitBtn3", .budget = "Edit21", .hint = "Label76", .memo = "Memo3", .preparationButton = "Button5", .bare = {100, 450}, .screen = 2, .page = 3, .back = "Button4", .hintField = "Edit16", .photo = "Image4", .memoAtStart = false},
    {.fields = editsFrom(22, 32), .calculate = "BitBtn4", .budget = "Edit33", .hint = "Label77", .memo = "Memo4", .preparationButton = "Button8", .bare = {100, 520}, .screen = 2, .page = 4, .back = "Button1", .hintField = "Edit22", .photo = "Image6"},
    // The second courses.
    {.fields = editsFrom(1, 4),   .calculate = "BitBtn1", .budget = "Edit5",  .hint = "Label84", .memo = "Memo1", .preparationButton = "Button8", .bare = {300, 480}, .screen = 3, .page = 1, .back = "Button1", .hintField = "Edit1",  .photo = "Image1"},
    {.fields = editsFrom(6, 12),  .calculate = "BitBtn2", .budget = "Edit13", .hint = "Label83", .memo = "Memo2", .preparationButton = "Button7", .bare = {100, 480}, .screen = 3, .page = 2, .back = "Button2", .hintField = "Edit6",  .photo = "Image2"},
    {.fields = editsFrom(14, 19), .calculate = "BitBtn3", .budget = "Edit20", .hint = "Label85", .memo = "Memo3", .preparationButton = "Button6", .bare = {250, 465}, .screen = 3, .page = 3, .back = "Button3", .hintField = "Edit14", .photo = "Image3"},
    {.fields = editsFrom(21, 31), .calculate = "BitBtn4", .budget = "Edit32", .hint = "Label86", .memo = "Memo4", .preparationButton = "Button5", .bare = {100, 480}, .screen = 3, .page = 4, .back = "Button4", .hintField = "Edit21", .photo = "Image5", .memoAtStart = false},
    // The salads: every preparation text hidden at start.
    {.fields = editsFrom(1, 6),   .calculate = "BitBtn1", .budget = "Edit7",  .hint = "Label16", .memo = "Memo1", .preparationButton = "Button8", .bare = {560, 500}, .screen = 4, .page = 1, .back = "Button1", .hintField = "Edit1",  .photo = "Image1", .memoAtStart = false},
    {.fields = editsFrom(14, 19), .calculate = "BitBtn2", .budget = "Edit20", .hint = "Label61", .memo = "Memo2", .preparationButton = "Button7", .bare = {560, 500}, .screen = 4, .page = 2, .back = "Button2", .hintField = "Edit14", .photo = "Image2", .memoAtStart = false},
    {.fields = editsFrom(8, 12),  .calculate = "BitBtn3", .budget = "Edit13", .hint = "Label62", .memo = "Memo3", .preparationButton = "Button6", .bare = {560, 500}, .screen = 4, .page = 3, .back = "Button3", .hintField = "Edit8",  .photo = "Image3", .memoAtStart = false},
    {.fields = editsFrom(21, 25), .calculate = "BitBtn4", .budget = "Edit26", .hint = "Label63", .memo = "Memo4", .preparationButton = "Button4", .bare = {560, 500}, .screen = 4, .page = 4, .back = "Button5", .hintField = "Edit21", .photo = "Image4", .memoAtStart = false},
    // The desserts: page 2's hint shows from the start; page 4's hint is on its second field, and
    // its text hides itself.
    {.fields = editsFrom(1, 13),  .calculate = "BitBtn1", .budget = "Edit14", .hint = "Label94", .memo = "Memo1", .preparationButton = "Button1", .bare = {600, 500}, .screen = 5, .page = 1, .back = "Button2", .hintField = "Edit1",  .photo = "Image1"},
    {.fields = editsFrom(15, 23), .calculate = "BitBtn2", .budget = "Edit24", .hint = "Label93", .memo = "Memo2", .preparationButton = "Button3", .bare = {600, 500}, .screen = 5, .page = 2, .back = "Button4", .hintField = "Edit15", .photo = "Image2", .hintAtStart = true},
    {.fields = editsFrom(25, 34), .calculate = "BitBtn3", .budget = "Edit35", .hint = "Label92", .memo = "Memo3", .preparationButton = "Button6", .bare = {600, 500}, .screen = 5, .page = 3, .back = "Button5", .hintField = "Edit25", .photo = "Image3"},
    {.fields = editsFrom(36, 42), .calculate = "BitBtn4", .budget = "Edit43", .hint = "Label91", .memo = "Memo4", .preparationButton = "Button9", .bare = {600, 500}, .screen = 5, .page = 4, .back = "Button7", .hintField = "Edit37", .photo = "Image4", .textHidesItself = true},
};
// clang-format on

TForm* screenOf(const DishPage& dish) {
    // Null for a number that has no screen, and the helpers below use the result unchecked, so a
    // row must name a real one.
    return screenNumbered(dish.screen);
}

template <class T> T* named(const DishPage& dish, const char* name) {
    return screenOf(dish)->ctl<T>(name);
}

// k is an index into the row's fields, not the number in the control's name; the last index is the
// portions field. The UTF-8 temporary lives until the call has returned, so its pointer is good
// for the lookup.
TEdit* field(const DishPage& dish, int k) {
    return named<TEdit>(dish, dish.fields[k].toUtf8().constData());
}

TTabSheet* sheet(const DishPage& dish) {
    return sheetOf(screenOf(dish), dish.page);
}

// Sets the page on the control directly, so no tab is clicked and the pointer stays where it was.
void open(const DishPage& dish) {
    screenOf(dish)->ctl<TPageControl>("PageControl1")->setActivePage(sheet(dish));
}

// Scrolls the screen until the point of the control is in view, then moves the pointer there.
void reach(QWidget* control, QPoint at = QPoint(-1, -1)) {
    // The control must stand in a TForm window, as the cast result is used unchecked.
    auto* screen = dynamic_cast<TForm*>(control->window());
    const QPoint point = at == QPoint(-1, -1) ? control->rect().center() : at;
    // ensureVisible counts in the coordinates of the scrolled contents, hence the mapping to the
    // client widget; the two tens are the margin kept around the point.
    const QPoint inClient = control->mapTo(screen->client(), point);
    screen->scrollArea()->ensureVisible(inClient.x(), inClient.y(), 10, 10);
    // Takes the point in the control's own coordinates, which scrolling does not change; the
    // global position is worked out only after the scroll.
    pointTo(control, point);
}

} // namespace

std::span<const DishPage> allDishPages() {
    return Pages;
}

std::span<const DishPage> dishPagesOf(int screen) {
    // Screen 2 starts at row 0, screen 3 at row 4 and screen 5 at row 12. A number outside 2 to 5
    // would reach beyond the table.
    return std::span<const DishPage>(Pages).subspan(static_cast<std::size_t>(screen - 2) * 4, 4);
}

TTabSheet* sheetOf(const TForm* screen, int page) {
    return screen->ctl<TTabSheet>(QByteArray("TabSheet" + QByteArray::number(page)).constData());
}

QStringList allPrices(const DishPage& dish, const QString& price, const QString& portions) {
    // The last field is the portions, so a page of six fields gets five prices and then the
    // portions. The list of fields must not be empty.
    QStringList texts(dish.fields.size() - 1, price);
    texts << portions;
    return texts;
}

// Pages count from 1 and tab indices from 0. Of the row only the fields and the calculate button
// are used, so a partly filled DishPage will do.
void calculateOn(const TForm* screen, int page, const DishPage& dish, const QStringList& texts) {
    screen->ctl<TPageControl>("PageControl1")->setCurrentIndex(page - 1);
    type(screen, dish.fields, texts);
    click(screen->ctl<TBitBtn>(dish.calculate));
}

void checkBudgetOnBothSeparators(const TForm* screen, int page, const DishPage& dish,
                                 const QStringList& texts, const QString& budget) {
    // The comma round leaves the texts as written; the second replaces each comma by a point. The
    // point is still the separator when both rounds have passed.
    for (const char separator : {',', '.'}) {
        setDecimalSeparator(separator);
        // Copied anew in each round, so that the replacement starts from the commas again.
        QStringList typed = texts;
        for (QString& text : typed)
            text.replace(QLatin1Char(','), QLatin1Char(separator));
        // Made anew for each round, before the calculation, so it holds that round's errors alone.
        Recorder recorder;
        calculateOn(screen, page, dish, typed);
        QCOMPARE(recorder.errors(), QStringList());
        QCOMPARE(screen->ctl<TEdit>(dish.budget)->Text(),
                 QString(budget).replace(QLatin1Char(','), QLatin1Char(separator)));
    }
}

void checkBadFieldIsNamedAndBudgetKept(const DishPage& dish, int bad, const QString& text) {
    // Set explicitly, so that whether a text is a number does not depend on the separator an
    // earlier check left.
    setDecimalSeparator(',');
    QStringList texts = allPrices(dish, "1", "1");
    // The fields after the bad one are bad as well, which shows that reading stops at the first:
    // with six fields and bad 2 the texts are 1, 1, the given text, x, x, x. A page reading in
    // another order would name x instead.
    for (qsizetype k = bad; k < texts.size(); ++k)
        texts[k] = QStringLiteral("x");
    texts[bad] = text;
    QStringList others;
    // Gives all four budgets of the screen, this page's included, a text of their own, so that a
    // write to any of them shows.
    for (const DishPage& other : dishPagesOf(dish.screen)) {
        named<TEdit>(other, other.budget)->setText(QStringLiteral("прежний %1").arg(other.page));
        others << QStringLiteral("прежний %1").arg(other.page);
    }
    Recorder recorder;
    calculateOn(screenOf(dish), dish.page, dish, texts);
    // Comparing the whole list also fails on a second error.
    QCOMPARE(recorder.errors(), QStringList{"'" + text + "' is not a valid floating point value."});
    for (qsizetype k = 0; k < texts.size(); ++k)
        QCOMPARE(field(dish, int(k))->Text(), texts[k]);
    QStringList after;
    for (const DishPage& other : dishPagesOf(dish.screen))
        after << named<TEdit>(other, other.budget)->Text();
    QCOMPARE(after, others);
}

void checkPreparationTextAndButtonSwap(const DishPage& dish) {
    open(dish);
    auto* memo = named<TMemo>(dish, dish.memo);
    auto* button = named<TButton>(dish, dish.preparationButton);
    // isHidden tells the control's own state, while isVisible would also depend on its parents
    // being shown.
    QCOMPARE(!memo->isHidden(), dish.memoAtStart);
    QVERIFY(!button->isHidden());
    if (dish.memoAtStart) // the button lies inside the text and is drawn above it
        QCOMPARE(topmostAt(sheet(dish), button->geometry().center()), QString(dish.preparationButton));

    // The second round shows that the swap back leaves the page ready to do it all again.
    for (int round = 0; round < 2; ++round) {
        reach(button);
        click(button);
        QVERIFY(!memo->isHidden());
        QVERIFY(button->isHidden());
        // Each branch first goes where the text must stay, then where it must vanish; the checks
        // after the branches expect the same end state from both.
        if (dish.textHidesItself) {
            reach(sheet(dish), dish.bare); // the bare page leaves the text
            QVERIFY(!memo->isHidden());
            reach(memo, {40, 20});
        } else {
            reach(memo); // the text itself is no bare page
            QVERIFY(!memo->isHidden());
            reach(sheet(dish), dish.bare);
        }
        QVERIFY(memo->isHidden());
        QVERIFY(!button->isHidden());
    }
}

void checkBackButton(const DishPage& dish) {
    TForm* screen = screenOf(dish);
    open(dish);
    // A mark to find again: it would be lost if the screen were created anew or its fields cleared
    // on return.
    field(dish, 0)->setText(QStringLiteral("123"));
    click(named<TButton>(dish, dish.back));
    QVERIFY(screenNamed(QStringLiteral("Form9"))->isVisible());
    QVERIFY(!screen->isVisible());
    QVERIFY(showAndWait(screen));
    QCOMPARE(screen->ctl<TPageControl>("PageControl1")->ActivePage(), sheet(dish));
    QCOMPARE(field(dish, 0)->Text(), QStringLiteral("123"));
}

void checkHint(const DishPage& dish) {
    TForm* screen = screenOf(dish);
    open(dish);
    auto* hint = named<TLabel>(dish, dish.hint);
    QCOMPARE(!hint->isHidden(), dish.hintAtStart);
    // A hint shown from the start is first sent away over the bare page, so that the steps below
    // begin with it hidden on every page.
    if (dish.hintAtStart) {
        reach(sheet(dish), dish.bare);
        QVERIFY(hint->isHidden());
    }
    // The last price field, or the first where that is the hint's own.
    const auto prices = int(dish.fields.size()) - 1;
    // With the fields Edit36 to Edit42 there are six prices, so the index is 5, Edit41, while the
    // hint belongs to Edit37.
    const int other = dish.fields[prices - 1] == dish.hintField ? 0 : prices - 1;
    reach(field(dish, other));
    QVERIFY(hint->isHidden());
    reach(named<TEdit>(dish, dish.hintField));
    QVERIFY(!hint->isHidden());
    // The name is passed as the failure message, to tell which of the four controls lost the hint.
    for (const char* over : {dish.photo, dish.calculate, dish.budget, dish.back}) {
        reach(screen->find(over));
        QVERIFY2(!hint->isHidden(), over);
    }
    // The same field that did not bring the hint up must not take it away either.
    reach(field(dish, other));
    QVERIFY(!hint->isHidden());

    // Another page's bare background, and the screen hidden and shown again, leave it.
    const DishPage& next = dishPagesOf(dish.screen)[static_cast<std::size_t>(dish.page % 4)];
    // The page number modulo 4 is the index of the following page: page 1 gives index 1, which is
    // page 2, and page 4 gives index 0, which is page 1.
    open(next);
    reach(sheet(next), next.bare);
    screen->Hide();
    QVERIFY(showAndWait(screen));
    // The page has to be current again for the last pointer move to land on its sheet.
    open(dish);
    QVERIFY(!hint->isHidden());

    reach(sheet(dish), dish.bare);
    // Where the text hides itself the bare page does nothing, so there the hint must still be
    // showing.
    QCOMPARE(hint->isHidden(), !dish.textHidesItself);
}

} // namespace vk::test
