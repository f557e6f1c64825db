#pragma once

#include "widgets/ErrorReporter.h"
#include "widgets/Form.h"

#include <QStringList>

namespace vk::test {

// Creates the nine screens as the program does, and destroys them again. While they exist, an
// error that no test records is printed as a warning instead of waiting in a message box.
class Screens {
  public:
    Screens();
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

  private:
    ErrorReporter::Sink previous_;
    bool keepSink_ = false;
};

// A dish page as its tests drive it: the price fields top to bottom, then the portions field;
// its calculate button; its budget field.
struct DishPage {
    QStringList fields;
    const char* calculate;
    const char* budget;
};

// Makes page `page` (from 1) of a category screen current, types the texts into its fields and
// presses its calculate button.
void calculateOn(const TForm* screen, int page, const DishPage& dish, const QStringList& texts);
// Runs a page with each decimal separator in turn: the texts and the expected budget are written
// with a comma, which becomes the separator. No error may be reported.
void checkBudgetOnBothSeparators(const TForm* screen, int page, const DishPage& dish,
                                 const QStringList& texts, const QString& budget);

// Types the texts into the named edit boxes of a screen.
void type(const TForm* screen, const QStringList& fields, const QStringList& texts);
// Clicks a control the way the user does: a left click in its middle.
void click(QWidget* control);
// Moves the pointer onto a point of a control (its middle by default) and lets events run.
void pointTo(QWidget* control, QPoint at = QPoint(-1, -1));
// Shows a screen and waits until it is on screen.
bool showAndWait(TForm* screen);
// The visible controls' names that lie under a point of a parent, topmost first.
QString topmostAt(QWidget* parent, QPoint at);

} // namespace vk::test
