#include "app/DecimalSeparator.h"

#include <QLocale>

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

void readDecimalSeparatorFromSystem() {
    const QString point = QLocale::system().decimalPoint();
    // A separator outside ASCII cannot be typed in the number format; keep the point then.
    if (point.size() == 1 && point[0].unicode() < 0x80)
        separator = static_cast<char>(point[0].unicode());
}

} // namespace vk
