#pragma once

namespace vk {

// Sets the decimal separator from the desktop's regional settings (a comma on Russian settings).
void readDecimalSeparatorFromSystem();

} // namespace vk
