#include "dishpage/DishPage.h"

#include "app/Navigation.h"
#include "widgets/Controls.h"

namespace vk {

void goBack(TForm* menu, TForm* categoryScreen) {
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
