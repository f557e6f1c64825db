#include "screens/Unit6.h"

namespace vk {

TForm6* Form6 = nullptr;

namespace {

const FormSpec Window = {.caption = "Счет",
                         .bounds = {48, 106, 935, 563},
                         .centred = true,
                         .color = clBlack,
                         .font = {"KZ Taurus", 19, fsRegular, clWindowText}};

} // namespace

TForm6::TForm6() : TForm(Window, {}) {}

} // namespace vk
