#include "app/RegionalSettings.h"

#include "core/DecimalSeparator.h"

#include <QLocale>

namespace vk {

void readDecimalSeparatorFromSystem() {
    const QString point = QLocale::system().decimalPoint();
    // A separator outside ASCII cannot be typed in the number format; keep the point then.
    if (point.size() == 1 && point[0].unicode() < 0x80)
        setDecimalSeparator(static_cast<char>(point[0].unicode()));
}

} // namespace vk
