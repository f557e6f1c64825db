#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QScrollBar;

#include <cstdint>

namespace vk {

// A colour as the layouts give it: a standard name, a system role or RGB.
struct TColor {
    std::uint32_t value;
    constexpr bool operator==(const TColor&) const = default;
};

constexpr TColor rgb(std::uint32_t hex) {
    return TColor{hex & 0xFFFFFFu};
}

// "Not set": the control takes its parent's colour.
inline constexpr TColor clNone{0x1FFFFFFFu};

inline constexpr TColor clBlack = rgb(0x000000);
inline constexpr TColor clMaroon = rgb(0x800000);
inline constexpr TColor clGreen = rgb(0x008000);
inline constexpr TColor clOlive = rgb(0x808000);
inline constexpr TColor clNavy = rgb(0x000080);
inline constexpr TColor clPurple = rgb(0x800080);
inline constexpr TColor clTeal = rgb(0x008080);
inline constexpr TColor clGray = rgb(0x808080);
inline constexpr TColor clSilver = rgb(0xC0C0C0);
inline constexpr TColor clRed = rgb(0xFF0000);
inline constexpr TColor clLime = rgb(0x00FF00);
inline constexpr TColor clYellow = rgb(0xFFFF00);
inline constexpr TColor clBlue = rgb(0x0000FF);
inline constexpr TColor clFuchsia = rgb(0xFF00FF);
inline constexpr TColor clAqua = rgb(0x00FFFF);
inline constexpr TColor clWhite = rgb(0xFFFFFF);
inline constexpr TColor clMoneyGreen = rgb(0xC0DCC0);

// System roles, resolved through the application palette.
inline constexpr TColor clWindowText{0x80000001u};
inline constexpr TColor clMenu{0x80000002u};
inline constexpr TColor clInfoBk{0x80000003u};   // tooltip background
inline constexpr TColor clInfoText{0x80000004u}; // tooltip text
inline constexpr TColor clWindow{0x80000005u};   // window (edit box) background
inline constexpr TColor clBtnFace{0x80000006u};  // the default colour of screens and panels
inline constexpr TColor clBtnText{0x80000007u};  // the text on a push button's face

// The one colour table: every TColor becomes a QColor here.
QColor toQColor(TColor colour);

// The light palette Qt gives a desktop that names none (its Fusion colours): the one the layouts'
// colours were chosen on.
QPalette lightDesktopPalette();

// The palette the layouts' colours stand on: the desktop's when it is light, as the layouts were
// drawn against one; a light one in place of a dark or high-contrast desktop palette, so that their
// fixed text colours stay readable. Message boxes, tooltips and menus keep the desktop's.
QPalette layoutPalette();

// The palette with each of its colours marked as set, so that a widget given it keeps it whatever
// its parent's colours are, and whatever the desktop changes them to later.
QPalette everyRoleSet(QPalette palette);

// Scroll bars in the desktop's own colours, every one of them set, so that they keep them whatever
// the colours of the text they scroll; their thumb stands at 3:1 against its track.
void setScrollBarLook(QScrollBar* bar);

enum TFontStyle : unsigned { fsRegular = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// A font as the layouts give it: family, character height in pixels, style, colour.
// A font without a family is "not set": the control takes its parent's font.
struct TFont {
    const char* family = nullptr;
    int pixels = 0;
    unsigned style = fsRegular;
    TColor color = clWindowText;

    bool isSet() const { return family != nullptr; }
    QFont toQFont() const;
};

} // namespace vk
