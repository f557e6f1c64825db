/*
 * Holds one process-wide character, a point until setDecimalSeparator replaces it.
 */
#include "core/DecimalSeparator.h"

namespace vk {

namespace {
char separator = '.';
}

char decimalSeparator() {
    return separator;
}

void setDecimalSeparator(char value) {
    separator = value;
}

} // namespace vk
