#pragma once

#include "widgets/Form.h"

#include <QPoint>
#include <QStringList>

#include <span>

namespace vk::test {

// A dish page as its tests drive it, by the names of its controls: the price fields top to
// bottom (the order they are read in), then the portions field; its calculate button and budget
// field; its hint label, preparation text and preparation button; a point of its bare background;
// then where it stands and how it starts. A test of its own may fill in only the parts it drives.
struct DishPage {
    QStringList fields;
    const char* calculate = nullptr;
    const char* budget = nullptr;
    const char* hint = nullptr;
    const char* memo = nullptr;
    const char* preparationButton = nullptr;
    QPoint bare = {};
    int screen = 0; // the category screen's number, 2 to 5
    int page = 0;   // the tab, from 1
    const char* back = nullptr;
    const char* hintField = nullptr; // the price field the pointer shows the hint over
    const char* photo = nullptr;
    bool memoAtStart = true;      // the preparation text is shown before anyone touches the page
    bool hintAtStart = false;     // the hint label is shown before anyone touches the page
    bool textHidesItself = false; // the bare page does nothing; the pointer over the text hides it
};

// The sixteen dish pages, the first courses' four first; or the four of one category screen.
std::span<const DishPage> allDishPages();
std::span<const DishPage> dishPagesOf(int screen);

// The tab sheet of page `page` (from 1) of a category screen.
TTabSheet* sheetOf(const TForm* screen, int page);
// Every price field of a page at `price`, then the portions.
QStringList allPrices(const DishPage& dish, const QString& price, const QString& portions);

// Makes page `page` (from 1) of a category screen current, types the texts into its fields and
// presses its calculate button.
void calculateOn(const TForm* screen, int page, const DishPage& dish, const QStringList& texts);
// Runs a page with each decimal separator in turn: the texts and the expected budget are written
// with a comma, which becomes the separator. No error may be reported.
void checkBudgetOnBothSeparators(const TForm* screen, int page, const DishPage& dish,
                                 const QStringList& texts, const QString& budget);

// The rules every dish page keeps, checked on one page of the running screens (its category
// screen shown). Each fails the running test at the first rule broken.

// Calculating with the field at `bad` (an index into the page's fields) holding `text`, and every
// field before it a number: the one error names that text, the budget keeps its text, no field
// changes, nor any other page's budget.
void checkBadFieldIsNamedAndBudgetKept(const DishPage& dish, int bad, const QString& text);
// The preparation text and its button: as they start, the button above the text, the click that
// shows the text and hides the button, and the pointer move that swaps them back.
void checkPreparationTextAndButtonSwap(const DishPage& dish);
// The back button: the menu shown, the category screen hidden, and back again the same page with
// its texts.
void checkBackButton(const DishPage& dish);
// The hint: as it starts, not over another price field, shown over its own and kept over the
// page's other controls, another page's background and hiding the screen, gone over the bare page
// only (and nowhere where the text hides itself).
void checkHint(const DishPage& dish);

} // namespace vk::test
