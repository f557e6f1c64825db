// Dining halls, the restaurant's front, the menu book, the menu background, the author's picture and
// the animations.

#include "paint.h"
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

// A QImage made from a size starts with undefined pixels, so the fill gives parts that no later
// step paints a known colour. RGB32 has no alpha channel; translucent brushes blend straight into
// the opaque picture.
QImage newImage(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// Render hints belong to the painter and not to the image, so each new QPainter has to pass
// through here before it draws. The smooth pixmap transform matters where a small texture is
// stretched over a large area, as the carpet and the plaster are.
void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// ---- Halls: a room in one-point perspective ----

enum class Floor { Parquet, Marble, Tiles, Planks, Carpet };
// Sconce has no branch in drawLamp, which then draws nothing; paintHall puts those lamps on the
// back wall itself. A new kind of light needs a place in one of the two.
enum class Light { Chandelier, Pendant, Sconce };
// The two window values lead to panes with curtains, the other two to framed pictures. Brick also
// lays a brick pattern over the back wall and keeps just the middle picture. drawWindowPane treats
// whatever is not DayWindows as night.
enum class View { NightWindows, DayWindows, Paintings, Brick };

// The table below fills this struct by position. The first eight fields are all QColor, so
// swapping two of them, here or in a table row, still compiles and merely paints the wrong part in
// the wrong colour. Insert new fields here and in all rows together.
struct HallStyle {
    QColor wall, wainscot, ceiling, floorA, floorB, cloth, chair, accent;
    Floor floor;
    Light light;
    View view;
    bool roundTables, tableCloth, plants;
    QColor lightColor;
    // Starts the random stream in paintHall as seed * 77 + 5, so seed 1 gives 82, and also goes
    // straight into the carpet texture. Changing it moves the tables, recolours the pictures and
    // redraws the other random details of that hall.
    std::uint32_t seed;
};

// hallPicture uses its variant as the index into this array, so the order of the rows is part of
// the interface and a new hall belongs at the end. Row 3 has tableCloth off, which is why its
// black cloth colour never reaches the picture.
const HallStyle kHalls[] = {
    // 0: classic hall, cream and gold, chandeliers, evening windows.
    {QColor(236, 222, 190), QColor(110, 64, 36), QColor(244, 236, 216), QColor(150, 96, 52),
     QColor(110, 66, 34), QColor(250, 250, 246), QColor(130, 28, 40), QColor(200, 160, 70), Floor::Parquet,
     Light::Chandelier, View::NightWindows, true, true, true, QColor(255, 214, 140, 200), 1},
    // 1: banquet hall, deep red and marble.
    {QColor(150, 34, 40), QColor(70, 20, 24), QColor(230, 214, 190), QColor(236, 232, 226),
     QColor(60, 56, 60), QColor(252, 248, 240), QColor(220, 190, 120), QColor(220, 180, 90), Floor::Marble,
     Light::Chandelier, View::Paintings, false, true, false, QColor(255, 220, 150, 210), 2},
    // 2: veranda by day, mint and light wood.
    {QColor(214, 236, 226), QColor(250, 250, 246), QColor(252, 252, 250), QColor(226, 222, 210),
     QColor(196, 204, 200), QColor(176, 210, 232), QColor(206, 170, 120), QColor(90, 160, 120), Floor::Tiles,
     Light::Pendant, View::DayWindows, true, true, true, QColor(255, 250, 230, 120), 3},
    // 3: evening lounge with a brick wall and warm pendants.
    {QColor(38, 74, 80), QColor(30, 40, 44), QColor(40, 44, 46), QColor(76, 52, 38), QColor(50, 34, 26),
     QColor(0, 0, 0), QColor(120, 70, 40), QColor(200, 120, 60), Floor::Planks, Light::Pendant, View::Brick,
     false, false, true, QColor(255, 180, 90, 230), 4},
    // 4: family hall, terracotta walls, pictures, checked cloths.
    {QColor(214, 130, 80), QColor(120, 70, 40), QColor(246, 230, 206), QColor(176, 122, 70),
     QColor(140, 92, 50), QColor(230, 70, 60), QColor(90, 56, 36), QColor(250, 230, 180), Floor::Parquet,
     Light::Pendant, View::Paintings, false, true, true, QColor(255, 210, 150, 200), 5},
    // 5: modern hall, grey and violet, sconces, carpet.
    {QColor(200, 200, 206), QColor(90, 70, 120), QColor(236, 236, 240), QColor(70, 60, 86),
     QColor(56, 48, 70), QColor(246, 246, 250), QColor(250, 250, 250), QColor(150, 110, 200), Floor::Carpet,
     Light::Sconce, View::NightWindows, false, true, false, QColor(230, 210, 255, 170), 6},
    // 6: the bill's wide hall, warm and festive.
    {QColor(240, 214, 170), QColor(130, 76, 40), QColor(250, 240, 220), QColor(160, 104, 56),
     QColor(126, 78, 40), QColor(252, 246, 236), QColor(160, 50, 40), QColor(210, 170, 80), Floor::Parquet,
     Light::Chandelier, View::DayWindows, true, true, true, QColor(255, 220, 150, 190), 7},
    // 7: neutral fallback hall, beige.
    {QColor(226, 216, 200), QColor(150, 130, 110), QColor(240, 236, 228), QColor(170, 150, 126),
     QColor(150, 130, 108), QColor(246, 244, 238), QColor(120, 100, 80), QColor(180, 160, 130), Floor::Tiles,
     Light::Pendant, View::Paintings, false, true, false, QColor(255, 240, 210, 150), 8},
    // 8: small picture leading to the hall selection: a cosy corner.
    {QColor(120, 40, 50), QColor(60, 30, 24), QColor(70, 40, 36), QColor(110, 70, 40), QColor(80, 50, 30),
     QColor(250, 246, 236), QColor(200, 160, 90), QColor(230, 190, 100), Floor::Parquet, Light::Chandelier,
     View::NightWindows, true, true, true, QColor(255, 200, 120, 230), 9},
};

// Maps room coordinates to the picture: x is metres to the side of the vanishing point, y metres
// above the floor, z metres of depth. Dividing by z does the perspective, so z must stay above
// zero. With f 416, horizon 336 and eye 1.6, a floor point lands at 336 + 665.6 / z: about 425 at
// depth 7.5 and 551 at depth 3.1.
struct Camera {
    double vx, horizon, f, eye; // f: pixels per metre at depth 1
    QPointF floorPoint(double x, double z) const { return {vx + x * f / z, horizon + eye * f / z}; }
    QPointF point(double x, double y, double z) const {
        return {vx + x * f / z, horizon + (eye - y) * f / z};
    }
    // Converts a length to picture units at one depth. It suits lengths that lie parallel to the
    // picture; something that runs into the depth needs two calls to point instead.
    double size(double metres, double z) const { return metres * f / z; }
};

// The corners must run around the outline, or the shape crosses itself. drawWindowPane goes
// further and counts on the order top left, top right, bottom right, bottom left.
QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d) {
    return QPolygonF({a, b, c, d});
}

// The line with its ends cut to whole pixels, as the committed pictures were drawn.
QLine truncated(const QLineF& l) {
    // The casts drop the fraction towards zero, so 12.9 becomes 12. This happens in the painter's
    // own units, before its scale is applied, so the ends are whole device pixels only where that
    // scale keeps them so.
    return {static_cast<int>(l.x1()), static_cast<int>(l.y1()), static_cast<int>(l.x2()),
            static_cast<int>(l.y2())};
}

// Leaves the painter without a pen and with this brush set. Code that strokes an outline
// afterwards has to set its pen again, as the window frame does.
void fillQuad(QPainter& p, const QPolygonF& q, const QBrush& b) {
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawPolygon(q);
}

