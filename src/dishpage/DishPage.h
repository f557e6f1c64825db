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

// The screen's handlers of one page's five events.
template <class Screen> struct DishPageHandlers {
    void (Screen::*calculateClick)();
    void (Screen::*backClick)();
    void (Screen::*preparationClick)();
    void (Screen::*backgroundMove)(); // over the sheet, or over the text when it hides itself
    void (Screen::*hintFieldMove)();
};

// A page and the handlers its screen gives it.
template <class Screen> struct DishPageRow {
    DishPage page;
    DishPageHandlers<Screen> on;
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

// Gives each price field of a page the page's hint as its description for screen readers.
void describePriceFields(const DishPage& page, const TForm& screen);

// Binds each page's controls to the screen's handlers.
template <class Screen> void bindPages(Screen& screen, std::span<const DishPageRow<Screen>> rows) {
    for (const DishPageRow<Screen>& row : rows) {
        const DishPage& page = row.page;
        describePriceFields(page, screen);
        const auto bound = [&screen](void (Screen::*handler)()) {
            return [&screen, handler] { (screen.*handler)(); };
        };
        screen.template ctl<TBitBtn>(page.calculate)->OnClick = bound(row.on.calculateClick);
        screen.template ctl<TButton>(page.back)->OnClick = bound(row.on.backClick);
        screen.template ctl<TButton>(page.preparationButton)->OnClick = bound(row.on.preparationClick);
        TControl* background = page.background == PageBackground::HidesPreparation
                                   ? static_cast<TControl*>(screen.template ctl<TTabSheet>(page.sheet))
                                   : screen.template ctl<TMemo>(page.preparation);
        background->OnMouseMove = bound(row.on.backgroundMove);
        screen.template ctl<TEdit>(page.hintField)->OnMouseMove = bound(row.on.hintFieldMove);
    }
}

} // namespace vk
