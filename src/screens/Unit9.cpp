#include "screens/Unit9.h"

namespace vk {

TForm9* Form9 = nullptr;

namespace {

const FormSpec Window = {.caption = "Меню", .bounds = {14, 99, 991, 569}, .color = clBlack};

} // namespace

TForm9::TForm9() : TForm(Window, {}) {}

} // namespace vk
