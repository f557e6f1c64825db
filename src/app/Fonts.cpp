#include "app/Fonts.h"

namespace vk {

void installFontSubstitutes() {}

} // namespace vk
