#pragma once

namespace vk {

struct DishFormula;
class TForm;
class TMemo;
class TButton;
class TLabel;

// Runs a formula on a screen's edit boxes; the budget field is written only at the very end.
void calculate(const DishFormula& formula, const TForm& screen);

// The page events that every dish page binds to its own controls.

// Back: show the menu screen, then hide the category screen.
void goBack(TForm& menu, TForm& categoryScreen);
// Show preparation: the text appears, its button goes.
void showPreparation(TMemo* text, TButton* button);
// Pointer over the bare page: the text goes, its button comes back, the hint goes.
void pageBackgroundMove(TMemo* text, TButton* button, TLabel* hint);
// Pointer over the page's designated price field: the hint appears.
void showHint(TLabel* hint);

} // namespace vk
