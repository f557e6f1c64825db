#pragma once

namespace vk {

// The decimal separator of the user's regional settings, read once at start-up.
char decimalSeparator();
void setDecimalSeparator(char separator);
// Reads it from the system locale (a comma on Russian settings).
void readDecimalSeparatorFromSystem();

} // namespace vk
