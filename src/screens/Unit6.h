// The bill screen: the budgets summed per category, their total, the chosen hall.
#pragma once

#include "document/BillDocument.h"
#include "widgets/Form.h"
#include "widgets/ScreenHandle.h"

namespace vk {

// The bill screen: the four category sums, their total and the chosen dining hall.
class TForm6 : public TForm {
  public:
    TForm6();

    CONTROL(TImage, Image1);
    CONTROL(TLabel, Label1);
    CONTROL(TLabel, Label8);
    CONTROL(TLabel, Label7); // the chosen hall's picture path, written by the hall selection
    CONTROL(TButton, Button1);
    CONTROL(TLabel, Label2);
    CONTROL(TEdit, Edit1);
    CONTROL(TLabel, Label3);
    CONTROL(TEdit, Edit2);
    CONTROL(TLabel, Label4);
    CONTROL(TEdit, Edit3);
    CONTROL(TLabel, Label5);
    CONTROL(TEdit, Edit4);
    CONTROL(TBitBtn, BitBtn2);
    CONTROL(TLabel, Label6);
    CONTROL(TEdit, Edit5);
    CONTROL(TBitBtn, BitBtn1);

    void FormShow();
    void BitBtn2Click();
    void Button1Click();
    void BitBtn1Click();
    // The commands of the screen's context menu and keys.
    void ActPrintExecute();
    void ActSavePdfExecute();
    void ActCopyExecute();

    // The bill as it stands on the screens now, as the document and the clipboard give it.
    BillDocument document() const;
    // The file the save proposes: "Счет.pdf" in the user's documents folder.
    static QString proposedPdfPath();

  private:
    // The sums the total in Edit5 was calculated from, and the text it was written as.
    QStringList totalFrom_;
    QString totalWritten_;
    // The chosen hall's path whose picture "Ok" last loaded; empty while the bill shows none.
    QString hallShown_;
};

extern ScreenHandle<TForm6> Form6;

} // namespace vk
