/*
 * Carries out the events that dish pages share and checks the page tables against the built
 * screen. preparePages verifies all pages first and only then sets the texts for screen readers;
 * the event functions look their controls up by the same layout names each time they run. pageOf
 * leads from a control to its page through the tab sheet's object name. What is currently shown is
 * held by the visibility of the controls themselves, not by a variable here.
 */
#include "dishpage/DishPage.h"

#include "core/DecimalSeparator.h"
#include "widgets/Accessible.h"
#include "widgets/Navigation.h"

#include <algorithm>
#include <cstring>

namespace vk {

void calculatePage(const DishPage& page, const TForm& screen) {
    const DishFormula& formula = page.formula;
    // The whole result is worked out before the budget field is touched, so if budgetText throws,
    // the field keeps its old text.
    const std::string text = budgetText(
        formula, [&](const char* field) { return screen.ctl<TEdit>(field)->Text().toStdString(); },
        decimalSeparator());
    auto* budget = screen.ctl<TEdit>(formula.budget);
    budget->setText(QString::fromStdString(text));
    announce(screen.ctl<TButton>(page.calculate), spokenField(*budget));
}

void goBack(TForm& menu, TForm& categoryScreen) {
    showThenHide(menu, categoryScreen);
}

// Text and button trade places here, and pageBackgroundMove trades them back; change the two
// functions together.
void showPreparation(const DishPage& page, const TForm& screen) {
    screen.ctl<TMemo>(page.preparation)->show();
    screen.ctl<TButton>(page.preparationButton)->hide();
}

// Runs on pointer moves, so it must be harmless to repeat: hiding a hidden control or showing a
// shown one changes nothing.
void pageBackgroundMove(const DishPage& page, const TForm& screen) {
    screen.ctl<TMemo>(page.preparation)->hide();
    screen.ctl<TButton>(page.preparationButton)->show();
    if (page.background == PageBackground::HidesPreparation)
        screen.ctl<TLabel>(page.hint)->hide();
}

const DishPage& pageOf(std::span<const DishPage> pages, const QWidget* control) {
    // Only the direct parent is tried, so a control nested deeper, for instance in a panel on the
    // sheet, finds no page. The control must not be null.
    const QWidget* sheet = dynamic_cast<const TTabSheet*>(control) ? control : control->parentWidget();
    // The first page with the sheet's name wins, and the result refers into the caller's span;
    // preparePages relies on both.
    for (const DishPage& page : pages)
        if (sheet && sheet->objectName() == QLatin1StringView(page.sheet))
            return page;
    throw LayoutError("no dish page holds " + control->objectName().toStdString());
}

namespace {

// The page's control of that name and kind, on the page's own sheet.
template <class T> T* onPage(const TForm& screen, const DishPage& page, const char* name) {
    T* control = screen.ctl<T>(name);
    // Compares the direct parent, the same single step that pageOf takes, so a control accepted
    // here leads back to its own sheet.
    if (control->parentWidget() != screen.ctl<TTabSheet>(page.sheet))
        throw LayoutError(std::string("dish page ") + page.sheet +
                          " names a control of another page: " + name);
    return control;
}

void requireBound(const TNotifyEvent& event, const DishPage& page, const char* control, const char* what) {
    if (!event)
        throw LayoutError(std::string("dish page ") + page.sheet + ": no " + what + " handler on " + control);
}

void checkPage(const TForm& screen, const DishPage& page) {
    requireBound(onPage<TBitBtn>(screen, page, page.calculate)->OnClick, page, page.calculate, "click");
    requireBound(onPage<TButton>(screen, page, page.back)->OnClick, page, page.back, "click");
    requireBound(onPage<TButton>(screen, page, page.preparationButton)->OnClick, page, page.preparationButton,
                 "click");
    // The result is not needed; the call is made for its check of name, kind and sheet.
    onPage<TLabel>(screen, page, page.hint);
    TMemo* memo = onPage<TMemo>(screen, page, page.preparation);
    const bool sheetMoves = page.background == PageBackground::HidesPreparation;
    // The pointer-move handler must sit where the page's background mode expects it: on the sheet,
    // or on the memo when the text hides itself.
    requireBound(sheetMoves ? screen.ctl<TTabSheet>(page.sheet)->OnMouseMove : memo->OnMouseMove, page,
                 sheetMoves ? page.sheet : page.preparation, "pointer-move");
    const TEdit* hintField = onPage<TEdit>(screen, page, page.hintField);
    requireBound(hintField->OnMouseMove, page, page.hintField, "pointer-move");
    requireBound(hintField->OnEnter, page, page.hintField, "focus");
    requireBound(screen.ctl<TTabSheet>(page.sheet)->OnEscape, page, page.sheet, "Escape");

    const DishFormula& formula = page.formula;
    // Layout names are C strings, so they are compared by content; equal names may have different
    // addresses.
    const auto same = [](const char* a, const char* b) { return std::strcmp(a, b) == 0; };
    const std::vector<const char*> read = fieldsInReadOrder(formula);
    for (const char* field : read)
        onPage<TEdit>(screen, page, field);
    for (const Term& term : formula.terms)
        if (std::ranges::none_of(read, [&](const char* field) { return same(field, term.field); }))
            throw LayoutError(std::string("dish page ") + page.sheet +
                              " adds a field it does not read: " + term.field);
    // Clearing the read order in a copy yields the order that follows from the terms alone. An
    // explicit order equal to that one is refused as redundant.
    DishFormula byTerms = formula;
    byTerms.readOrder.clear();
    if (!formula.readOrder.empty() && std::ranges::equal(read, fieldsInReadOrder(byTerms), same))
        throw LayoutError(std::string("dish page ") + page.sheet +
                          " gives a read order that is its terms' own: leave it out");
    onPage<TEdit>(screen, page, formula.portions);
    onPage<TEdit>(screen, page, formula.budget);
}

} // namespace

namespace {

// The preparation text is named after its button and the dish its page's tab names.
void namePreparation(const DishPage& page, const TForm& screen) {
    const TTabSheet* sheet = screen.ctl<TTabSheet>(page.sheet);
    const QTabWidget* tabs = sheet->PageControl();
    auto* memo = screen.ctl<TMemo>(page.preparation);
    // The result reads as the button's caption, a colon and the tab's caption, each trimmed of the
    // blanks around it.
    memo->setAccessibleName(screen.ctl<TButton>(page.preparationButton)->Caption().trimmed() +
                            QStringLiteral(": ") + tabs->tabText(tabs->indexOf(sheet)).trimmed());
    nameScrollBars(memo, memo->accessibleName());
}

} // namespace

void preparePages(const TForm& screen, std::span<const DishPage> pages) {
    // Every page passes its checks before the second loop changes a control, so a LayoutError
    // thrown here leaves no accessible text set.
    for (const DishPage& page : pages) {
        checkPage(screen, page);
        // pageOf returns the first page on a sheet. For a second page on the same sheet it returns
        // the first one's address, and the comparison exposes the duplicate.
        if (&pageOf(pages, screen.ctl<TTabSheet>(page.sheet)) != &page)
            throw LayoutError(std::string("two dish pages on one sheet: ") + page.sheet);
    }
    for (const DishPage& page : pages) {
        // The hint label may be hidden on screen, but its caption still reaches the screen reader
        // as the description of each field the formula reads.
        const QString hint = screen.ctl<TLabel>(page.hint)->Caption().trimmed();
        for (const char* field : fieldsInReadOrder(page.formula))
            screen.ctl<TEdit>(field)->setAccessibleDescription(hint);
        namePreparation(page, screen);
    }
}

void showHint(const DishPage& page, const TForm& screen) {
    screen.ctl<TLabel>(page.hint)->show();
}

} // namespace vk
