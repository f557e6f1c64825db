// The desserts screen: four dish pages, each a cost calculator.
#pragma once

#include "dishpage/DishPage.h"
#include "widgets/Form.h"
#include "widgets/ScreenHandle.h"

#include <array>

namespace vk {

// The desserts screen: four dish pages, each a small cost calculator. Its budget fields
// Edit14, Edit24, Edit35 and Edit43 are read by the bill screen.
class TForm5 : public TForm {
  public:
    TForm5();

    // Numbers run on across the form instead of restarting on each page, so an edit's number tells
    // its page: 1 to 14 on page 1, 15 to 24 on page 2, 25 to 35 on page 3, 36 to 43 on page 4.
    CONTROL(TPageControl, PageControl1);

    // Page 1, "Маффины \"Зебра\"".
    CONTROL(TTabSheet, TabSheet1);
    CONTROL(TImage, Image1);
    CONTROL(TLabel, Label1);
    CONTROL(TLabel, Label2);
    CONTROL(TLabel, Label3);
    CONTROL(TLabel, Label4);
    CONTROL(TLabel, Label5);
    CONTROL(TLabel, Label7);
    CONTROL(TLabel, Label8);
    CONTROL(TLabel, Label11);
    CONTROL(TLabel, Label6);
    CONTROL(TLabel, Label9);
    CONTROL(TLabel, Label10);
    CONTROL(TLabel, Label13);
    CONTROL(TLabel, Label12);
    CONTROL(TLabel, Label15);
    CONTROL(TLabel, Label17);
    CONTROL(TLabel, Label14);
    CONTROL(TLabel, Label18);
    CONTROL(TLabel, Label19);
    CONTROL(TLabel, Label16);
    CONTROL(TLabel, Label21);
    CONTROL(TLabel, Label20);
    CONTROL(TLabel, Label23);
    CONTROL(TLabel, Label24);
    CONTROL(TLabel, Label22);
    CONTROL(TLabel, Label27);
    CONTROL(TLabel, Label25);
    CONTROL(TLabel, Label26);
    CONTROL(TEdit, Edit1);
    CONTROL(TEdit, Edit2);
    CONTROL(TEdit, Edit3);
    CONTROL(TEdit, Edit4);
    CONTROL(TEdit, Edit5);
    CONTROL(TEdit, Edit6);
    CONTROL(TEdit, Edit7);
    CONTROL(TEdit, Edit8);
    CONTROL(TEdit, Edit9);
    CONTROL(TEdit, Edit10);
    CONTROL(TEdit, Edit11);
    CONTROL(TEdit, Edit12);
    CONTROL(TLabel, Label28);
    CONTROL(TEdit, Edit13);
    CONTROL(TBitBtn, BitBtn1);
    CONTROL(TLabel, Label29);
    // The bill looks this control up as a TEdit and converts its text with textToNumber and
    // decimalSeparator(), so it has to stay a TEdit and hold a number written with that separator.
    CONTROL(TEdit, Edit14);
    CONTROL(TButton, Button2);
    // Unlike the edits, these labels count down from page to page: 94 here, then 93, 92 and 91.
    CONTROL(TLabel, Label94);
    CONTROL(TMemo, Memo1);
    CONTROL(TButton, Button1);

    // Page 2, "Вишневый пирог \"Наслаждение\"".
    CONTROL(TTabSheet, TabSheet2);
    CONTROL(TImage, Image2);
    CONTROL(TLabel, Label31);
    CONTROL(TLabel, Label30);
    CONTROL(TLabel, Label32);
    CONTROL(TLabel, Label33);
    CONTROL(TLabel, Label34);
    CONTROL(TLabel, Label35);
    CONTROL(TLabel, Label36);
    CONTROL(TLabel, Label37);
    CONTROL(TLabel, Label38);
    CONTROL(TLabel, Label39);
    CONTROL(TLabel, Label41);
    CONTROL(TLabel, Label42);
    CONTROL(TLabel, Label43);
    CONTROL(TLabel, Label44);
    CONTROL(TLabel, Label45);
    CONTROL(TLabel, Label46);
    CONTROL(TLabel, Label47);
    CONTROL(TLabel, Label48);
    CONTROL(TLabel, Label49);
    CONTROL(TLabel, Label50);
    CONTROL(TEdit, Edit15);
    CONTROL(TEdit, Edit16);
    CONTROL(TEdit, Edit17);
    CONTROL(TEdit, Edit18);
    CONTROL(TEdit, Edit19);
    CONTROL(TEdit, Edit20);
    CONTROL(TEdit, Edit21);
    CONTROL(TEdit, Edit22);
    CONTROL(TLabel, Label51);
    CONTROL(TEdit, Edit23);
    CONTROL(TBitBtn, BitBtn2);
    CONTROL(TLabel, Label52);
    // Budgets of 120, 80.5, 0 and 49.5 on the four pages add up to 250 in the bill's Edit4. No
    // page is skipped in that loop, so this text is converted even if the user never opened the
    // page.
    CONTROL(TEdit, Edit24);
    CONTROL(TButton, Button4);
    CONTROL(TLabel, Label93);
    CONTROL(TMemo, Memo2);
    CONTROL(TButton, Button3);

