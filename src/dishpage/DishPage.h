#pragma once

#include "core/DishFormula.h"
#include "widgets/Controls.h"
#include "widgets/Form.h"

#include <span>

namespace vk {

// What the pointer over a page's bare background does.
enum class PageBackground {
    // The preparation text goes, its button comes back, the hint goes.
    HidesPreparation,
    // Nothing: the text goes when the pointer moves over the text itself, and the hint stays.
    TextHidesItself,
};

// One dish page of a category screen: the layout names of its parts and its formula.
struct DishPage {
    const char* sheet;             // the page's tab sheet
    const char* calculate;         // "Рассчитать"
    const char* back;              // "<< Меню"
    const char* preparation;       // the memo with the preparation text
    const char* preparationButton; // "Приготовление"
    const char* hintField;         // the price field that shows the hint
    const char* hint;              // the hint label
    PageBackground background = PageBackground::HidesPreparation;
    DishFormula formula;
};

// The page events that every dish page binds to its own controls.

// Calculate: the page's formula on its fields; the budget field is written only at the very end.
void calculatePage(const DishPage& page, const TForm& screen);
// Back: show the menu screen, then hide the category screen.
void goBack(TForm& menu, TForm& categoryScreen);
// Show preparation: the text appears, its button goes.
void showPreparation(const DishPage& page, const TForm& screen);
// Pointer over the bare page (or over the text, where the text hides itself).
void pageBackgroundMove(const DishPage& page, const TForm& screen);
// Pointer over the page's designated price field: the hint appears.
void showHint(const DishPage& page, const TForm& screen);

// Declares and defines one dish page's handlers in its category screen's class, each named after
// the control whose layout row binds it: the clicks of the calculate, back and preparation buttons,
// and the pointer over the page's background (its sheet, or its text where the text hides itself)
// and over its hint field. The class has the static `Pages` and a `backToMenu()` of its own.
// clang-format off
#define DISH_PAGE_HANDLERS(Calculate, Back, PreparationButton, Background, HintField)                 \
    void Calculate##Click() { calculatePage(pageOf(Pages, Calculate), *this); }                        \
    void Back##Click() { backToMenu(); }                                                                \
    void PreparationButton##Click() { showPreparation(pageOf(Pages, PreparationButton), *this); }      \
    void Background##MouseMove() { pageBackgroundMove(pageOf(Pages, Background), *this); }             \
    void HintField##MouseMove() { showHint(pageOf(Pages, HintField), *this); }                         \
    static_assert(true, "a dish page's handlers")
// clang-format on

// The page a control belongs to: the page of its own tab sheet, or of the sheet it is. A handler
// finds its page through the control whose event it handles. Throws LayoutError for a control on
// no page.
const DishPage& pageOf(std::span<const DishPage> pages, const QWidget* control);

// Checks a category screen's pages against its controls, once the screen is built: every name
// a page or its formula gives is a control of the right kind on the page's own sheet, every field
// the formula adds is one it reads, and the page's events are bound (the keyboard's too: the focus
// on the hint field shows the hint, Escape on the page is the bare page's move). Throws LayoutError
// otherwise. Then describes each price field with its page's hint, for screen readers.
void preparePages(const TForm& screen, std::span<const DishPage> pages);

} // namespace vk
