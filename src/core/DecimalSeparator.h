#pragma once

namespace vk {

// The decimal separator of the user's regional settings, set once at start-up.
char decimalSeparator();
void setDecimalSeparator(char separator);

} // namespace vk
