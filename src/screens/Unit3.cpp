#include "screens/Unit3.h"

namespace vk {

TForm3* Form3 = nullptr;

namespace {

const FormSpec Window = {.caption = "Вторые блюда", .bounds = {-3, 106, 1036, 609}, .color = rgb(0xC1FFC1)};

} // namespace

TForm3::TForm3() : TForm(Window, {}) {}

} // namespace vk
