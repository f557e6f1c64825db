#include "widgets/Style.h"

#include "widgets/Fonts.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <cmath>

namespace vk {

namespace {

// The contrast of two colours as accessibility guidelines measure it (1 to 21).
double relativeLuminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether the layouts' dark text colours stand on the palette's surfaces as they were drawn: every
// surface light (black text at 9:1 or more), every text on them dark.
bool isLight(const QPalette& palette) {
    constexpr double LightSurface = 0.4;
    constexpr double DarkText = 0.2;
    for (const QPalette::ColorRole surface : {QPalette::Window, QPalette::Base, QPalette::Button})
        if (relativeLuminance(palette.color(QPalette::Active, surface)) < LightSurface)
            return false;
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        if (relativeLuminance(palette.color(QPalette::Active, text)) > DarkText)
            return false;
    return true;
}

QPalette desktopPalette() {
    return everyRoleSet(QApplication::palette());
}

} // namespace

// The light palette Qt gives a desktop that names none (its Fusion colours): the one the layouts'
// colours were chosen on. Built from its colours, as the styles' own standard palettes follow the
// desktop's theme.
QPalette lightDesktopPalette() {
    const QColor window(0xef, 0xef, 0xef);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(0xbe, 0xbe, 0xbe);
    QPalette palette(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    palette.setBrush(QPalette::Midlight, mid.lighter(110));
    palette.setBrush(QPalette::Button, window);
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, Qt::white);
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, window);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(0xd1, 0xd1, 0xd1).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setBrush(QPalette::Active, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    return palette;
}

QPalette everyRoleSet(QPalette palette) {
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                palette.setBrush(g, r, palette.brush(g, r));
        }
    return palette;
}

QPalette layoutPalette() {
    const QPalette desktop = QApplication::palette();
    if (isLight(desktop))
        return everyRoleSet(desktop);
    static const QPalette light = everyRoleSet(lightDesktopPalette());
    return light;
}

namespace {

// The colour of a scroll bar's thumb: from the track towards the text colour (or black or white,
// whichever lies farther from the track) until it stands at 3:1 against the track.
QColor thumbOn(const QColor& track, const QColor& text) {
    constexpr double ThumbContrast = 3.2;
    QColor far = contrastRatio(text, track) >= ThumbContrast ? text
                 : relativeLuminance(track) > 0.18           ? QColor(Qt::black)
                                                             : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const double k = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(track.redF() + (far.redF() - track.redF()) * k),
                                              float(track.greenF() + (far.greenF() - track.greenF()) * k),
                                              float(track.blueF() + (far.blueF() - track.blueF()) * k));
        if (contrastRatio(mixed, track) >= ThumbContrast)
            return mixed;
    }
    return far;
}

// The desktop's style for scroll bars, but with a flat track and a thumb that stands out from it:
// the styles draw both in near shades of the button face.
class ScrollBarStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QColor track = option->palette.color(QPalette::Window);
        const QRect groove = subControlRect(control, option, SC_ScrollBarGroove, widget);
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        // The desktop style draws the arrows and the edges; its groove and thumb, which the flat
        // ones cover whole, are left out of its drawing rather than drawn and covered.
        painter->save();
        painter->setClipRegion(QRegion(option->rect).subtracted(groove), Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
        painter->save();
        painter->fillRect(groove, track);
        if (bar->maximum > bar->minimum)
            painter->fillRect(thumb.adjusted(1, 1, -1, -1),
                              thumbOn(track, option->palette.color(QPalette::WindowText)));
        painter->restore();
    }
};

} // namespace

void setScrollBarLook(QScrollBar* bar) {
    static QStyle* style = [] {
        auto* made = new ScrollBarStyle(QApplication::style()->name());
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    bar->setPalette(desktopPalette());
    bar->setStyle(style);
}

QColor toQColor(TColor colour) {
    const QPalette palette = layoutPalette();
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
    default:
        return QColor::fromRgb(colour.value & 0xFFFFFFu);
    }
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