// Paints the view first, clipped to the pane, and the frame and glazing bars last, on top of it.
// The random numbers come from the hall's shared stream, and day and night take different amounts,
// so switching a hall's view also changes the random details painted later.
void drawWindowPane(QPainter& p, const QPolygonF& frame, View view, const HallStyle& s, Rng& rng) {
    const QRectF r = frame.boundingRect();
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    if (view == View::DayWindows) {
        sky.setColorAt(0, QColor(150, 200, 240));
        sky.setColorAt(0.6, QColor(210, 234, 250));
        // The stops at 0.6 and 0.61 lie so close together that the gradient turns into a hard
        // horizon between sky and grass. The trees below are set at the same 0.6 of the height.
        sky.setColorAt(0.61, QColor(120, 170, 90));
        sky.setColorAt(1, QColor(80, 130, 60));
    } else {
        sky.setColorAt(0, QColor(20, 30, 70));
        sky.setColorAt(1, QColor(70, 70, 120));
    }
    fillQuad(p, frame, sky);
    p.save();
    QPainterPath clip;
    clip.addPolygon(frame);
    p.setClipPath(clip);
    if (view == View::DayWindows) {
        for (int i = 0; i < 5; ++i) {
            QPainterPath tree = blob(QPointF(rng.range(r.left(), r.right()), r.top() + r.height() * 0.6),
                                     r.width() * 0.35, r.height() * 0.2, 0.2, rng, 10);
            glossyFill(p, tree, QColor(70, 130, 60), 0.2);
        }
    } else {
        p.setPen(Qt::NoPen);
        // The lights of the evening town: twelve small warm dots between the middle of the pane
        // and its lower edge, each with its own opacity so that some seem farther away.
        for (int i = 0; i < 12; ++i) {
            p.setBrush(QColor(255, 220, 150, static_cast<int>(rng.range(80, 200))));
            p.drawEllipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.center().y(), r.bottom())), 2,
                          2);
        }
    }
    // The clip has to go before the frame is stroked. A pen is centred on its outline, so with the
    // clip still active the outer half of the frame would be missing.
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The compared colour is the wainscot of hall 2, which so gets a slightly cooler white frame
    // than the others. Editing that table entry without this line silently switches the frame to
    // the warm tone.
    p.setPen(QPen(s.wainscot == QColor(250, 250, 246) ? QColor(250, 250, 250) : QColor(250, 246, 236),
                  r.width() * 0.04));
    p.drawPolygon(frame);
    // Each bar joins the midpoints of two opposite sides, which holds as long as the corners come
    // in the order that quad was given: the first line is the upright, the second the crossbar.
    p.drawLine((frame[0] + frame[1]) / 2, (frame[2] + frame[3]) / 2);
    p.drawLine((frame[0] + frame[3]) / 2, (frame[1] + frame[2]) / 2);
}

// Draws a left-hand curtain: the left edge is straight and the right one curves inwards, ending at
// 90% of the width. Seven gradient stops alternate between lighter and darker to suggest folds.
// For the right side of a window the caller mirrors the painter.
void drawCurtain(QPainter& p, const QRectF& r, QColor color) {
    QLinearGradient g(r.left(), 0, r.right(), 0);
    for (int i = 0; i <= 6; ++i)
        g.setColorAt(i / 6.0, shade(color, i % 2 ? 0.7 : 1.1));
    QPainterPath c;
    c.moveTo(r.topLeft());
    c.lineTo(r.topRight());
    c.quadTo(QPointF(r.right() - r.width() * 0.3, r.center().y()),
             QPointF(r.right() - r.width() * 0.1, r.bottom()));
    c.lineTo(r.bottomLeft());
    c.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(c);
}

// Layers a shadow, the frame as a full rectangle and an inset picture on top, so the frame is
// simply the 8% margin left uncovered. Sky and hills take their colours from the shared random
// stream, so the pictures differ within a hall yet come out the same for the same seed.
void drawPainting(QPainter& p, const QRectF& r, Rng& rng, QColor frame) {
    QPainterPath outer;
    outer.addRect(r);
    softShadow(p, outer, QPointF(r.width() * 0.03, r.height() * 0.05), r.width() * 0.06,
               QColor(0, 0, 0, 120));
    p.fillRect(r, frame);
    const QRectF in = r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08);
    QLinearGradient sky(in.topLeft(), in.bottomLeft());
    const QColor top = QColor::fromHsv(rng.below(360), 90, 220);
    sky.setColorAt(0, top);
    // The second hue is 40 degrees on from the first; the modulo keeps it in the range fromHsv
    // accepts, so 340 becomes 20 and not 380.
    sky.setColorAt(1, shade(QColor::fromHsv((top.hue() + 40) % 360, 120, 200), 0.9));
    p.fillRect(in, sky);
    p.save();
    p.setClipRect(in);
    // The hills sit on the lower edge at 20, 50 and 80% of the width and grow from 35 to 45 and
    // 55% of the height. The clip set above keeps them off the frame.
    for (int i = 0; i < 3; ++i) {
        QPainterPath hill = blob(QPointF(in.left() + in.width() * (0.2 + 0.3 * i), in.bottom()),
                                 in.width() * 0.4, in.height() * (0.35 + 0.1 * i), 0.15, rng, 10);
        glossyFill(p, hill, QColor::fromHsv(90 + rng.below(60), 120, 120 + rng.below(60)), 0.1);
    }
    p.restore();
}

void drawChair(QPainter& p, const Camera& cam, double x, double z, bool facing, const HallStyle& s) {
    const double w = 0.45;
    const QPointF seatL = cam.point(x - w / 2, 0.46, z), seatR = cam.point(x + w / 2, 0.46, z);
    const QPointF backTopL = cam.point(x - w / 2, 1.0, z + (facing ? 0.2 : -0.2));
    const QPointF backTopR = cam.point(x + w / 2, 1.0, z + (facing ? 0.2 : -0.2));
    const double lw = std::max(1.0, cam.size(0.04, z));
    p.setPen(QPen(shade(s.chair, 0.5), lw));
    // Two legs, set 3 cm in from the sides, stand for the whole chair. They share the seat's
    // depth, so they appear as upright lines.
    for (double dx : {-w / 2 + 0.03, w / 2 - 0.03})
        p.drawLine(cam.point(x + dx, 0.46, z), cam.floorPoint(x + dx, z));
    QPainterPath back;
    back.moveTo(seatL);
    back.lineTo(backTopL);
    back.quadTo((backTopL + backTopR) / 2 - QPointF(0, cam.size(0.06, z)), backTopR);
    back.lineTo(seatR);
    back.closeSubpath();
    QLinearGradient g(seatL, seatR);
    g.setColorAt(0, shade(s.chair, 0.8));
    g.setColorAt(0.5, shade(s.chair, 1.1));
    g.setColorAt(1, shade(s.chair, 0.7));
    p.setPen(QPen(shade(s.chair, 0.45), lw * 0.6));
    p.setBrush(g);
    p.drawPath(back);
    QPainterPath seat;
    seat.addEllipse(
        QRectF(seatL.x(), seatL.y() - cam.size(0.06, z), seatR.x() - seatL.x(), cam.size(0.12, z)));
    p.setBrush(shade(s.chair, 0.9));
    p.drawPath(seat);
}

