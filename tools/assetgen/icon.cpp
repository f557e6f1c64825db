// The program's icon: a white plate under a silver cloche on a fuchsia disc, the restaurant's colour.

#include "paint.h"
#include "pictures.h"

#include <QSvgGenerator>

namespace gen {

namespace {

// The icon's side in the units it is drawn in.
constexpr int big = 512;

// Draws the icon on a square of `big` units.
void paintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient disc(QPointF(big * 0.38, big * 0.32), big * 0.7);
    disc.setColorAt(0, QColor(0xFF, 0x5C, 0xE6));
    disc.setColorAt(1, QColor(0xA0, 0x00, 0x90));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(8, 8, big - 16, big - 16));

    // Plate.
    p.setBrush(QColor(0xF4, 0xF1, 0xEC));
    p.drawEllipse(QRectF(big * 0.14, big * 0.60, big * 0.72, big * 0.16));
    // Cloche dome with a highlight and a knob.
    QPainterPath dome;
    dome.moveTo(big * 0.20, big * 0.66);
    dome.cubicTo(big * 0.20, big * 0.30, big * 0.80, big * 0.30, big * 0.80, big * 0.66);
    dome.closeSubpath();
    QLinearGradient metal(QPointF(big * 0.2, big * 0.3), QPointF(big * 0.8, big * 0.66));
    metal.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    metal.setColorAt(0.45, QColor(0xD8, 0xDC, 0xE2));
    metal.setColorAt(1, QColor(0x8C, 0x92, 0x9C));
    p.setBrush(metal);
    p.drawPath(dome);
    p.setBrush(QColor(0x8C, 0x92, 0x9C));
    p.drawEllipse(QRectF(big * 0.46, big * 0.33, big * 0.08, big * 0.06));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(big * 0.31, big * 0.43, big * 0.07, big * 0.12));
}

} // namespace

QImage iconPicture(int size) {
    // Drawn large and scaled down, so every size gets the same smooth edges.
    QImage image(big, big, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p);
    p.end();
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool writeIconSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(big, big));
    svg.setViewBox(QRect(0, 0, big, big));
    svg.setTitle(QStringLiteral("Vkusnella"));
    svg.setDescription(QStringLiteral("A plate under a cloche on a fuchsia disc"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    paintIcon(p);
    return p.end();
}

} // namespace gen
