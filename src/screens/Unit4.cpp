#include "screens/Unit4.h"

namespace vk {

TForm4* Form4 = nullptr;

namespace {

const FormSpec Window = {.caption = "Салаты", .bounds = {-8, 105, 1036, 603}, .color = clBlack};

} // namespace

TForm4::TForm4() : TForm(Window, {}) {}

} // namespace vk