// Nothing here sorts by depth; nearer things simply cover what was painted before. The order is
// therefore fixed: floor shadow, the two far chairs, cloth or leg, table top, places and candle,
// and finally the two near chairs.
void drawTable(QPainter& p, const Camera& cam, double x, double z, const HallStyle& s, Rng& rng) {
    const double rx = cam.size(s.roundTables ? 0.55 : 0.6, z);
    const QPointF c = cam.point(x, 0.76, z);
    // The top is seen at a flatter angle the farther away it stands. For an eye height of 1.6 the
    // ratio is 1.176 / z, so about 0.19 at depth 6.2 and 0.38 at 3.1. The clamp keeps very far
    // tables from shrinking to a line and very near ones from looking seen from above.
    const double ry = rx * std::clamp((cam.eye - 0.76) / z * 1.4, 0.12, 0.5);
    // Shadow on the floor.
    QPainterPath shadowPath;
    const QPointF fc = cam.floorPoint(x, z);
    shadowPath.addEllipse(fc, rx * 1.1, ry * 0.9);
    softShadow(p, shadowPath, QPointF(0, 0), rx * 0.3, QColor(0, 0, 0, 110));
    // Chairs behind the table.
    drawChair(p, cam, x - 0.55, z + 0.45, false, s);
    drawChair(p, cam, x + 0.55, z + 0.45, false, s);
    // The cloth hangs 0.62 m from a top that is 0.76 m high, which leaves about 0.14 m of shadow
    // and floor visible beneath the hem.
    const double drop = s.tableCloth ? cam.size(0.62, z) : cam.size(0.72, z);
    QPainterPath top;
    if (s.roundTables)
        top.addEllipse(c, rx, ry);
    else
        top.addPolygon(QPolygonF({c + QPointF(-rx, -ry), c + QPointF(rx, -ry), c + QPointF(rx * 1.06, ry),
                                  c + QPointF(-rx * 1.06, ry), c + QPointF(-rx, -ry)}));
    if (s.tableCloth) {
        QPainterPath skirt;
        // The skirt starts at the middle height of the table top, not at its front edge. The top
        // is painted later and covers this straight upper border, so the two must not change
        // places.
        skirt.moveTo(c + QPointF(-rx * 1.06, 0));
        skirt.lineTo(c + QPointF(-rx * 1.08, drop));
        // Eight scallops make up the hem. Each is 2.16 / 8 = 0.27 rx wide, so they run from -1.08
        // rx exactly to +1.08 rx, where the closing side begins.
        for (int i = 0; i < 8; ++i)
            skirt.quadTo(c + QPointF(-rx * 1.08 + (i + 0.5) * rx * 2.16 / 8, drop + ry * 0.25),
                         c + QPointF(-rx * 1.08 + (i + 1) * rx * 2.16 / 8, drop));
        skirt.lineTo(c + QPointF(rx * 1.06, 0));
        skirt.closeSubpath();
        QLinearGradient g(c.x() - rx, 0, c.x() + rx, 0);
        // Nine stops alternate between 0.98 and 0.82 of the cloth colour. An even number of steps
        // makes both outer edges light.
        for (int i = 0; i <= 8; ++i)
            g.setColorAt(i / 8.0, shade(s.cloth, i % 2 ? 0.82 : 0.98));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(skirt);
    } else {
        // Without a cloth the table stands on one post with a foot 0.5 m wide, and the fixed brown
        // below replaces the cloth colour for the top.
        p.setPen(QPen(QColor(30, 20, 14), cam.size(0.06, z)));
        p.drawLine(c, cam.floorPoint(x, z));
        p.drawLine(cam.floorPoint(x - 0.25, z), cam.floorPoint(x + 0.25, z));
    }
    const QColor topColor = s.tableCloth ? s.cloth : QColor(92, 58, 36);
    QRadialGradient tg(c - QPointF(0, ry * 0.3), rx * 1.2);
    tg.setColorAt(0, shade(topColor, 1.08));
    tg.setColorAt(1, shade(topColor, 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(top);
    // Laid places and a candle.
    for (int i = 0; i < 2; ++i) {
        // The places lie at 45% of the half width to the left and right. Their sizes are fractions
        // of rx and ry, so they shrink and flatten together with the table.
        const QPointF pc = c + QPointF((i ? 0.45 : -0.45) * rx, ry * 0.1);
        p.setBrush(QColor(255, 255, 255));
        p.setPen(QPen(QColor(200, 200, 200), 0.6));
        p.drawEllipse(pc, rx * 0.22, ry * 0.3);
        p.setPen(QPen(QColor(230, 236, 240, 200), std::max(1.0, rx * 0.02)));
        p.drawLine(pc + QPointF(rx * 0.15, -ry * 0.4), pc + QPointF(rx * 0.15, -ry * 0.4 - rx * 0.14));
    }
    const QPointF candle = c - QPointF(0, ry * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 230));
    // The candle rises 0.2 rx from its foot. The flame's centre is at 0.24 rx with a half height
    // of 0.045 rx, so its lower tip at 0.195 just meets the wax. Change these numbers together.
    // The glow goes below the flame so that the bright core stays sharp.
    p.drawRect(QRectF(candle.x() - rx * 0.03, candle.y() - rx * 0.2, rx * 0.06, rx * 0.2));
    glow(p, candle - QPointF(0, rx * 0.24), rx * 0.35, QColor(255, 190, 90, 160));
    p.setBrush(QColor(255, 230, 150));
    p.drawEllipse(candle - QPointF(0, rx * 0.24), rx * 0.02, rx * 0.045);
    (void)rng;
    // Chairs in front.
    drawChair(p, cam, x - 0.6, z - 0.5, true, s);
    drawChair(p, cam, x + 0.6, z - 0.5, true, s);
}

// Hangs one lamp from the ceiling at the given spot. Lengths go through the camera, so far lamps
// come out smaller and hang closer to the horizon. The accent colour tints the metal or the shade,
// the hall's light colour the glow.
void drawLamp(QPainter& p, const Camera& cam, double x, double z, double ceilingH, const HallStyle& s,
              Rng& rng) {
    const QPointF anchor = cam.point(x, ceilingH, z);
    if (s.light == Light::Chandelier) {
        const QPointF c = cam.point(x, ceilingH - 0.7, z);
        const double r = cam.size(0.45, z);
        p.setPen(QPen(s.accent, std::max(1.0, r * 0.04)));
        p.drawLine(anchor, c);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r * 0.25);
        for (int i = 0; i < 8; ++i) {
            // Eight candles stand 45 degrees apart on a ring flattened to a quarter of its width.
            // The extra 0.15 r lifts each one, and its body of 0.14 r then reaches down almost to
            // the ring.
            const double a = i * M_PI / 4;
            const QPointF b = c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.25 - r * 0.15);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 200));
            p.drawRect(QRectF(b.x() - r * 0.03, b.y(), r * 0.06, r * 0.14));
            glow(p, b, r * 0.35, withAlpha(s.lightColor, 140));
        }
        // One wide, weak glow over the eight small ones ties them into a single source of light.
        glow(p, c, r * 2.4, withAlpha(s.lightColor, 110));
    } else if (s.light == Light::Pendant) {
        const QPointF c = cam.point(x, ceilingH - 1.0, z);
        const double r = cam.size(0.28, z);
        p.setPen(QPen(QColor(30, 30, 30), std::max(0.8, r * 0.03)));
        p.drawLine(anchor, c);
        QPainterPath shadeP;
        shadeP.moveTo(c + QPointF(-r * 0.3, 0));
        shadeP.lineTo(c + QPointF(r * 0.3, 0));
        shadeP.lineTo(c + QPointF(r, r * 0.7));
        shadeP.lineTo(c + QPointF(-r, r * 0.7));
        shadeP.closeSubpath();
        glossyFill(p, shadeP, s.accent, 0.2);
        QPainterPath cone;
        cone.moveTo(c + QPointF(-r, r * 0.7));
        cone.lineTo(c + QPointF(r, r * 0.7));
        cone.lineTo(c + QPointF(r * 3, r * 5));
        cone.lineTo(c + QPointF(-r * 3, r * 5));
        cone.closeSubpath();
        // The light fades out at 5 r, exactly where the cone ends, so no lower edge shows.
        // Lengthening one without the other would bring a visible border back.
        QLinearGradient lg(c, c + QPointF(0, r * 5));
        lg.setColorAt(0, withAlpha(s.lightColor, 70));
        lg.setColorAt(1, withAlpha(s.lightColor, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(lg);
        p.drawPath(cone);
        glow(p, c + QPointF(0, r * 0.7), r * 1.6, withAlpha(s.lightColor, 150));
    }
    (void)rng;
}

// The base is the middle of the pot's bottom edge, so a floor point can be passed as it is. Leaves
// start at the rim, half a size higher, and are painted after the pot so that they hang over it.
void drawPlant(QPainter& p, QPointF base, double size, Rng& rng) {
    QPainterPath pot;
    pot.moveTo(base + QPointF(-size * 0.3, -size * 0.5));
    pot.lineTo(base + QPointF(size * 0.3, -size * 0.5));
    pot.lineTo(base + QPointF(size * 0.22, 0));
    pot.lineTo(base + QPointF(-size * 0.22, 0));
    pot.closeSubpath();
    softShadow(p, pot, QPointF(size * 0.05, size * 0.03), size * 0.08, QColor(0, 0, 0, 120));
    glossyFill(p, pot, QColor(170, 90, 60), 0.2);
    for (int i = 0; i < 16; ++i)
        drawLeaf(p, base + QPointF(rng.range(-size * 0.1, size * 0.1), -size * 0.5),
                 size * rng.range(0.5, 0.9), size * 0.14, rng.range(-160, -20),
                 QColor(60, 130 + rng.below(40), 60));
}

// Builds the room from back to front: shell, floor, back wall, side pictures, far plants, tables,
// near plant, lamps, ambient light. All random choices draw from one stream in that order, so one
// more or one fewer call early on changes everything random that follows.
void paintHall(QPainter& p, const QRectF& canvas, const HallStyle& s) {
    Rng rng(s.seed * 77 + 5);
    const double W = canvas.width(), H = canvas.height();
    // The vanishing point is shifted a little to the side at random, so the halls do not all look
    // centred. Eye level lies at 42% of the height. hallPicture passes a canvas 800 units high,
    // which gives a horizon of 336 and f 416.
    Camera cam{W / 2 + (rng.uniform() - 0.5) * W * 0.1, H * 0.42, H * 0.52, 1.6};
    // The room starts at depth 0.6 because the camera divides by depth. At that distance the floor
    // edge lands near 1445 on a canvas 800 high and the ceiling edge far above it, so the surfaces
    // run past the picture's borders without gaps.
    const double roomW = 8.4, ceilingH = 3.3, zBack = 7.5, zNear = 0.6;
    auto P = [&](double x, double y, double z) { return cam.point(x, y, z); };
    const double hw = roomW / 2;
    // Ceiling, walls and floor.
    fillQuad(p,
             quad(P(-hw, ceilingH, zNear), P(hw, ceilingH, zNear), P(hw, ceilingH, zBack),
                  P(-hw, ceilingH, zBack)),
             shade(s.ceiling, 0.92));
    QLinearGradient backG(P(0, ceilingH, zBack), P(0, 0, zBack));
    backG.setColorAt(0, shade(s.wall, 0.95));
    backG.setColorAt(1, shade(s.wall, 1.05));
    const QPolygonF back =
        quad(P(-hw, ceilingH, zBack), P(hw, ceilingH, zBack), P(hw, 0, zBack), P(-hw, 0, zBack));
    fillQuad(p, back, backG);
    for (int side = -1; side <= 1; side += 2) {
        const QPolygonF wall = quad(P(side * hw, ceilingH, zNear), P(side * hw, ceilingH, zBack),
                                    P(side * hw, 0, zBack), P(side * hw, 0, zNear));
        // The side walls get darker towards the viewer, from 0.9 at the back to 0.7 in front,
        // while the back wall stays close to its full colour. This difference marks the corners of
        // the room.
        QLinearGradient g(P(side * hw, 1.5, zNear), P(side * hw, 1.5, zBack));
        g.setColorAt(0, shade(s.wall, 0.7));
        g.setColorAt(1, shade(s.wall, 0.9));
        fillQuad(p, wall, g);
        // Wainscoting along the side wall.
        fillQuad(p,
                 quad(P(side * hw, 0.9, zNear), P(side * hw, 0.9, zBack), P(side * hw, 0, zBack),
                      P(side * hw, 0, zNear)),
                 shade(s.wainscot, 0.85));
    }
    // This panelling has to come before the bricks, which cover the entire back wall including
    // this strip. What stays visible of it there is the joints between them.
    fillQuad(p, quad(P(-hw, 0.9, zBack), P(hw, 0.9, zBack), P(hw, 0, zBack), P(-hw, 0, zBack)), s.wainscot);
    if (s.view == View::Brick) {
        p.save();
        QPainterPath clip;
        clip.addPolygon(back);
        p.setClipPath(clip);
        const QRectF b = back.boundingRect();
        // With 26 rows the 183 units of the back wall give bricks about 7 high and 18 wide. Odd
        // rows start half a brick to the left for the bond, and the clip cuts off what sticks out
        // at both ends.
        const double bh = b.height() / 26, bw = bh * 2.6;
        for (int row = 0; row < 26; ++row)
            for (double x = b.left() - (row % 2) * bw / 2; x < b.right(); x += bw) {
                // Takes a random number per brick, so the row count and the brick width also
                // decide where the stream stands for everything painted afterwards. Insetting each
                // brick by one unit on all sides leaves the joints.
                const QColor brick = shade(QColor(150, 70, 46), rng.range(0.75, 1.1));
                p.fillRect(QRectF(x + 1, b.top() + row * bh + 1, bw - 2, bh - 2), brick);
            }
        p.restore();
    }
    // Floor.
    const QPolygonF floorQ = quad(P(-hw, 0, zBack), P(hw, 0, zBack), P(hw, 0, zNear), P(-hw, 0, zNear));
    fillQuad(p, floorQ, s.floorA);
    p.save();
    QPainterPath floorClip;
    floorClip.addPolygon(floorQ);
    // The clip stays on through the shine below. Tiles and planks advance in whole steps and
    // overshoot the room at the far end or the right side; without the clip they would run up the
    // walls.
    p.setClipPath(floorClip);
    if (s.floor == Floor::Marble || s.floor == Floor::Tiles) {
        const double tile = s.floor == Floor::Marble ? 0.8 : 0.5;
        for (double z = zNear; z < zBack; z += tile)
            for (double x = -hw; x < hw; x += tile) {
                // Floor is needed because x is negative in the left half: a plain cast would round
                // both -0.5 and 0.5 to 0 and put two equal tiles side by side. For marble at x
                // -4.2 and z 0.6 the indices are -6 and 0, so floorB; the next tile at x -3.4
                // gives -5, so floorA.
                const int parity =
                    (static_cast<int>(std::floor(x / tile)) + static_cast<int>(std::floor(z / tile))) & 1;
                fillQuad(p,
                         quad(cam.floorPoint(x, z + tile), cam.floorPoint(x + tile, z + tile),
                              cam.floorPoint(x + tile, z), cam.floorPoint(x, z)),
                         parity ? s.floorA : s.floorB);
            }
    } else if (s.floor == Floor::Carpet) {
        // The carpet is a small texture stretched over the floor's bounding rectangle without
        // perspective. The clip trims it to the shape of the floor.
        QImage tex = mottledTexture(QSize(300, 200), s.floorA, s.floorB, 0.05, s.seed);
        p.drawImage(floorQ.boundingRect(), tex);
    } else {
        const double plank = s.floor == Floor::Parquet ? 0.18 : 0.25;
        int i = 0;
        // Planks run away from the viewer, so their edges meet at the vanishing point. Across 8.4
        // m that takes 47 strips for parquet and 34 for planks, each in a random mix of the two
        // floor colours.
        for (double x = -hw; x < hw; x += plank, ++i) {
            const QColor c = mix(s.floorA, s.floorB, rng.uniform());
            fillQuad(p,
                     quad(cam.floorPoint(x, zBack), cam.floorPoint(x + plank, zBack),
                          cam.floorPoint(x + plank, zNear), cam.floorPoint(x, zNear)),
                     c);
        }
    }
    // Reflection of the light on a polished floor.
    QRadialGradient shine(cam.floorPoint(0, 3.5), W * 0.35);
    shine.setColorAt(0, withAlpha(s.lightColor, 60));
    shine.setColorAt(1, withAlpha(s.lightColor, 0));
    p.fillRect(floorQ.boundingRect(), shine);
    p.restore();
    // Back wall: windows or paintings.
    const int openings = 3;
    for (int i = 0; i < openings; ++i) {
        // The wall is divided into three equal parts with an opening 1.5 m wide centred in each,
        // at x -2.8, 0 and 2.8.
        const double x0 = -hw + roomW * (i + 0.5) / openings - 0.75, x1 = x0 + 1.5;
        if (s.view == View::Paintings || s.view == View::Brick) {
            // A brick wall carries one picture, in the middle. The skipped places take nothing
            // from the random stream.
            if (s.view == View::Brick && i != 1)
                continue;
            // Insetting by 0.2 on both sides leaves 1.1 m of width, the same as the height from
            // 1.4 to 2.5, so the picture is square.
            const QPointF a = P(x0 + 0.2, 2.5, zBack), b = P(x1 - 0.2, 1.4, zBack);
            drawPainting(p, QRectF(a, b), rng, s.accent);
        } else {
            const QPolygonF w =
                quad(P(x0, 2.8, zBack), P(x1, 2.8, zBack), P(x1, 1.0, zBack), P(x0, 1.0, zBack));
            drawWindowPane(p, w, s.view, s, rng);
            const QRectF wr = w.boundingRect();
            // The left curtain covers 14% of the window and reaches 18% beyond it. The accent
            // compared here belongs to hall 0, whose curtains are dark red instead of a darker
            // accent. The right curtain below repeats the test, and the two must agree.
            drawCurtain(p,
                        QRectF(wr.left() - wr.width() * 0.18, wr.top() - wr.height() * 0.06,
                               wr.width() * 0.32, wr.height() * 1.1),
                        s.accent == QColor(200, 160, 70) ? QColor(140, 30, 40) : shade(s.accent, 0.8));
            QRectF rr(wr.right() - wr.width() * 0.14, wr.top() - wr.height() * 0.06, wr.width() * 0.32,
                      wr.height() * 1.1);
            p.save();
            // Translating by twice the centre and then flipping x maps the rectangle onto itself:
            // with the centre at 500, x 460 goes to 540. The curtain stays in place, and its
            // curved edge now faces the middle of the window.
            p.translate(rr.center().x() * 2, 0);
            p.scale(-1, 1);
            drawCurtain(p, rr, s.accent == QColor(200, 160, 70) ? QColor(140, 30, 40) : shade(s.accent, 0.8));
            p.restore();
        }
    }
    if (s.light == Light::Sconce) {
        for (int i = 0; i < 4; ++i) {
            // Four lamps 2 m above the floor, at x -3.15, -1.05, 1.05 and 3.15. They share one
            // depth, so their sizes can be plain fractions of the picture height without going
            // through the camera.
            const QPointF at = P(-hw + roomW * (i + 0.5) / 4, 2.0, zBack);
            glow(p, at, H * 0.08, withAlpha(s.lightColor, 160));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 250, 240));
            p.drawEllipse(at, H * 0.008, H * 0.014);
        }
    }
    // Side wall pictures.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 2; ++k) {
            // Two pictures on each side wall, from depth 2.2 to 3.2 and from 4.5 to 5.5. All four
            // corners go through the camera, so the far edge comes out shorter.
            const double z0 = 2.2 + k * 2.3;
            const QPolygonF f = quad(P(side * hw, 2.3, z0), P(side * hw, 2.3, z0 + 1.0),
                                     P(side * hw, 1.5, z0 + 1.0), P(side * hw, 1.5, z0));
            fillQuad(p, f, s.accent);
            const QPointF cc = (f[0] + f[2]) / 2;
            QPolygonF inner;
            for (const QPointF& q : f)
                inner << cc + (q - cc) * 0.82;
            fillQuad(p, inner, QColor::fromHsv(rng.below(360), 70, 190));
        }
    // Tables, far to near.
    struct Spot {
        double x, z;
    };
    QList<Spot> spots;
    // The depths must stay in falling order, since the tables are painted in list order and near
    // ones have to cover far ones. The sideways offsets are drawn here, ahead of the plants, which
    // take from the same stream.
    for (double z : {6.2, 4.6, 3.1})
        for (double x : {-2.6, 0.0, 2.6})
            spots.append({x + rng.range(-0.2, 0.2), z});
    // These two stand at depth 7.1, behind the last row of tables, so they come before it. The
    // third plant, at depth 2.0, is in front of the nearest chairs and has to follow the tables.
    if (s.plants) {
        drawPlant(p, cam.floorPoint(-hw + 0.4, zBack - 0.4), cam.size(1.2, zBack - 0.4), rng);
        drawPlant(p, cam.floorPoint(hw - 0.4, zBack - 0.4), cam.size(1.2, zBack - 0.4), rng);
    }
    for (const Spot& sp : spots)
        drawTable(p, cam, sp.x, sp.z, s, rng);
    if (s.plants)
        drawPlant(p, cam.floorPoint(-hw + 0.6, 2.0), cam.size(1.3, 2.0), rng);
    // Lamps come after the tables so that their glow and light cones fall over them.
    for (double x : {-2.0, 2.0})
        for (double z : {3.5, 6.0})
            drawLamp(p, cam, x, z, ceilingH, s, rng);
    // Warm ambient light.
    QRadialGradient ambient(QPointF(W / 2, H * 0.35), W * 0.8);
    ambient.setColorAt(0, withAlpha(s.lightColor, 40));
    ambient.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(canvas, ambient);
}

} // namespace

