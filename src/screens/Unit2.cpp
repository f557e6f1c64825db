#include "screens/Unit2.h"

namespace vk {

TForm2* Form2 = nullptr;

namespace {

const FormSpec Window = {.caption = "Первые блюда", .bounds = {5, 95, 1036, 612}, .color = rgb(0xA2AEE8)};

} // namespace

TForm2::TForm2() : TForm(Window, {}) {}

} // namespace vk
