#include "screens/Unit5.h"

namespace vk {

TForm5* Form5 = nullptr;

namespace {

const FormSpec Window = {
    .caption = "Десерт", .bounds = {-2, 74, 1036, 607}, .centred = true, .color = clInfoText};

} // namespace

TForm5::TForm5() : TForm(Window, {}) {}

} // namespace vk
