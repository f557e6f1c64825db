// The menu screen: sixteen dishes under four categories, and the way to the bill.
#pragma once

#include "widgets/Form.h"
#include "widgets/ScreenHandle.h"

#include <array>
#include <utility>
#include <vector>

namespace vk {

// The menu screen: four category headers open panels of dish buttons; a dish button brings up
// its category screen on the dish's page while the menu stays behind it.
class TForm9 : public TForm {
  public:
    TForm9();

    CONTROL(TLabel, Label1);
    CONTROL(TImage, Image1);
    CONTROL(TImage, Image2);
    CONTROL(TBitBtn, BitBtn1);
    CONTROL(TBitBtn, BitBtn2);
    CONTROL(TBitBtn, BitBtn3);
    CONTROL(TBitBtn, BitBtn5);
    CONTROL(TBitBtn, BitBtn6);
    CONTROL(TButton, Button17);

    CONTROL(TPanel, Panel1);
    CONTROL(TButton, Button3);
    CONTROL(TButton, Button1);
    CONTROL(TButton, Button4);
    CONTROL(TButton, Button5);

    CONTROL(TPanel, Panel2);
    CONTROL(TButton, Button6);
    CONTROL(TButton, Button7);
    CONTROL(TButton, Button8);
    CONTROL(TButton, Button9);

    CONTROL(TPanel, Panel3);
    CONTROL(TButton, Button10);
    CONTROL(TButton, Button11);
    CONTROL(TButton, Button12);
    CONTROL(TButton, Button13);

    CONTROL(TPanel, Panel4);
    CONTROL(TButton, Button2);
    CONTROL(TButton, Button14);
    CONTROL(TButton, Button15);
    CONTROL(TButton, Button16);

    void FormShow();
    void BitBtn1MouseMove();
    void BitBtn2MouseMove();
    void BitBtn3MouseMove();
    void BitBtn5MouseMove();
    void BitBtn6MouseMove();
    void Image1MouseMove();
    void Panel1MouseMove();
    void PanelEscape();

    void Button3Click();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button2Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();

    void BitBtn6Click();
    void Button17Click();

    // The category screens (the current page of each) and the bill.
    std::vector<TForm*> screensAhead() const override;

  private:
    // Each category's panel of dishes with the header that opens it.
    std::array<std::pair<TPanel*, TBitBtn*>, 4> panelHeaders() const;
    // Shows a category screen in front of the menu with the named dish page current.
    void openDish(TForm& screen, TTabSheet* page);
};

extern ScreenHandle<TForm9> Form9;

} // namespace vk
