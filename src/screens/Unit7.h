// The author screen: who made the program and who supervised the work.
#pragma once

#include "widgets/Form.h"
#include "widgets/ScreenHandle.h"

namespace vk {

// The author screen: who made the program and who supervised the work, with a photograph.
class TForm7 : public TForm {
  public:
    TForm7();

    CONTROL(TLabel, Label1);
    CONTROL(TLabel, Label3);
    CONTROL(TLabel, Label2);
    CONTROL(TLabel, Label4);
    CONTROL(TLabel, Label5);
    CONTROL(TImage, Image2);
    CONTROL(TBitBtn, BitBtn1);

    void BitBtn1Click();
};

extern ScreenHandle<TForm7> Form7;

} // namespace vk
