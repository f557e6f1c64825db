// The second courses screen: four dish pages, each a cost calculator.
#pragma once

#include "dishpage/DishPage.h"
#include "widgets/Form.h"
#include "widgets/ScreenHandle.h"

#include <array>

namespace vk {

// The second courses screen: four dish pages, each a small cost calculator.
class TForm3 : public TForm {
  public:
    TForm3();

    // The controls of the four pages are all members of this one class, so a name can be used only
    // once across the whole screen. A new control needs a number that is free on every page, not
    // just on its own.
    CONTROL(TPageControl, PageControl1);

    // Page 1, "Баранина, тушенная с помидорами".
    CONTROL(TTabSheet, TabSheet1);
    // Label numbers don't tell the page: this one holds 1 to 13 plus 82 and 84, while 53 and 83
    // sit on page 2 beside 14 to 30. Go by the page headings here when looking for a label.
    CONTROL(TLabel, Label13);
    CONTROL(TLabel, Label1);
    CONTROL(TImage, Image1);
    CONTROL(TLabel, Label2);
    CONTROL(TLabel, Label3);
    // Edit numbers run on without gaps from page to page: 1 to 5 here, then 6 to 13, 14 to 20 and
    // 21 to 32. The lowest number of each page is the one passed as the hint field below.
    CONTROL(TEdit, Edit1);
    CONTROL(TLabel, Label4);
    CONTROL(TLabel, Label5);
    CONTROL(TEdit, Edit2);
    CONTROL(TLabel, Label6);
    CONTROL(TLabel, Label7);
    CONTROL(TEdit, Edit3);
    CONTROL(TLabel, Label8);
    CONTROL(TLabel, Label9);
    CONTROL(TLabel, Label10);
    CONTROL(TLabel, Label82);
    CONTROL(TLabel, Label11);
    CONTROL(TLabel, Label12);
    CONTROL(TLabel, Label84);
    CONTROL(TMemo, Memo1);
    CONTROL(TEdit, Edit4);
    CONTROL(TEdit, Edit5);
    CONTROL(TBitBtn, BitBtn1);
    CONTROL(TButton, Button1);
    // Preparation buttons count down from 8 while back buttons count up from 1, so the two numbers
    // on a page add up to 9: 1 and 8 here, 4 and 5 on the last page.
    CONTROL(TButton, Button8);

    // Page 2, "Ленивые голубцы".
    CONTROL(TTabSheet, TabSheet2);
    CONTROL(TLabel, Label53);
    CONTROL(TLabel, Label14);
    CONTROL(TImage, Image2);
    CONTROL(TLabel, Label15);
    CONTROL(TLabel, Label16);
    CONTROL(TEdit, Edit6);
    CONTROL(TLabel, Label17);
    CONTROL(TLabel, Label18);
    CONTROL(TEdit, Edit7);
    CONTROL(TLabel, Label19);
    CONTROL(TLabel, Label20);
    CONTROL(TEdit, Edit8);
    CONTROL(TLabel, Label21);
    CONTROL(TLabel, Label22);
    CONTROL(TEdit, Edit9);
    CONTROL(TLabel, Label23);
    CONTROL(TLabel, Label24);
    CONTROL(TEdit, Edit10);
    CONTROL(TLabel, Label25);
    CONTROL(TLabel, Label26);
    CONTROL(TEdit, Edit11);
    CONTROL(TLabel, Label27);
    CONTROL(TLabel, Label28);
    CONTROL(TLabel, Label29);
    CONTROL(TLabel, Label30);
    CONTROL(TLabel, Label83);
    CONTROL(TMemo, Memo2);
    CONTROL(TEdit, Edit12);
    CONTROL(TEdit, Edit13);
    CONTROL(TBitBtn, BitBtn2);
    CONTROL(TButton, Button2);
    CONTROL(TButton, Button7);

