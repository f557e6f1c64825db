#pragma once

#include "widgets/Form.h"

#include <QPoint>
#include <QStringList>

namespace vk::test {

// A dish page as its tests drive it, by the names of its controls: the price fields top to
// bottom, then the portions field; its calculate button and budget field; its hint label,
// preparation text and preparation button; a point of its bare background. A test fills in
// the parts it drives and keeps its expected values to itself.
struct DishPage {
    QStringList fields;
    const char* calculate = nullptr;
    const char* budget = nullptr;
    const char* hint = nullptr;
    const char* memo = nullptr;
    const char* preparation = nullptr;
    QPoint bare = {};
};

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

} // namespace vk::test
