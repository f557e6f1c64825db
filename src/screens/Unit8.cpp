#include "screens/Unit8.h"

namespace vk {

TForm8* Form8 = nullptr;

namespace {

const FormSpec Window = {
    .caption = "Выберите зал щелчком по нему", .bounds = {117, 69, 843, 594}, .color = clWhite};

} // namespace

TForm8::TForm8() : TForm(Window, {}) {}

} // namespace vk