    // Page 3, "Творожный пирог ".
    CONTROL(TTabSheet, TabSheet3);
    CONTROL(TImage, Image3);
    // Belongs to page 3 although Label39 and Label41 are on page 2, so a label's number is no
    // guide to its page.
    CONTROL(TLabel, Label40);
    CONTROL(TLabel, Label53);
    CONTROL(TLabel, Label68);
    CONTROL(TLabel, Label69);
    CONTROL(TLabel, Label70);
    CONTROL(TLabel, Label71);
    CONTROL(TLabel, Label72);
    CONTROL(TLabel, Label73);
    CONTROL(TLabel, Label74);
    CONTROL(TLabel, Label75);
    CONTROL(TLabel, Label76);
    CONTROL(TLabel, Label77);
    CONTROL(TLabel, Label78);
    CONTROL(TLabel, Label79);
    CONTROL(TLabel, Label80);
    CONTROL(TLabel, Label81);
    CONTROL(TLabel, Label82);
    CONTROL(TLabel, Label84);
    CONTROL(TLabel, Label87);
    CONTROL(TLabel, Label83);
    CONTROL(TLabel, Label86);
    CONTROL(TEdit, Edit25);
    CONTROL(TEdit, Edit26);
    CONTROL(TEdit, Edit27);
    CONTROL(TEdit, Edit28);
    CONTROL(TEdit, Edit29);
    CONTROL(TEdit, Edit30);
    CONTROL(TEdit, Edit31);
    CONTROL(TEdit, Edit32);
    CONTROL(TEdit, Edit33);
    CONTROL(TLabel, Label85);
    CONTROL(TEdit, Edit34);
    CONTROL(TBitBtn, BitBtn3);
    CONTROL(TLabel, Label88);
    // The bill copies the sum when it is shown, not when this text changes. A new value here
    // reaches the dessert line at the bill's next FormShow, and its grand total only after BitBtn2
    // is clicked there.
    CONTROL(TEdit, Edit35);
    CONTROL(TButton, Button5);
    CONTROL(TLabel, Label92);
    CONTROL(TMemo, Memo3);
    CONTROL(TButton, Button6);

    // Page 4, "Печенье с изюмом".
    CONTROL(TTabSheet, TabSheet4);
    CONTROL(TImage, Image4);
    CONTROL(TLabel, Label54);
    CONTROL(TLabel, Label55);
    CONTROL(TLabel, Label56);
    CONTROL(TLabel, Label57);
    CONTROL(TLabel, Label58);
    CONTROL(TLabel, Label60);
    CONTROL(TLabel, Label59);
    CONTROL(TLabel, Label62);
    CONTROL(TLabel, Label61);
    CONTROL(TLabel, Label63);
    CONTROL(TLabel, Label64);
    CONTROL(TLabel, Label65);
    CONTROL(TLabel, Label66);
    CONTROL(TLabel, Label67);
    CONTROL(TEdit, Edit36);
    CONTROL(TEdit, Edit37);
    CONTROL(TEdit, Edit38);
    CONTROL(TEdit, Edit39);
    CONTROL(TEdit, Edit40);
    CONTROL(TEdit, Edit41);
    CONTROL(TLabel, Label89);
    CONTROL(TEdit, Edit42);
    CONTROL(TBitBtn, BitBtn4);
    CONTROL(TLabel, Label90);
    // A further page would need its own entry in Pages and a larger array size, or its budget
    // would be left out of the bill. The summing loop walks Pages and would need no change.
    CONTROL(TEdit, Edit43);
    CONTROL(TButton, Button7);
    CONTROL(TLabel, Label91);
    CONTROL(TMemo, Memo4);
    // The form has no Button8; the numbering goes from Button7 straight to this one.
    CONTROL(TButton, Button9);

    // The four dish pages, in the order of their tabs; the bill reads their budget fields.
    static const std::array<DishPage, 4> Pages;

    // The pages' handlers, a page a line: calculate, back, preparation, background, hint field.
    DISH_PAGE_HANDLERS(BitBtn1, Button2, Button1, TabSheet1, Edit1);
    DISH_PAGE_HANDLERS(BitBtn2, Button4, Button3, TabSheet2, Edit15);
    DISH_PAGE_HANDLERS(BitBtn3, Button5, Button6, TabSheet3, Edit25);
    DISH_PAGE_HANDLERS(BitBtn4, Button7, Button9, Memo4, Edit37);

  private:
    void backToMenu();
};

// The bill dereferences this handle in its FormShow and passes the form on by const reference to
// sum the budgets, just as it does with Form2, Form3 and Form4 for the other categories.
extern ScreenHandle<TForm5> Form5;

} // namespace vk
