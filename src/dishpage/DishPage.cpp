#include "dishpage/DishPage.h"

#include "core/DecimalSeparator.h"
#include "widgets/Navigation.h"

namespace vk {

void calculatePage(const DishPage& page, const TForm& screen) {
    const DishFormula& formula = page.formula;
    const std::string text = budgetText(
        formula, [&](const char* field) { return screen.ctl<TEdit>(field)->Text().toStdString(); },
        decimalSeparator());
    screen.ctl<TEdit>(formula.budget)->setText(QString::fromStdString(text));
}

void goBack(TForm& menu, TForm& categoryScreen) {
    showThenHide(menu, categoryScreen);
}

void showPreparation(const DishPage& page, const TForm& screen) {
    screen.ctl<TMemo>(page.preparation)->show();
    screen.ctl<TButton>(page.preparationButton)->hide();
}

void pageBackgroundMove(const DishPage& page, const TForm& screen) {
    screen.ctl<TMemo>(page.preparation)->hide();
    screen.ctl<TButton>(page.preparationButton)->show();
    if (page.background == PageBackground::HidesPreparation)
        screen.ctl<TLabel>(page.hint)->hide();
}

void preparePages(const TForm& screen, std::span<const DishPage> pages) {
    for (const DishPage& page : pages) {
        const QString hint = screen.ctl<TLabel>(page.hint)->Caption().trimmed();
        for (const char* field : page.formula.readOrder)
            screen.ctl<TEdit>(field)->setAccessibleDescription(hint);
    }
}

void showHint(const DishPage& page, const TForm& screen) {
    screen.ctl<TLabel>(page.hint)->show();
}

} // namespace vk
