#include "screens/Unit1.h"

namespace vk {

TForm1* Form1 = nullptr;

namespace {

const FormSpec Window = {
    .caption = "Главная", .bounds = {0, 0, 850, 505}, .centred = true, .borderless = true, .color = clBlack};

} // namespace

TForm1::TForm1() : TForm(Window, {}) {}

} // namespace vk
