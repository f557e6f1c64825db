// The hall selection screen: six halls to preview and to choose from.
#pragma once

#include "widgets/Form.h"
#include "widgets/ScreenHandle.h"

#include <QHash>

namespace vk {

// The hall selection screen: six small hall pictures, a preview of the hall under the pointer,
// and a click that chooses the hall for the bill.
class TForm8 : public TForm {
  public:
    TForm8();

    CONTROL(TImage, Image2); // the preview
    CONTROL(TImage, Image3);
    CONTROL(TImage, Image9);
    CONTROL(TImage, Image10);
    CONTROL(TImage, Image11);
    CONTROL(TImage, Image12);
    CONTROL(TImage, Image13);
    CONTROL(TButton, Button2);

    void FormShow();
    void Image3MouseMove();
    void Image9MouseMove();
    void Image10MouseMove();
    void Image11MouseMove();
    void Image12MouseMove();
    void Image13MouseMove();
    void Image3Click();
    void Image9Click();
    void Image10Click();
    void Image11Click();
    void Image12Click();
    void Image13Click();
    void Button2Click();

  private:
    // Loads the hall's picture file into the preview, on every pointer move. A file that keeps
    // failing for the same reason is reported once, not on each move.
    void previewHall(const TImage* thumbnail);
    // Writes the hall's picture path into the bill screen.
    void chooseHall(const TImage* thumbnail);

    // The failure last reported for each hall file, by path; cleared when the file loads and
    // whenever the screen is shown anew.
    QHash<QString, QString> reportedFailures_;
};

extern ScreenHandle<TForm8> Form8;

} // namespace vk
