/*
 * Turns layout colours and fonts into Qt ones; colours are read from the application palette at
 * each call, so a result does not follow later palette changes.
 */
#include "widgets/Style.h"

#include "widgets/Fonts.h"

#include <QApplication>
#include <QPalette>

namespace vk {

QColor toQColor(TColor colour) {
    const QPalette palette = QApplication::palette();
    switch (colour.value) {
    case clWindowText.value:
        return palette.color(QPalette::WindowText);
    case clMenu.value:
        return palette.color(QPalette::Window);
    case clInfoBk.value:
        return palette.color(QPalette::ToolTipBase);
    case clInfoText.value:
        return palette.color(QPalette::ToolTipText);
    case clWindow.value:
        return palette.color(QPalette::Base);
    case clBtnFace.value:
        return palette.color(QPalette::Button);
    case clBtnText.value:
        return palette.color(QPalette::ButtonText);
    // clNone has no case: 0x1FFFFFFF masks to 0xFFFFFF, white, so it has to be tested for
    // beforehand.
    default:
        return QColor::fromRgb(colour.value & 0xFFFFFFu);
    }
}

QPalette desktopPalette() {
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Writing back the same brush marks it as explicitly set, which stops a parent's
            // palette from replacing it.
            if (r != QPalette::NoRole)
                palette.setBrush(g, r, palette.brush(g, r));
        }
    return palette;
}

// The colour is left out, as a QFont carries none.
QFont TFont::toQFont() const {
    QFont font(familyFor(family));
    // Qt refuses a pixel size of zero or less.
    font.setPixelSize(pixels);
    font.setBold((style & fsBold) != 0);
    font.setItalic((style & fsItalic) != 0);
    font.setUnderline((style & fsUnderline) != 0);
    if (const int stretch = substituteStretch(family); stretch != 100)
        font.setStretch(stretch);
    return font;
}

} // namespace vk