    // Page 3, "Рататуй".
    CONTROL(TTabSheet, TabSheet3);
    CONTROL(TLabel, Label31);
    CONTROL(TImage, Image3);
    CONTROL(TLabel, Label52);
    CONTROL(TLabel, Label32);
    CONTROL(TLabel, Label33);
    CONTROL(TEdit, Edit14);
    CONTROL(TLabel, Label34);
    CONTROL(TLabel, Label35);
    CONTROL(TEdit, Edit15);
    CONTROL(TLabel, Label36);
    CONTROL(TLabel, Label37);
    CONTROL(TEdit, Edit16);
    CONTROL(TLabel, Label38);
    CONTROL(TLabel, Label39);
    CONTROL(TEdit, Edit17);
    CONTROL(TLabel, Label40);
    CONTROL(TLabel, Label41);
    CONTROL(TLabel, Label42);
    CONTROL(TLabel, Label43);
    CONTROL(TLabel, Label44);
    CONTROL(TLabel, Label45);
    CONTROL(TLabel, Label46);
    CONTROL(TLabel, Label47);
    CONTROL(TEdit, Edit18);
    CONTROL(TLabel, Label48);
    CONTROL(TLabel, Label49);
    CONTROL(TLabel, Label50);
    CONTROL(TLabel, Label51);
    CONTROL(TLabel, Label54);
    CONTROL(TLabel, Label55);
    CONTROL(TLabel, Label85);
    CONTROL(TMemo, Memo3);
    CONTROL(TEdit, Edit19);
    CONTROL(TEdit, Edit20);
    CONTROL(TButton, Button3);
    CONTROL(TBitBtn, BitBtn3);
    CONTROL(TButton, Button6);

    // Page 4, "Лазанья".
    CONTROL(TTabSheet, TabSheet4);
    CONTROL(TLabel, Label56);
    CONTROL(TLabel, Label79);
    // The image number can't be worked out from the page number: page 4 has Image5, and the class
    // has no Image4.
    CONTROL(TImage, Image5);
    CONTROL(TLabel, Label57);
    CONTROL(TLabel, Label58);
    CONTROL(TEdit, Edit21);
    CONTROL(TLabel, Label59);
    CONTROL(TLabel, Label60);
    CONTROL(TEdit, Edit22);
    CONTROL(TLabel, Label61);
    CONTROL(TLabel, Label62);
    CONTROL(TEdit, Edit23);
    CONTROL(TLabel, Label63);
    CONTROL(TLabel, Label64);
    CONTROL(TEdit, Edit24);
    CONTROL(TLabel, Label65);
    CONTROL(TLabel, Label66);
    CONTROL(TEdit, Edit25);
    CONTROL(TLabel, Label67);
    CONTROL(TLabel, Label68);
    CONTROL(TEdit, Edit26);
    CONTROL(TLabel, Label69);
    CONTROL(TLabel, Label70);
    CONTROL(TEdit, Edit27);
    CONTROL(TLabel, Label71);
    CONTROL(TLabel, Label72);
    CONTROL(TEdit, Edit28);
    CONTROL(TLabel, Label73);
    CONTROL(TLabel, Label74);
    CONTROL(TEdit, Edit29);
    CONTROL(TLabel, Label75);
    CONTROL(TLabel, Label76);
    CONTROL(TEdit, Edit30);
    CONTROL(TLabel, Label77);
    CONTROL(TLabel, Label78);
    CONTROL(TLabel, Label80);
    CONTROL(TLabel, Label81);
    CONTROL(TLabel, Label86);
    CONTROL(TMemo, Memo4);
    CONTROL(TEdit, Edit31);
    CONTROL(TEdit, Edit32);
    CONTROL(TButton, Button4);
    CONTROL(TBitBtn, BitBtn4);
    CONTROL(TButton, Button5);

    // The four dish pages, in the order of their tabs; the bill reads their budget fields.
    static const std::array<DishPage, 4> Pages;

    // The pages' handlers, a page a line: calculate, back, preparation, background, hint field.
    DISH_PAGE_HANDLERS(BitBtn1, Button1, Button8, TabSheet1, Edit1);
    DISH_PAGE_HANDLERS(BitBtn2, Button2, Button7, TabSheet2, Edit6);
    // Back and preparation are both plain TButton members, so their types don't show it if the two
    // are swapped; only their position in the list tells them apart.
    DISH_PAGE_HANDLERS(BitBtn3, Button3, Button6, TabSheet3, Edit14);
    // Here Button4 goes back and Button5 is for the preparation. The fourth page of TForm4 has the
    // two the other way round, so a line carried from one screen to the other needs its buttons
    // checked.
    DISH_PAGE_HANDLERS(BitBtn4, Button4, Button5, TabSheet4, Edit21);

  private:
    // Private, so only code inside the class, such as the page handlers, can call it.
    void backToMenu();
};

// Only a declaration: code that includes this header shares one handle. The order in which globals
// of different source files are initialised is not fixed, so don't use it from another file's
// global initialiser.
extern ScreenHandle<TForm3> Form3;

} // namespace vk