// The variant must be 0 to 8, as it indexes the table unchecked, and the height must be above zero
// because the width is divided by the scale. Drawing is always 800 units high: a picture of 400 by
// 200 gets scale 0.25 and a canvas 1600 wide, so a wider format shows more to the sides instead of
// stretching the room.
QImage hallPicture(int variant, QSize size) {
    QImage img = newImage(size);
    {
        // The inner block ends the painter before the vignette and the grain change the image
        // itself. The same pattern returns in the other still pictures below.
        QPainter p(&img);
        prepare(p);
        const double scale = size.height() / 800.0;
        p.scale(scale, scale);
        paintHall(p, QRectF(0, 0, size.width() / scale, 800), kHalls[variant]);
    }
    vignette(img, 0.3);
    // Each variant gets its own grain seed, 700 to 708; the other stills use 801 to 804.
    addGrain(img, 2.5, 700 + static_cast<std::uint32_t>(variant));
    return img;
}

// ---- The restaurant's front at dusk ----

QImage facadePicture(QSize size) {
    QImage img = newImage(size);
    // One fixed stream decides which upper windows are lit and how the two plants at the door
    // look, in that order.
    Rng rng(4242);
    {
        QPainter p(&img);
        prepare(p);
        // The layout is 467 units high; W is whatever width results. Positions are therefore
        // measured from the left edge, from W or from W / 2, and the vertical numbers are
        // constants.
        const double s = size.height() / 467.0;
        p.scale(s, s);
        const double W = size.width() / s;
        QLinearGradient sky(0, 0, 0, 120);
        sky.setColorAt(0, QColor(40, 50, 100));
        sky.setColorAt(1, QColor(230, 140, 100));
        p.fillRect(QRectF(0, 0, W, 120), sky);
        // Building.
        QImage plaster =
            mottledTexture(QSize(350, 200), QColor(226, 196, 150), QColor(206, 170, 124), 0.03, 77);
        // The wall starts at 40 and covers the lower part of the sky, of which a strip at the top
        // remains.
        p.drawImage(QRectF(0, 40, W, 340), plaster);
        p.fillRect(QRectF(0, 40, W, 8), QColor(170, 130, 90));
        p.fillRect(QRectF(0, 200, W, 10), QColor(190, 150, 110));
        // Upper windows.
        for (int i = 0; i < 6; ++i) {
            // Six equal slots share the width between the margins of 40. For W 800 a slot is 120
            // wide, and the windows start at 60, 180 and so on up to 660.
            const QRectF r(40 + i * (W - 80) / 6 + 20, 80, 60, 90);
            p.fillRect(r.adjusted(-6, -6, 6, 6), QColor(240, 226, 200));
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            // One random number per window picks lit or dark. Both gradient stops use the same
            // result, so a window never mixes the two.
            const bool lit = rng.uniform() < 0.5;
            g.setColorAt(0, lit ? QColor(255, 210, 130) : QColor(60, 70, 100));
            g.setColorAt(1, lit ? QColor(220, 150, 70) : QColor(40, 46, 70));
            p.fillRect(r, g);
            p.setPen(QPen(QColor(240, 230, 210), 3));
            p.drawLine(truncated({r.center().x(), r.top(), r.center().x(), r.bottom()}));
            p.drawLine(truncated({r.left(), r.top() + 30, r.right(), r.top() + 30}));
        }
        // Sign board.
        QRectF sign(W / 2 - 170, 214, 340, 54);
        QPainterPath signPath;
        signPath.addRoundedRect(sign, 10, 10);
        softShadow(p, signPath, QPointF(3, 5), 8, QColor(0, 0, 0, 150));
        QLinearGradient sg(sign.topLeft(), sign.bottomLeft());
        sg.setColorAt(0, QColor(110, 24, 40));
        sg.setColorAt(1, QColor(70, 12, 24));
        p.setPen(QPen(QColor(220, 180, 90), 3));
        p.setBrush(sg);
        p.drawPath(signPath);
        // If this font is not installed, Qt substitutes another one and the sign looks different.
        // The pixel size counts in the painter's units, so the lettering scales along with the
        // board.
        QFont font(QStringLiteral("Z003"));
        font.setPixelSize(42);
        p.setFont(font);
        p.setPen(QColor(255, 220, 130));
        p.drawText(sign, Qt::AlignCenter, QString::fromUtf8("Вкуснелла"));
        glow(p, sign.center(), 200, QColor(255, 200, 120, 40));
        // Ground floor: arched windows with a warm interior and a door.
        for (int i = 0; i < 4; ++i) {
            const double x = 30 + i * (W - 60) / 4 + (i >= 2 ? 40 : 0);
            const double w = (W - 60) / 4 - 50;
            if (i >= 2 && x + w > W)
                continue;
            QRectF r(i < 2 ? x : x - 20, 290, w, 120);
            // The two inner windows are moved next to the door: one ends at W / 2 - 80, the other
            // starts at W / 2 + 80. The door with its frame reaches 46 to either side, so 34 units
            // of wall stay free.
            if (i == 1 || i == 2)
                r.moveLeft(i == 1 ? W / 2 - 60 - w - 20 : W / 2 + 80);
            QPainterPath arch;
            arch.moveTo(r.bottomLeft());
            arch.lineTo(r.left(), r.top() + 30);
            // The arc starts at the left end of its ellipse, the very point the line before it
            // reached, and sweeps clockwise over the top to the right end. Its height of 60 must
            // stay twice the offset of 30 used there, or a kink appears.
            arch.arcTo(QRectF(r.left(), r.top(), r.width(), 60), 180, -180);
            arch.lineTo(r.bottomRight());
            arch.closeSubpath();
            QRadialGradient warm(r.center(), r.width());
            warm.setColorAt(0, QColor(255, 220, 140));
            warm.setColorAt(1, QColor(200, 110, 50));
            p.setPen(QPen(QColor(90, 50, 30), 5));
            p.setBrush(warm);
            p.drawPath(arch);
            // Silhouettes of tables and lamps inside.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 60, 30, 150));
            p.drawEllipse(QPointF(r.center().x(), r.bottom() - 30), r.width() * 0.3, 6);
            p.drawRect(QRectF(r.center().x() - 2, r.bottom() - 30, 4, 30));
            glow(p, QPointF(r.center().x(), r.top() + 40), 30, QColor(255, 240, 200, 160));
            glow(p, r.center(), r.width() * 0.8, QColor(255, 190, 100, 50));
        }
        // Door.
        QRectF door(W / 2 - 40, 296, 80, 124);
        p.fillRect(door.adjusted(-6, -6, 6, 0), QColor(90, 50, 30));
        QImage wood = woodTexture(QSize(80, 124), QColor(140, 80, 40), QColor(90, 50, 24), 78, 0, true);
        p.drawImage(door, wood);
        p.setPen(QPen(QColor(60, 30, 16), 2));
        p.drawLine(truncated({door.center().x(), door.top(), door.center().x(), door.bottom()}));
        p.setBrush(QColor(230, 190, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(door.center().x() - 8, door.center().y()), 3, 3);
        p.drawEllipse(QPointF(door.center().x() + 8, door.center().y()), 3, 3);
        // Striped awnings over the windows.
        for (double ax : {20.0, W - 250}) {
            const QRectF a(ax, 270, 230, 30);
            QPainterPath aw;
            aw.moveTo(a.left() + 10, a.top());
            aw.lineTo(a.right() - 10, a.top());
            aw.lineTo(a.right(), a.bottom());
            // The lower edge runs from right to left in ten scallops of 23 units and ends at the
            // left corner, from where the outline is closed.
            for (int k = 0; k < 10; ++k)
                aw.quadTo(QPointF(a.right() - (k + 0.5) * a.width() / 10, a.bottom() + 10),
                          QPointF(a.right() - (k + 1) * a.width() / 10, a.bottom()));
            aw.closeSubpath();
            softShadow(p, aw, QPointF(0, 8), 8, QColor(0, 0, 0, 120));
            p.save();
            p.setClipPath(aw);
            // Stripes are plain rectangles, cut to the awning by the clip. They are 12 units
            // longer than the awning so that they also fill the scallops hanging below it.
            for (int k = 0; k < 12; ++k)
                p.fillRect(QRectF(a.left() + k * a.width() / 12, a.top(), a.width() / 12, a.height() + 12),
                           k % 2 ? QColor(250, 240, 220) : QColor(140, 24, 40));
            p.restore();
        }
        // Pavement.
        QImage stones = mottledTexture(QSize(350, 50), QColor(120, 110, 104), QColor(90, 84, 80), 0.05, 79);
        p.drawImage(QRectF(0, 420, W, 47), stones);
        p.setPen(QPen(QColor(70, 66, 62, 160), 1));
        // Slanted joints every 28 units, each ending 20 further left at the lower edge, make the
        // pavement seem to recede.
        for (double x = 0; x < W; x += 28)
            p.drawLine(QPointF(x, 420), QPointF(x - 20, 467));
        QLinearGradient spill(0, 420, 0, 467);
        spill.setColorAt(0, QColor(255, 200, 120, 90));
        spill.setColorAt(1, QColor(255, 200, 120, 0));
        p.fillRect(QRectF(0, 420, W, 47), spill);
        // Street lamp and plants.
        p.setPen(QPen(QColor(30, 30, 34), 6));
        p.drawLine(QPointF(W - 30, 460), QPointF(W - 30, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 44));
        p.drawRect(QRectF(W - 44, 236, 28, 18));
        p.setBrush(QColor(255, 236, 180));
        p.drawRect(QRectF(W - 40, 240, 20, 12));
        glow(p, QPointF(W - 30, 248), 70, QColor(255, 220, 150, 150));
        // Both pots stand on the pavement, 70 units from the middle of the door. They are painted
        // late because they overlap the wall and the pavement.
        drawPlant(p, QPointF(W / 2 - 70, 440), 50, rng);
        drawPlant(p, QPointF(W / 2 + 70, 440), 50, rng);
    }
    vignette(img, 0.3);
    addGrain(img, 2.5, 801);
    return img;
}

// ---- A leather-bound menu with cutlery, the way into the menu screen ----

QImage menuBookPicture(QSize size) {
    QImage img = newImage(size);
    {
        QPainter p(&img);
        prepare(p);
        // Here the width sets the scale, with 216 units across, and the height follows from the
        // format. The book itself is fixed and reaches down to 198.
        const double s = size.width() / 216.0;
        p.scale(s, s);
        const QRectF all(0, 0, 216, size.height() / s);
        // The texture has as many pixels as the picture, and the target rectangle covers exactly
        // the same area after scaling, so the weave is not enlarged.
        p.drawImage(all, linenTexture(size, QColor(236, 226, 206), 91, 0.08));
        drawCutlery(p, QPointF(22, 30), 170, 0, true);
        drawCutlery(p, QPointF(196, 30), 170, 0, false);
        const QRectF book(44, 36, 128, 162);
        QPainterPath bp;
        bp.addRoundedRect(book, 6, 6);
        softShadow(p, bp, QPointF(4, 6), 8, QColor(0, 0, 0, 150));
        QImage leather = mottledTexture(QSize(128, 162), QColor(110, 20, 30), QColor(80, 10, 20), 0.09, 92);
        texturedFill(p, bp, leather);
        // A translucent dark strip 12 wide serves as the spine. The gilt border keeps 18 units
        // from this side and 10 from the others to make room for it.
        p.fillRect(QRectF(book.left(), book.top(), 12, book.height()), QColor(60, 8, 16, 160));
        p.setPen(QPen(QColor(220, 180, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(book.adjusted(18, 10, -10, -10), 4, 4);
        // Ornament: a gilded plate with a cloche.
        const QPointF c(book.center().x() + 4, book.center().y() + 4);
        QPainterPath cloche;
        cloche.moveTo(c + QPointF(-34, 10));
        // The curve peaks at 23 above the centre although its control points are at 34. The knob,
        // centred at 26 with a half height of 4, therefore overlaps the dome slightly and does not
        // float.
        cloche.cubicTo(c + QPointF(-34, -34), c + QPointF(34, -34), c + QPointF(34, 10));
        cloche.closeSubpath();
        QLinearGradient gold(c + QPointF(-34, -30), c + QPointF(34, 10));
        gold.setColorAt(0, QColor(250, 220, 140));
        gold.setColorAt(0.5, QColor(200, 150, 60));
        gold.setColorAt(1, QColor(240, 200, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPath(cloche);
        p.drawRoundedRect(QRectF(c.x() - 44, c.y() + 10, 88, 6), 3, 3);
        p.drawEllipse(c + QPointF(0, -26), 5, 4);
        glossyFill(p, cloche, QColor(230, 180, 80), 0.8);
    }
    vignette(img, 0.25);
    addGrain(img, 2.0, 802);
    return img;
}

QImage menuBackground(QSize size) {
    // The wood texture is itself the picture, already at full size, so this routine works in
    // pixels and sets no scale.
    QImage img = woodTexture(size, QColor(104, 62, 36), QColor(46, 24, 14), 93, size.height() / 5.0);
    {
        QPainter p(&img);
        prepare(p);
        QRadialGradient light(QPointF(size.width() * 0.5, size.height() * 0.35), size.width() * 0.7);
        light.setColorAt(0, QColor(255, 220, 170, 50));
        light.setColorAt(1, QColor(0, 0, 0, 80));
        p.fillRect(img.rect(), light);
    }
    vignette(img, 0.45);
    addGrain(img, 1.5, 803);
    return img;
}

// ---- The author's picture: a drawn figure, flat illustration style ----

QImage authorPicture(QSize size) {
    QImage img = newImage(size);
    {
        QPainter p(&img);
        prepare(p);
        // The width is divided into 600 units and the height follows. The round portrait spans 50
        // to 450 vertically, so the format must be tall enough to hold it.
        const double s = size.width() / 600.0;
        p.scale(s, s);
        const QRectF all(0, 0, 600, size.height() / s);
        QLinearGradient bg(all.topLeft(), all.bottomRight());
        bg.setColorAt(0, QColor(250, 226, 214));
        bg.setColorAt(1, QColor(214, 200, 240));
        p.fillRect(all, bg);
        Rng rng(94);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            p.setBrush(QColor(255, 255, 255, 40 + rng.below(50)));
            const double r = rng.range(20, 70);
            p.drawEllipse(QPointF(rng.range(0, 600), rng.range(0, 517)), r, r);
        }
        const QPointF c(300, 250);
        QPainterPath frame;
        frame.addEllipse(c, 200, 200);
        softShadow(p, frame, QPointF(6, 10), 16, QColor(80, 40, 60, 110));
        p.setBrush(QColor(120, 170, 200));
        p.drawPath(frame);
        p.save();
        // The shoulders extend below the circle, to 470, and are cut off round by this clip. The
        // shadow and the disc are painted before it is set.
        p.setClipPath(frame);
        // Shoulders in a blouse with a collar.
        QPainterPath body;
        body.moveTo(c + QPointF(-190, 220));
        body.cubicTo(c + QPointF(-170, 90), c + QPointF(-90, 80), c + QPointF(0, 80));
        body.cubicTo(c + QPointF(90, 80), c + QPointF(170, 90), c + QPointF(190, 220));
        body.closeSubpath();
        glossyFill(p, body, QColor(90, 60, 140), 0.2);
        QPainterPath collar;
        collar.moveTo(c + QPointF(-50, 80));
        collar.lineTo(c + QPointF(0, 130));
        collar.lineTo(c + QPointF(50, 80));
        collar.lineTo(c + QPointF(30, 72));
        collar.lineTo(c + QPointF(0, 100));
        collar.lineTo(c + QPointF(-30, 72));
        collar.closeSubpath();
        p.setBrush(QColor(250, 246, 240));
        p.drawPath(collar);
        // Neck and head.
        const QColor skin(240, 200, 170);
        p.setBrush(shade(skin, 0.9));
        p.drawRect(QRectF(c.x() - 22, c.y() + 20, 44, 70));
        // Hair behind.
        QPainterPath hairBack;
        hairBack.addRoundedRect(QRectF(c.x() - 92, c.y() - 120, 184, 210), 90, 90);
        p.setBrush(QColor(90, 52, 34));
        p.drawPath(hairBack);
        QPainterPath face;
        face.addEllipse(QPointF(c.x(), c.y() - 30), 70, 86);
        glossyFill(p, face, skin, 0.3);
        // Fringe.
        QPainterPath fringe;
        fringe.moveTo(c + QPointF(-76, -40));
        fringe.cubicTo(c + QPointF(-80, -140), c + QPointF(80, -150), c + QPointF(78, -40));
        fringe.cubicTo(c + QPointF(40, -90), c + QPointF(-10, -100), c + QPointF(-76, -40));
        glossyFill(p, fringe, QColor(110, 64, 40), 0.4);
        // A calm, simple face: closed-eye arcs, cheeks, a smile.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(80, 50, 40), 4, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from the right. From 200
        // over 140 degrees is the lower part of the ellipse, so the eyes and the mouth all curve
        // downwards in the middle.
        p.drawArc(QRectF(c.x() - 44, c.y() - 46, 28, 16), 200 * 16, 140 * 16);
        p.drawArc(QRectF(c.x() + 16, c.y() - 46, 28, 16), 200 * 16, 140 * 16);
        p.setPen(QPen(QColor(190, 90, 90), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - 22, c.y() - 10, 44, 26), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 140, 140, 90));
        p.drawEllipse(QPointF(c.x() - 44, c.y() - 8), 14, 9);
        p.drawEllipse(QPointF(c.x() + 44, c.y() - 8), 14, 9);
        // Removing the clip lets the leaves show in full, as they sit at radius 206, just outside
        // the circle of 200.
        p.restore();
        // Ring of leaves around the frame.
        for (int i = 0; i < 36; ++i) {
            // Thirty-six leaves stand 10 degrees apart. Adding 100 degrees to the direction from
            // the centre turns each one along the ring with a slight tilt.
            const double a = i * 2 * M_PI / 36;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 206;
            drawLeaf(p, at, 30, 10, a * 180 / M_PI + 100, QColor(90, 150, 90));
        }
    }
    addGrain(img, 1.5, 804);
    return img;
}

// ---- Animations ----

QList<QImage> steamingCupFrames(QSize size, int frames) {
    QList<QImage> out;
    // The background is made once and copied for each frame. It is the same in all of them, so
    // only the steam moves. With zero frames the loop is skipped and the list stays empty.
    const QImage tex = linenTexture(size, QColor(120, 70, 50), 95, 0.08);
    for (int f = 0; f < frames; ++f) {
        QImage img = tex.copy();
        QPainter p(&img);
        prepare(p);
        const double s = size.width() / 321.0;
        p.scale(s, s);
        // Dividing by the number of frames, not by one less, leaves the last frame a step short of
        // the first. With 8 frames it is at 315 degrees, and the loop returns to 0 without showing
        // a picture twice.
        const double phase = 2 * M_PI * f / frames;
        QRadialGradient light(QPointF(160, 120), 260);
        light.setColorAt(0, QColor(255, 230, 200, 60));
        light.setColorAt(1, QColor(0, 0, 0, 90));
        p.fillRect(QRectF(0, 0, 321, 350), light);
        // Saucer and cup, side view.
        drawPlate(p, QPointF(160, 296), 130, 34, QColor(250, 248, 244), QColor(150, 40, 50));
        QPainterPath cup;
        cup.moveTo(70, 190);
        cup.cubicTo(70, 280, 110, 300, 160, 300);
        cup.cubicTo(210, 300, 250, 280, 250, 190);
        cup.closeSubpath();
        QPainterPath handle;
        handle.addEllipse(QPointF(258, 225), 30, 26);
        QPainterPath hole;
        hole.addEllipse(QPointF(258, 225), 17, 14);
        // Subtracting the smaller ellipse leaves a ring with a real hole, through which the
        // background shows. The cup is painted later and hides the part of the ring that reaches
        // inside it.
        handle = handle.subtracted(hole);
        glossyFill(p, handle, QColor(246, 244, 240), 0.3);
        QLinearGradient cg(70, 0, 250, 0);
        cg.setColorAt(0, QColor(210, 206, 200));
        cg.setColorAt(0.35, QColor(255, 255, 252));
        cg.setColorAt(1, QColor(190, 186, 182));
        p.setPen(Qt::NoPen);
        p.setBrush(cg);
        p.drawPath(cup);
        p.setPen(QPen(QColor(150, 40, 50), 4));
        p.drawArc(QRectF(72, 200, 176, 30), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 248));
        // The rim ellipse is as wide as the cup's opening, 70 to 250, and covers its straight
        // upper edge. The coffee is smaller on all sides, so a white lip remains.
        p.drawEllipse(QPointF(160, 190), 90, 18);
        QRadialGradient coffee(QPointF(150, 188), 80);
        coffee.setColorAt(0, QColor(160, 100, 60));
        coffee.setColorAt(1, QColor(80, 40, 20));
        p.setBrush(coffee);
        p.drawEllipse(QPointF(160, 191), 80, 13);
        // Three wisps of steam rising and swaying; one period per loop.
        for (int w = 0; w < 3; ++w) {
            QPainterPath steam;
            const double x0 = 120 + w * 40;
            for (int k = 0; k <= 40; ++k) {
                const double t = k / 40.0;
                const double y = 180 - t * 160;
                // The phase is added once inside the sine, so a full turn brings each wisp back to
                // its start. The sway widens from 8 units at the cup to 26 at the top, and the
                // offset of 2.1 per wisp keeps the three from moving in step.
                const double x = x0 + std::sin(t * 5 + phase + w * 2.1) * (8 + t * 18);
                k == 0 ? steam.moveTo(x, y) : steam.lineTo(x, y);
            }
            // Three strokes along the same path, 6, 13 and 20 wide with falling opacity, build a
            // soft edge. The gradient is clear at both ends, so the steam neither starts nor stops
            // abruptly.
            for (int layer = 0; layer < 3; ++layer) {
                QLinearGradient sg(0, 180, 0, 20);
                sg.setColorAt(0, QColor(255, 255, 255, 0));
                sg.setColorAt(0.25, QColor(255, 255, 255, 70 - layer * 15));
                sg.setColorAt(1, QColor(255, 255, 255, 0));
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QBrush(sg), 6 + layer * 7, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(steam);
            }
        }
        // The painter is closed before the image goes into the list, so the stored frame is
        // finished and nothing is still drawing on it.
        p.end();
        out << img;
    }
    return out;
}

QList<QImage> candleFrames(QSize size, int frames) {
    QList<QImage> out;
    const QImage table = woodTexture(size, QColor(96, 56, 32), QColor(40, 20, 12), 96, size.height() / 3.0);
    for (int f = 0; f < frames; ++f) {
        QImage img = table.copy();
        QPainter p(&img);
        prepare(p);
        const double s = size.width() / 321.0;
        p.scale(s, s);
        const double phase = 2 * M_PI * f / frames;
        // Stays between 0.70 and 1.00. The phase is multiplied by whole numbers only, here and in
        // the flame's position and tilt, because any other factor would make the loop jump at its
        // end.
        const double flicker = 0.85 + 0.1 * std::sin(phase) + 0.05 * std::sin(3 * phase + 1);
        const QPointF flame(160, 120 + 2 * std::sin(2 * phase));
        // Darkens the table before the glow is added, so the candle appears to be the source of
        // light.
        p.fillRect(QRectF(0, 0, 321, 350), QColor(0, 0, 0, 120));
        glow(p, flame, 220 * flicker, QColor(255, 170, 70, static_cast<int>(120 * flicker)));
        // Glass holder and candle.
        QPainterPath glass;
        glass.addRoundedRect(QRectF(110, 170, 100, 130), 14, 14);
        softShadow(p, glass, QPointF(10, 10), 12, QColor(0, 0, 0, 160));
        QLinearGradient cg(120, 0, 200, 0);
        cg.setColorAt(0, QColor(240, 220, 190));
        cg.setColorAt(0.4, QColor(255, 246, 226));
        cg.setColorAt(1, QColor(200, 170, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(cg);
        p.drawRoundedRect(QRectF(125, 140, 70, 150), 8, 8);
        p.setBrush(QColor(255, 240, 200, static_cast<int>(160 * flicker)));
        p.drawEllipse(QPointF(160, 142), 35, 8);
        p.setBrush(QColor(255, 200, 120, 50));
        p.setPen(QPen(QColor(255, 230, 190, 110), 3));
        // The glass is filled with a translucent colour after the candle, so the candle shows
        // through it. Its shadow was cast earlier, beneath both.
        p.drawPath(glass);
        p.setPen(QPen(QColor(40, 30, 20), 3));
        p.drawLine(QPointF(160, 140), QPointF(160, 128));
        // The flame: an outer glow, a yellow body and a bluish base; it leans and stretches.
        p.save();
        // Moving the origin to the flame makes it lean and stretch about its own centre. At full
        // size it reaches 12 units down, to about 132, and so covers the tip of the wick at 128.
        p.translate(flame);
        p.rotate(6 * std::sin(phase + 0.5));
        p.scale(1, flicker);
        QPainterPath fl;
        fl.moveTo(0, 12);
        fl.cubicTo(-14, 6, -10, -18, 0, -46);
        fl.cubicTo(10, -18, 14, 6, 0, 12);
        QRadialGradient fg(QPointF(0, -4), 40);
        fg.setColorAt(0, QColor(255, 255, 230));
        fg.setColorAt(0.4, QColor(255, 210, 90));
        fg.setColorAt(1, QColor(255, 120, 30, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fg);
        p.drawPath(fl);
        p.setBrush(QColor(120, 150, 255, 120));
        p.drawEllipse(QPointF(0, 6), 5, 6);
        p.restore();
        // A sprig of leaves and two berries by the holder.
        drawLeaf(p, QPointF(220, 300), 60, 18, -20, QColor(50, 110, 60));
        drawLeaf(p, QPointF(220, 300), 50, 15, 30, QColor(60, 120, 70));
        QPainterPath b1, b2;
        b1.addEllipse(QPointF(232, 306), 9, 9);
        b2.addEllipse(QPointF(248, 300), 8, 8);
        glossyFill(p, b1, QColor(190, 20, 30), 0.9);
        glossyFill(p, b2, QColor(190, 20, 30), 0.9);
        p.end();
        out << img;
    }
    return out;
}

QList<QImage> turningPlateFrames(QSize size, int frames) {
    QList<QImage> out;
    const QImage cloth = linenTexture(size, QColor(120, 24, 40), 97, 0.1);
    for (int f = 0; f < frames; ++f) {
        QImage img = cloth.copy();
        QPainter p(&img);
        prepare(p);
        // The height sets the scale here, at 89 units, and the plate is centred in whatever width
        // results.
        const double s = size.height() / 89.0;
        p.scale(s, s);
        const double W = size.width() / s;
        const QPointF c(W / 2, 46);
        drawCutlery(p, QPointF(c.x() - 78, 8), 74, 0, true);
        drawCutlery(p, QPointF(c.x() + 78, 8), 74, 0, false);
        drawPlate(p, c, 56, 36, QColor(250, 248, 244), QColor(0, 0, 0, 0));
        // Gold pattern on the rim, turning once around in a loop (the pattern repeats every 45 degrees).
        const double turn = 45.0 * f / frames;
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 8; ++k) {
            const double a = (k * 45 + turn) * M_PI / 180;
            // The dots travel on an ellipse of 48 by 31 inside the plate's 56 by 36, which keeps
            // them on the rim and makes the turn look seen at an angle.
            const QPointF at = c + QPointF(std::cos(a) * 48, std::sin(a) * 31);
            p.setBrush(QColor(210, 160, 60));
            p.drawEllipse(at, 4.5, 3);
            // Half a step further on, midway between two gold dots, so the blue ones share the
            // same 45 degree repeat.
            const double b = a + 22.5 * M_PI / 180;
            p.setBrush(QColor(40, 90, 160));
            p.drawEllipse(c + QPointF(std::cos(b) * 48, std::sin(b) * 31), 2.2, 1.6);
        }
        // A cherry dessert in the middle with a highlight that travels with the turn.
        QPainterPath cake;
        cake.addEllipse(c, 20, 13);
        glossyFill(p, cake, QColor(246, 230, 200), 0.3);
        for (int k = 0; k < 3; ++k) {
            // The three cherries repeat every 120 degrees, not every 45, so their turn is
            // multiplied by 8 / 3: when the rim has gone 45 degrees, each cherry has reached the
            // place of the next. A different number of cherries needs a different factor.
            const double a = (k * 120 + turn * 8 / 3) * M_PI / 180;
            QPainterPath cherry;
            cherry.addEllipse(c + QPointF(std::cos(a) * 9, std::sin(a) * 5 - 2), 5, 4.5);
            glossyFill(p, cherry, QColor(170, 10, 30), 1.0);
        }
        p.end();
        out << img;
    }
    return out;
}

} // namespace gen
