#include "screens/Unit7.h"

namespace vk {

TForm7* Form7 = nullptr;

namespace {

const FormSpec Window = {
    .caption = "Автор и руководитель", .bounds = {62, 190, 900, 380}, .centred = true, .color = clBlack};

} // namespace

TForm7::TForm7() : TForm(Window, {}) {}

} // namespace vk
