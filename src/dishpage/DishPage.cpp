#include "dishpage/DishPage.h"

#include "core/DecimalSeparator.h"
#include "core/DishFormula.h"
#include "widgets/Controls.h"
#include "widgets/Form.h"
#include "widgets/Navigation.h"

namespace vk {

void calculate(const DishFormula& formula, const TForm& screen) {
    const std::string text = budgetText(
        formula, [&](const char* field) { return screen.ctl<TEdit>(field)->Text().toStdString(); },
        decimalSeparator());
    screen.ctl<TEdit>(formula.budget)->setText(QString::fromStdString(text));
}

void goBack(TForm& menu, TForm& categoryScreen) {
    showThenHide(menu, categoryScreen);
}

void showPreparation(TMemo* text, TButton* button) {
    text->show();
    button->hide();
}

void pageBackgroundMove(TMemo* text, TButton* button, TLabel* hint) {
    text->hide();
    button->show();
    hint->hide();
}

void showHint(TLabel* hint) {
    hint->show();
}

} // namespace vk
