/*
 * Declares a form that keeps the labels, edit fields, buttons and memo of its recipe page as named
 * members, next to the parameterless click and mouse-move handlers that work on them.
 */
#pragma once

#include "widgets/Form.h"

namespace vk {

// The first courses screen: four dish pages, each a small cost calculator.
class TForm2 : public TForm {
  public:
    TForm2();

    CONTROL(TPageControl, PageControl1);

    // Page 1, "Суп с морепродуктами".
    CONTROL(TTabSheet, TabSheet1);
    CONTROL(TLabel, Label1);
    CONTROL(TLabel, Label17);
    CONTROL(TImage, Image2);
    CONTROL(TLabel, Label2);
    CONTROL(TLabel, Label3);
    CONTROL(TLabel, Label4);
    CONTROL(TLabel, Label5);
    CONTROL(TLabel, Label6);
    CONTROL(TLabel, Label7);
    CONTROL(TLabel, Label8);
    CONTROL(TLabel, Label9);
    CONTROL(TLabel, Label10);
    CONTROL(TLabel, Label11);
    CONTROL(TLabel, Label12);
    CONTROL(TLabel, Label13);
    CONTROL(TEdit, Edit1);
    CONTROL(TEdit, Edit2);
    CONTROL(TEdit, Edit3);
    CONTROL(TEdit, Edit4);
    CONTROL(TEdit, Edit5);
    CONTROL(TLabel, Label14);
    CONTROL(TEdit, Edit6);
    CONTROL(TBitBtn, BitBtn1);
    CONTROL(TLabel, Label15);
    CONTROL(TEdit, Edit7);
    CONTROL(TButton, Button2);
    CONTROL(TMemo, Memo2);
    CONTROL(TButton, Button7);
    CONTROL(TLabel, Label74);

    // Page 1 handlers.
    void BitBtn1Click();
    void Button2Click();
    void Button7Click();
    void TabSheet1MouseMove();
    void Edit1MouseMove();
};

// This is a declaration without storage, so exactly one source file has to define it. It is a
// plain pointer: it must point to a constructed form before code dereferences it.
extern TForm2* Form2;

} // namespace vk
