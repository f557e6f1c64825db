// The sixteen dish illustrations. Each is drawn on a 480-unit-high canvas whose width follows the
// picture's aspect ratio; the dish sits in the middle on a table surface that fills the whole canvas.

#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace gen {

namespace {

// The drawing surface plus its unit system. Dish code works in units where the height is fixed at
// 480, and only scale ties those units to device pixels. A 1280 by 960 image gives scale 2, width
// 640 and cx() 320, so dishes are placed relative to cx() rather than at a fixed x.
struct Canvas {
    QImage image;
    double scale; // device pixels per unit
    double width; // canvas width in units
    double cx() const { return width / 2; }
};

// Selects the backdrop that drawSurface builds. Linen and Gingham take their colour from the tint
// argument, while the two woods and Slate use fixed colours, which is why their callers pass an
// empty tint.
enum class Surface { DarkWood, LightWood, Linen, Gingham, Slate };

// Builds the backdrop as a texture in device pixels, then paints it over the canvas in units and
// adds a light falloff. It covers the whole canvas, so a dish has to call it before drawing
// anything else. The seed varies the grain or weave independently of the dish's Rng.
void drawSurface(QPainter& p, const Canvas& c, Surface kind, QColor tint, std::uint32_t seed) {
    const QSize dev = c.image.size();
    const QRectF all(0, 0, c.width, 480);
    QImage tex;
    switch (kind) {
    case Surface::DarkWood:
        tex = woodTexture(dev, QColor(120, 72, 42), QColor(52, 28, 16), seed, dev.height() / 3.2);
        break;
    case Surface::LightWood:
        tex = woodTexture(dev, QColor(222, 186, 140), QColor(168, 118, 74), seed, dev.height() / 4.0);
        break;
    case Surface::Linen:
        tex = linenTexture(dev, tint, seed, 0.08);
        break;
    case Surface::Slate:
        tex = mottledTexture(dev, QColor(44, 48, 54), QColor(78, 84, 92), 0.012, seed);
        break;
    // The braces give tp its own scope, so the painter on tex has ended before tex is drawn onto
    // the canvas below.
    case Surface::Gingham: {
        tex = linenTexture(dev, QColor(246, 242, 236), seed, 0.07);
        QPainter tp(&tex);
        // Nine cells fit the height, so horizontal bands fall on cells 0, 2, 4, 6 and 8 and the
        // cloth has a coloured band at both top and bottom. The width is not a whole number of
        // cells in general, so the last column may be cut.
        const double cell = dev.height() / 9.0;
        // The band has to stay translucent, because the check pattern comes from overlap. One
        // layer of alpha 120 covers about 47 percent, and where a column crosses a row the two
        // together cover about 72 percent, giving the darker squares.
        QColor band = withAlpha(tint, 120);
        tp.setPen(Qt::NoPen);
        for (double x = 0; x < dev.width(); x += 2 * cell)
            tp.fillRect(QRectF(x, 0, cell, dev.height()), band);
        for (double y = 0; y < dev.height(); y += 2 * cell)
            tp.fillRect(QRectF(0, y, dev.width(), cell), band);
        break;
    }
    }
    // The texture has the image's own pixel size, and the target rectangle times the painter's
    // scale is that same size, so the texture lands without being enlarged or shrunk.
    p.drawImage(all, tex);
    // Soft light from the top left.
    QRadialGradient light(QPointF(c.width * 0.3, 80), c.width * 0.9);
    // The warm tint fades into translucent black, so one gradient both lights the upper left and
    // dims the far side. Past the gradient's radius the last colour simply continues, which keeps
    // the far corners dark.
    light.setColorAt(0, QColor(255, 240, 210, 50));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(all, light);
}

// Derives the unit system from the height alone, then gets the width in units from it, so a wider
// picture shows more table instead of a stretched dish. The height must be above zero because the
// width is divided by the scale.
Canvas makeCanvas(QSize size) {
    // Width starts as 0 and is filled in on the next line because it needs the scale computed
    // here. A 720 pixel high image gives 720 / 480 = 1.5.
    Canvas c{QImage(size, QImage::Format_RGB32), size.height() / 480.0, 0};
    c.width = size.width() / c.scale;
    c.image.fill(Qt::black);
    return c;
}

// Last pass over the finished pixels. It works on the image directly, not through a painter, so it
// must run after the dish's QPainter is gone. The vignette goes first so that the grain is laid
// over the darkened result.
QImage finish(Canvas& c, std::uint32_t seed) {
    vignette(c.image, 0.35);
    addGrain(c.image, 3.0, seed);
    return c.image;
}

// A liquid surface: radial colour from a lighter middle, mottled, with a soft sheen.
void soup(QPainter& p, const QRectF& r, QColor base, QColor mottle, std::uint32_t seed,
          double mottleScale = 0.03) {
    // The ellipse path is reused for the base colour, the mottling and the sheen, which keeps the
    // three layers within the same outline.
    QPainterPath path;
    path.addEllipse(r);
    QRadialGradient g(r.center() - QPointF(r.width() * 0.1, r.height() * 0.1), r.width() * 0.6);
    g.setColorAt(0, shade(base, 1.12));
    g.setColorAt(0.8, base);
    g.setColorAt(1, shade(base, 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    // The texture is sized from the rectangle in canvas units, not device pixels, so a larger
    // output image does not make the mottling finer. Its colour range goes from fully transparent
    // to alpha 120 of one hue, letting the radial base colour show through.
    QImage tex = mottledTexture(QSize(static_cast<int>(r.width()), static_cast<int>(r.height())),
                                withAlpha(mottle, 0), withAlpha(mottle, 120), mottleScale, seed);
    texturedFill(p, path, tex);
    // Sheen of light on the surface.
    QRadialGradient sheen(r.center() + QPointF(-r.width() * 0.22, -r.height() * 0.25), r.width() * 0.25);
    // White fading to white at alpha 0 makes the highlight vanish smoothly. The whole ellipse is
    // filled, but beyond the gradient's radius the fill is fully transparent and changes nothing.
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawPath(path);
    // Darker band where the liquid meets the wall.
    p.setBrush(Qt::NoBrush);
    // The stroke is 2 percent of the width and the ellipse is inset by 1 percent, so at the sides
    // the outer edge of the stroke meets the rim. For a 400 unit wide surface that is an 8 unit
    // pen on an ellipse inset by 4. The pen and the empty brush stay set on return, since soup
    // does not save the painter state.
    p.setPen(QPen(withAlpha(shade(base, 0.5), 90), r.width() * 0.02));
    p.drawEllipse(r.adjusted(r.width() * 0.01, r.height() * 0.01, -r.width() * 0.01, -r.height() * 0.01));
}

// Scatters small glossy discs over the ellipse inscribed in r. Nothing is clipped here: the drops
// stay inside because their centres stop at 90 percent of the way to the edge, which suits
// surfaces much larger than a drop.
void oilDrops(QPainter& p, const QRectF& r, int count, Rng& rng, QColor color) {
    p.save();
    for (int i = 0; i < count; ++i) {
        // The square root spreads drops evenly by area; a plain uniform distance would crowd them
        // in the middle. A draw of 0.25 gives 0.5 * 0.9 = 0.45 of the radius, so a quarter of the
        // drops fall within half of the reachable distance.
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform()) * 0.9;
        const QPointF at =
            r.center() + QPointF(std::cos(a) * r.width() / 2 * d, std::sin(a) * r.height() / 2 * d);
        const double s = rng.range(2, 7);
        p.setPen(QPen(withAlpha(shade(color, 0.7), 140), 0.8));
        p.setBrush(withAlpha(color, 110));
        p.drawEllipse(at, s, s * 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(at + QPointF(-s * 0.3, -s * 0.3), s * 0.25, s * 0.25);
    }
    p.restore();
}

// Builds a curled, tapering body as two matching rows of points on either side of a circular
// centre line, then adds bands and a tail. The point at is the centre of the curl, not of the
// body, and angle is in degrees.
void shrimp(QPainter& p, QPointF at, double size, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QList<QPointF> outer, inner;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // The sweep runs from -20 to 220 degrees, which leaves a 120 degree opening in the curl.
        // Qt's y axis points down, so rising angles go clockwise on screen.
        const double a = (-20 + 240 * t) * M_PI / 180;
        // Thickness falls linearly from 0.42 to 0.147 of size. For size 44 the body goes from
        // about 18.5 units at the head to 6.5 at the tail, around a centre line of radius 24.2.
        const double th = size * 0.42 * (1 - 0.65 * t);
        outer << QPointF(std::cos(a), std::sin(a)) * (size * 0.55 + th / 2);
        inner << QPointF(std::cos(a), std::sin(a)) * (size * 0.55 - th / 2);
    }
    QPainterPath body;
    body.moveTo(outer[0]);
    // The outline goes forward along the outer points and back along the inner ones. Walking both
    // rows in the same direction would make the outline cross itself.
    for (int i = 1; i <= n; ++i)
        body.lineTo(outer[i]);
    for (int i = n; i >= 0; --i)
        body.lineTo(inner[i]);
    body.closeSubpath();
    softShadow(p, body, QPointF(2, 3), 4, QColor(60, 10, 0, 120));
    QRadialGradient g(QPointF(0, 0), size * 0.8);
    // Stops are fractions of 0.8 * size. At the thick end the body spans radii 0.34 to 0.76 of
    // size, or 0.425 to 0.95 of the gradient, so the pale stop lies just inside the curl and the
    // dark one just outside it.
    g.setColorAt(0.3, QColor(255, 214, 190));
    g.setColorAt(0.7, QColor(244, 120, 80));
    g.setColorAt(1, QColor(214, 70, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(QPen(QColor(200, 70, 40, 150), size * 0.03));
    // Equal indexes in the two rows share an angle, so joining them gives a band straight across
    // the body. Starting at 2 and stopping before n leaves both ends free of bands.
    for (int i = 2; i < n; i += 2)
        p.drawLine(outer[i], inner[i]);
    // Tail fan.
    const QPointF tip = (outer[n] + inner[n]) / 2;
    QPainterPath tail;
    tail.moveTo(tip);
    tail.lineTo(tip + QPointF(size * 0.25, -size * 0.05));
    tail.lineTo(tip + QPointF(size * 0.2, size * 0.18));
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 60, 35));
    p.drawPath(tail);
    p.restore();
}

// Draws an open shell with the meat on top. The two curves mirror each other about the local x
// axis, with a narrow end at -0.6 of size and a broader one at 0.62. The meat outline draws from
// rng, so adding or removing a mussel changes the random details drawn after it.
void mussel(QPainter& p, QPointF at, double size, double angle, Rng& rng) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath shell;
    shell.moveTo(-size * 0.6, 0);
    shell.cubicTo(-size * 0.3, -size * 0.42, size * 0.5, -size * 0.38, size * 0.62, 0);
    shell.cubicTo(size * 0.5, size * 0.38, -size * 0.3, size * 0.42, -size * 0.6, 0);
    softShadow(p, shell, QPointF(2, 3), 4, QColor(0, 0, 0, 140));
    glossyFill(p, shell, QColor(34, 36, 58), 0.7);
    QPainterPath meat = blob(QPointF(size * 0.05, 0), size * 0.4, size * 0.22, 0.12, rng, 8);
    glossyFill(p, meat, QColor(236, 138, 60), 0.4);
    p.restore();
}

// The ring is a thick stroke without a fill, so the soup beneath shows through the hole. The
// radius r is that of the stroke's centre line: for r = 13 the pale band is about 4.9 wide and
// reaches roughly from 10.5 to 15.5 horizontally. The darker stroke is wider and shifted, leaving
// an edge and a shadow.
void squidRing(QPainter& p, QPointF at, double r) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 60, 40, 90), r * 0.45));
    p.drawEllipse(at + QPointF(1, 2), r, r * 0.85);
    p.setPen(QPen(QColor(250, 240, 226), r * 0.38));
    p.drawEllipse(at, r, r * 0.85);
    p.restore();
}

void lemonSlice(QPainter& p, QPointF at, double r) {
    QPainterPath disc;
    disc.addEllipse(at, r, r);
    softShadow(p, disc, QPointF(2, 3), 5, QColor(0, 0, 0, 110));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 200, 40));
    p.drawPath(disc);
    p.setBrush(QColor(252, 246, 200));
    p.drawEllipse(at, r * 0.88, r * 0.88);
    // Nine sectors at 40 degree steps fill the circle. A sector covers 34 degrees and starts 3
    // degrees into its step, so a 6 degree strip of the pale disc remains between neighbours. The
    // sector radius of 0.8 against the disc's 0.88 leaves a pale ring as well.
    for (int i = 0; i < 9; ++i) {
        QPainterPath seg;
        const double a0 = i * 40 + 3, a1 = a0 + 34;
        seg.moveTo(at);
        seg.arcTo(QRectF(at.x() - r * 0.8, at.y() - r * 0.8, r * 1.6, r * 1.6), -a0, -(a1 - a0));
        seg.closeSubpath();
        p.setBrush(QColor(248, 222, 80));
        p.drawPath(seg);
    }
    p.restore();
}

// Strokes one arc three times, as a dark edge, the body and a thin highlight, so the curved tube
// needs no outline of its own. Size is the arc's radius and the pen widths follow it: for size 11
// they are about 8.3, 6.8 and 2.2.
void elbowPasta(QPainter& p, QPointF at, double size, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath arc;
    // Moves to the start of the arc first; otherwise arcTo would join it to the path's origin with
    // a straight line. The 140 degrees from 200 run through 270, the bottom in Qt's
    // counter-clockwise angles, so the unrotated piece opens upwards.
    arc.arcMoveTo(QRectF(-size, -size, 2 * size, 2 * size), 200);
    arc.arcTo(QRectF(-size, -size, 2 * size, 2 * size), 200, 140);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 90, 30, 150), size * 0.75, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc.translated(1, 1.5));
    p.setPen(QPen(QColor(242, 200, 110), size * 0.62, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(255, 236, 170), size * 0.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc.translated(-size * 0.08, -size * 0.12));
    p.restore();
}

// Draws an irregular lump with optional bone and surface streaks. The random outline is made first
// because the shadow, the gloss and the streak clip share it. Asking for a bone takes one more
// value from rng, which shifts the random choices that follow.
void meatChunk(QPainter& p, QPointF at, double size, Rng& rng, QColor base, bool bone = false) {
    QPainterPath chunk = blob(at, size, size * rng.range(0.6, 0.85), 0.22, rng, 9, rng.range(0, 180));
    softShadow(p, chunk, QPointF(2, 4), 6, QColor(0, 0, 0, 130));
    // The bone has to be painted before the meat. It starts at 0.4 of size from the centre, inside
    // the lump, so the meat hides that end and the part reaching out to about 1.6 of size sticks
    // out.
    if (bone) {
        p.save();
        const double a = rng.range(-30, 30);
        p.translate(at);
        p.rotate(a);
        QPainterPath b;
        b.addRoundedRect(QRectF(size * 0.4, -size * 0.14, size * 1.1, size * 0.28), size * 0.14, size * 0.14);
        b.addEllipse(QPointF(size * 1.45, -size * 0.12), size * 0.16, size * 0.16);
        b.addEllipse(QPointF(size * 1.45, size * 0.12), size * 0.16, size * 0.16);
        glossyFill(p, b.simplified(), QColor(236, 222, 196), 0.4);
        p.restore();
    }
    glossyFill(p, chunk, base, 0.55);
    // Browned fibres.
    p.save();
    // Streaks may start anywhere in a square of side 2 * size and then run on, so they need this
    // clip to stay on the meat. The call replaces any clip already set, and the surrounding save
    // and restore bring the earlier one back.
    p.setClipPath(chunk);
    p.setPen(QPen(withAlpha(shade(base, 0.6), 120), size * 0.06));
    for (int i = 0; i < 5; ++i) {
        const QPointF a = at + QPointF(rng.range(-size, size), rng.range(-size, size));
        p.drawLine(a, a + QPointF(size * 0.6, size * rng.range(-0.2, 0.2)));
    }
    p.restore();
}

// Draws a lens shape with its corners at -size and size on the local x axis, then a paler flesh
// patch and five seeds. A quadratic curve reaches half the height of its control point, so the
// skin rises to 0.55 of size and the lower edge dips to 0.175.
void tomatoWedge(QPainter& p, QPointF at, double size, double angle, Rng& rng) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath w;
    w.moveTo(-size, 0);
    w.quadTo(0, -size * 1.1, size, 0);
    w.quadTo(0, size * 0.35, -size, 0);
    softShadow(p, w, QPointF(2, 3), 5, QColor(60, 0, 0, 120));
    glossyFill(p, w, QColor(214, 40, 30), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 150, 110, 170));
    p.drawEllipse(QPointF(0, -size * 0.25), size * 0.55, size * 0.2);
    p.setBrush(QColor(248, 220, 120));
    // The sideways spread of the seeds follows size, but their vertical scatter is a fixed 3 units
    // either way. At the size of 28 used here that keeps them within the flesh, whose half height
    // is 5.6.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(rng.range(-size * 0.45, size * 0.45), -size * 0.25 + rng.range(-3, 3)),
                      size * 0.06, size * 0.04);
    p.restore();
}

// Thick noodle strands inside the clip ellipse.
void noodles(QPainter& p, const QRectF& r, int count, Rng& rng, QColor color, double width) {
    QPainterPath clip;
    clip.addEllipse(r);
    p.save();
    // Strands wander freely and would run over the rim without this clip. Intersecting, rather
    // than replacing, also respects a clip the caller may have set.
    p.setClipPath(clip, Qt::IntersectClip);
    for (int i = 0; i < count; ++i) {
        QPainterPath s;
        QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        s.moveTo(a);
        // A strand is three cubic curves joined end to end. Both control points are offsets from
        // the segment's start, so they must be drawn before a moves on to the end point, which
        // then becomes the next start.
        for (int k = 0; k < 3; ++k) {
            const QPointF c1 = a + QPointF(rng.range(-80, 80), rng.range(-60, 60));
            const QPointF c2 = a + QPointF(rng.range(-80, 80), rng.range(-60, 60));
            a = a + QPointF(rng.range(-90, 90), rng.range(-70, 70));
            s.cubicTo(c1, c2, a);
        }
        p.setBrush(Qt::NoBrush);
        // The three strokes are finished for one strand before the next begins, so a later strand
        // covers the earlier ones with its dark edge and reads as lying on top. At width 7 the
        // edge stroke is 9.45 wide and shows about 1.2 units on either side.
        p.setPen(QPen(withAlpha(shade(color, 0.55), 170), width * 1.35, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
        p.setPen(QPen(shade(color, rng.range(0.92, 1.05)), width, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
        p.setPen(QPen(withAlpha(shade(color, 1.3), 150), width * 0.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s.translated(-width * 0.15, -width * 0.2));
    }
    p.restore();
}

// Draws a rounded bar centred on at, with the length along the direction of angle in degrees. The
// corner radius is 0.45 of the width, so the ends are almost semicircles.
void strip(QPainter& p, QPointF at, double length, double width, double angle, QColor color) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath s;
    s.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), width * 0.45, width * 0.45);
    softShadow(p, s, QPointF(1.5, 2.5), 3, QColor(0, 0, 0, 110));
    glossyFill(p, s, color, 0.6);
    p.restore();
}

// Suggests thickness with two overlapping rounded squares: a darker one shifted down and the
// lighter face over it. The face ends at 0.42 of size and the side at 0.68, so size 20 shows a lip
// of about 5 units. The lip belongs to the rotated frame, so at 90 degrees it appears on the left.
void cube(QPainter& p, QPointF at, double size, double angle, QColor top, Rng& rng) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath side;
    side.addRoundedRect(QRectF(-size / 2, -size / 2 + size * 0.18, size, size), size * 0.18, size * 0.18);
    QPainterPath face;
    face.addRoundedRect(QRectF(-size / 2, -size / 2, size, size * 0.92), size * 0.18, size * 0.18);
    softShadow(p, side, QPointF(2, 3), 4, QColor(0, 0, 0, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(shade(top, 0.7));
    p.drawPath(side);
    glossyFill(p, face, top, 0.35);
    drawSpecks(p, face, 8, rng, shade(top, 0.75), size * 0.06);
    p.restore();
}

// Draws either a halved egg with a yolk or a whole speckled one. Size is half the long axis, and
// the short axis is 0.75 of that. Only the speckled branch uses rng, so switching halved changes
// the random sequence for whatever is drawn next.
void egg(QPainter& p, QPointF at, double size, double angle, Rng& rng, bool halved) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), size, size * 0.75);
    softShadow(p, e, QPointF(2, 4), 6, QColor(0, 0, 0, 130));
    if (halved) {
        glossyFill(p, e, QColor(250, 250, 244), 0.5);
        QPainterPath yolk;
        yolk.addEllipse(QPointF(size * 0.05, 0), size * 0.5, size * 0.42);
        glossyFill(p, yolk, QColor(250, 180, 30), 0.5);
    } else {
        glossyFill(p, e, QColor(236, 222, 196), 0.6);
        drawSpecks(p, e, 30, rng, QColor(110, 70, 40), size * 0.12);
    }
    p.restore();
}

// Lays short strokes around an elliptical ring, roughly along it, to look like a woven nest. The
// radii limit where straws are centred, not where they end, so tips can pass either edge. The pen
// is left as the last straw set it.
void potatoStraws(QPainter& p, QPointF c, double rOuter, double rInner, double squash, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        const double d = rng.range(rInner, rOuter);
        const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d * squash);
        // A quarter turn from the radius gives the direction along the ring, and up to 0.6
        // radians, about 34 degrees, of deviation stops the straws from looking combed.
        const double dir = a + M_PI / 2 + rng.range(-0.6, 0.6);
        const double len = rng.range(18, 40);
        // Half the straw as a vector, added to and subtracted from the centre. The vertical part
        // is squashed like the ring, so the straws follow the same flattened view.
        const QPointF delta(std::cos(dir) * len / 2, std::sin(dir) * len / 2 * squash);
        // A straw's shadow is drawn right before the straw itself, so it falls on the straws
        // already there. Drawing the shadows in a separate earlier loop would lose the piled look.
        p.setPen(QPen(QColor(120, 70, 20, 130), 3.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at - delta + QPointF(1, 1.5), at + delta + QPointF(1, 1.5));
        p.setPen(QPen(mix(QColor(214, 150, 50), QColor(250, 214, 120), rng.uniform()), 3, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(at - delta, at + delta);
    }
}

// Draws a ragged leaf with one lighter vein. The same angle orients the outline and, converted to
// radians, the vein, which reaches 0.8 of size either way from the centre and so stops short of
// the tips.
void lettuce(QPainter& p, QPointF at, double size, double angle, Rng& rng,
             QColor color = QColor(110, 170, 60)) {
    QPainterPath leaf = blob(at, size, size * 0.6, 0.28, rng, 14, angle);
    softShadow(p, leaf, QPointF(2, 3), 5, QColor(0, 0, 0, 100));
    glossyFill(p, leaf, color, 0.3);
    p.save();
    p.setPen(QPen(withAlpha(shade(color, 1.35), 160), size * 0.05));
    const double a = angle * M_PI / 180;
    p.drawLine(at - QPointF(std::cos(a), std::sin(a)) * size * 0.8,
               at + QPointF(std::cos(a), std::sin(a)) * size * 0.8);
    p.restore();
}

// ---- The dishes ----

void seafoodSoup(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::DarkWood, {}, 11);
    drawNapkin(p, QRectF(c.cx() + 170, 120, 110, 260), 8, QColor(236, 230, 214));
    drawCutlery(p, QPointF(c.cx() + 235, 110), 250, 4, false);
    // The rectangle returned by drawBowl is where the contents go. Broth, garnish and the centre m
    // are taken from it, so moving or resizing the bowl carries the food along.
    const QRectF food =
        drawBowl(p, QPointF(c.cx() - 20, 240), 200, 188, QColor(246, 244, 238), QColor(0, 0, 0, 0));
    soup(p, food, QColor(196, 58, 28), QColor(240, 120, 40), 21);
    oilDrops(p, food, 30, rng, QColor(255, 170, 40));
    const QPointF m = food.center();
    // Steps of 1.6 radians put the four mussels about 92 degrees apart. Their places are fixed,
    // which keeps them evenly spread, while the squid rings that follow are scattered at random.
    for (int i = 0; i < 4; ++i)
        mussel(p, m + QPointF(std::cos(i * 1.6 + 0.4) * 95, std::sin(i * 1.6 + 0.4) * 90), 46, i * 70 + 20,
               rng);
    for (int i = 0; i < 4; ++i)
        squidRing(p, m + QPointF(rng.range(-110, 110), rng.range(-100, 100)), 13);
    // Five steps of 1.25 radians make 6.25, just under a full turn of 6.28, so the shrimps form an
    // even inner circle. Their own rotation advances by 72 degrees, a fifth of a turn, in step
    // with it.
    for (int i = 0; i < 5; ++i)
        shrimp(p, m + QPointF(std::cos(i * 1.25) * 55, std::sin(i * 1.25) * 50), 44, i * 72 + 30);
    QPainterPath fp;
    fp.addEllipse(food);
    drawHerbs(p, food, 40, rng, QColor(70, 140, 40), 9, &fp);
    // The lemon comes after the herbs so that no green lands on it and it reads as the topmost
    // item.
    lemonSlice(p, m + QPointF(120, -110), 34);
}

void peaSoup(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Linen, QColor(200, 206, 178), 12);
    drawPlate(p, QPointF(c.cx(), 248), 238, 222, QColor(234, 228, 214), QColor(140, 90, 50));
    const QRectF food =
        drawBowl(p, QPointF(c.cx(), 240), 185, 172, QColor(150, 92, 52), QColor(236, 214, 170), false);
    soup(p, food, QColor(214, 170, 62), QColor(246, 214, 120), 22, 0.02);
    const QPointF m = food.center();
    // The larger pieces have fixed places and go in before the random cubes, so cubes may rest on
    // the meat but never disappear under it.
    meatChunk(p, m + QPointF(-50, -30), 40, rng, QColor(130, 60, 30), true);
    meatChunk(p, m + QPointF(55, 20), 36, rng, QColor(120, 52, 28), true);
    meatChunk(p, m + QPointF(-20, 65), 28, rng, QColor(140, 66, 34));
    for (int i = 0; i < 9; ++i)
        cube(p, m + QPointF(rng.range(-120, 120), rng.range(-110, 110)), 16, rng.range(0, 90),
             QColor(220, 168, 80), rng);
    QPainterPath fp;
    fp.addEllipse(food);
    drawHerbs(p, food, 55, rng, QColor(60, 130, 40), 10, &fp);
    drawSpecks(p, fp, 80, rng, QColor(40, 30, 20), 1.4);
    drawCutlery(p, QPointF(c.cx() - 280, 90), 280, -6, false);
}

void tomatoSoup(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Linen, QColor(190, 206, 222), 13);
    drawPlate(p, QPointF(c.cx() + 10, 250), 232, 218, QColor(250, 250, 250), QColor(40, 80, 170));
    const QRectF food =
        drawBowl(p, QPointF(c.cx() + 10, 242), 178, 166, QColor(250, 250, 250), QColor(40, 80, 170), false);
    soup(p, food, QColor(222, 78, 36), QColor(250, 130, 60), 23, 0.015);
    // Cream swirl.
    QPainterPath swirl;
    const QPointF m = food.center();
    // Traces a spiral of 3.2 turns as 160 short lines, 7.2 degrees each. The radius grows from 8
    // to 103, about 30 units per turn: at i = 80, t is 0.5, the angle is 1.6 turns and the radius
    // 55.5.
    for (int i = 0; i <= 160; ++i) {
        const double t = i / 160.0, a = t * 3.2 * 2 * M_PI, r = 8 + t * 95;
        const QPointF pt = m + QPointF(std::cos(a) * r, std::sin(a) * r * 0.95);
        i == 0 ? swirl.moveTo(pt) : swirl.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 246, 236, 190), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swirl);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swirl.translated(-1, -1));
    for (int i = 0; i < 12; ++i) {
        // The distance starts at 30 so that the centres of the pasta pieces stay clear of the
        // middle, where the three leaves are placed afterwards.
        const double a = rng.range(0, 2 * M_PI), d = rng.range(30, 120);
        elbowPasta(p, m + QPointF(std::cos(a) * d, std::sin(a) * d), 11, rng.range(0, 360));
    }
    for (int i = 0; i < 3; ++i)
        drawLeaf(p, m + QPointF(-20 + i * 14, -12 + i * 6), 44, 16, -60 + i * 70, QColor(60, 140, 50));
    QPainterPath fp;
    fp.addEllipse(food);
    drawSpecks(p, fp, 70, rng, QColor(30, 20, 15), 1.3);
}

void lagman(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Slate, {}, 14);
    const QRectF food =
        drawBowl(p, QPointF(c.cx(), 242), 215, 195, QColor(236, 232, 222), QColor(20, 120, 130));
    soup(p, food, QColor(150, 70, 32), QColor(200, 110, 50), 24);
    // The noodle area is inset by 10 units on each side, so a band of broth stays visible along
    // the wall of the bowl.
    noodles(p, food.adjusted(10, 10, -10, -10), 46, rng, QColor(246, 222, 150), 7);
    const QPointF m = food.center();
    for (int i = 0; i < 7; ++i)
        meatChunk(p, m + QPointF(rng.range(-90, 90), rng.range(-80, 80)), 20, rng, QColor(214, 160, 90));
    // Odd strips are red and even ones orange, so the mix is four of each whatever the random
    // positions turn out to be.
    for (int i = 0; i < 8; ++i)
        strip(p, m + QPointF(rng.range(-110, 110), rng.range(-100, 100)), 44, 10, rng.range(0, 180),
              i % 2 ? QColor(220, 40, 30) : QColor(240, 130, 30));
    for (int i = 0; i < 18; ++i) {
        const QPointF at = m + QPointF(rng.range(-120, 120), rng.range(-110, 110));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 170, 60), 2.5));
        p.drawEllipse(at, 5, 4);
    }
    QPainterPath fp;
    fp.addEllipse(food);
    drawHerbs(p, food, 25, rng, QColor(50, 140, 50), 12, &fp);
}

void lambWithTomatoes(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::LightWood, {}, 15);
    drawPlate(p, QPointF(c.cx(), 245), 285, 190, QColor(250, 248, 242), QColor(160, 130, 70));
    // The sauce outline is made before the meat because it does two jobs: it is the pool under the
    // food, and it is passed to drawHerbs further down together with the scatter rectangle.
    QPainterPath sauce = blob(QPointF(c.cx(), 245), 190, 118, 0.1, rng, 12);
    glossyFill(p, sauce, QColor(150, 40, 24), 0.3);
    for (int i = 0; i < 9; ++i)
        meatChunk(p, QPointF(c.cx() + rng.range(-130, 130), 245 + rng.range(-70, 70)), rng.range(30, 40), rng,
                  QColor(108, 52, 30));
    for (int i = 0; i < 6; ++i)
        tomatoWedge(p, QPointF(c.cx() + rng.range(-150, 150), 245 + rng.range(-80, 80)), 28,
                    rng.range(0, 360), rng);
    drawHerbs(p, QRectF(c.cx() - 160, 150, 320, 190), 60, rng, QColor(60, 140, 40), 10, &sauce);
    drawCutlery(p, QPointF(c.cx() - 300, 60), 300, -10, true);
}

void lazyGolubtsy(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Gingham, QColor(200, 40, 40), 16);
    // Baking dish.
    QPainterPath dish;
    dish.addRoundedRect(QRectF(c.cx() - 260, 60, 520, 360), 60, 60);
    softShadow(p, dish, QPointF(6, 12), 18, QColor(0, 0, 0, 130));
    glossyFill(p, dish, QColor(150, 60, 40), 0.2);
    QPainterPath inner;
    // The inner area is the dish inset by 28 units at the sides and 26 at top and bottom, and that
    // difference is the visible rim. Changing one rectangle without the other alters the rim, and
    // the texture size below matches the inner rectangle too.
    inner.addRoundedRect(QRectF(c.cx() - 232, 86, 464, 308), 46, 46);
    glossyFill(p, inner, QColor(224, 110, 70), 0.3);
    QImage tex =
        mottledTexture(QSize(464, 308), QColor(250, 190, 150, 0), QColor(250, 200, 160, 140), 0.03, 26);
    texturedFill(p, inner, tex);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // Centres lie 140 apart with up to 6 units of jitter. A patty is about 124 wide, so
            // neighbours in a row have a nominal gap of 16, which jitter can reduce to 4 before
            // the wobble of the outlines.
            const QPointF at(c.cx() - 140 + col * 140 + rng.range(-6, 6), 170 + row * 140 + rng.range(-6, 6));
            QPainterPath patty = blob(at, 62, 48, 0.08, rng, 12, rng.range(-10, 10));
            softShadow(p, patty, QPointF(3, 5), 8, QColor(60, 10, 0, 140));
            glossyFill(p, patty, QColor(196, 126, 64), 0.4);
            // The texture is 124 by 96, twice the patty's radii of 62 and 48. The seed runs from
            // 30 to 35 over the two rows and three columns, so no two patties share a crust
            // pattern.
            QImage crust = mottledTexture(QSize(124, 96), QColor(140, 70, 30, 0), QColor(120, 60, 25, 160),
                                          0.08, static_cast<std::uint32_t>(30 + row * 3 + col));
            texturedFill(p, patty, crust);
            p.save();
            // The pale flecks can start up to 50 units sideways, and near the corners that lies
            // outside the patty, so they are clipped. The clip is dropped before the cream, whose
            // shape and gloss are drawn unclipped.
            p.setClipPath(patty);
            for (int k = 0; k < 10; ++k) {
                const QPointF s = at + QPointF(rng.range(-50, 50), rng.range(-40, 40));
                p.setPen(QPen(QColor(200, 220, 150, 200), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(s, s + QPointF(rng.range(-10, 10), rng.range(-6, 6)));
            }
            p.restore();
            QPainterPath cream = blob(at + QPointF(6, -6), 18, 14, 0.2, rng, 8);
            glossyFill(p, cream, QColor(250, 248, 240), 0.8);
        }
    drawHerbs(p, inner.boundingRect(), 45, rng, QColor(70, 150, 50), 9, &inner);
}

void ratatouille(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Linen, QColor(170, 176, 130), 17);
    const QPointF m(c.cx(), 240);
    QPainterPath pan;
    pan.addEllipse(m, 222, 212);
    softShadow(p, pan, QPointF(6, 12), 18, QColor(0, 0, 0, 140));
    glossyFill(p, pan, QColor(178, 80, 46), 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 46, 24));
    p.drawEllipse(m, 196, 186);
    struct Veg {
        QColor skin, flesh;
    };
    // The order matters twice: slices take these entries in rotation by k % 4, and the first two
    // entries are the ones that get seeds in the loop below.
    const Veg vegs[] = {{QColor(200, 36, 28), QColor(236, 80, 50)},
                        {QColor(60, 110, 40), QColor(222, 232, 170)},
                        {QColor(70, 30, 70), QColor(236, 224, 180)},
                        {QColor(232, 176, 40), QColor(248, 232, 150)}};
    int k = 0;
    // Rings are laid from the outside in, at radii 168, 124, 80 and 36, so each inner ring
    // overlaps the one around it. The outermost slices reach 168 + 24 = 192, just within the 196
    // of the sauce.
    for (double ring = 168; ring > 20; ring -= 44) {
        // One slice per 26 units of circumference, while a slice is 52 wide, so neighbours overlap
        // by about half. The rings get 40, 29, 19 and 8 slices; the floor of 6 would matter only
        // for a smaller ring.
        const int count = std::max(6, static_cast<int>(2 * M_PI * ring / 26));
        // The index i restarts with each ring, but k runs on through all of them, so the vegetable
        // rotation carries over from one ring to the next instead of starting again.
        for (int i = 0; i < count; ++i, ++k) {
            const double a = 2 * M_PI * i / count;
            const QPointF at = m + QPointF(std::cos(a) * ring, std::sin(a) * ring * 0.95);
            const Veg& v = vegs[k % 4];
            p.save();
            p.translate(at);
            // The extra 90 degrees turn the slice's longer axis along the ring, which gives the
            // overlap between neighbours.
            p.rotate(a * 180 / M_PI + 90);
            QPainterPath slice;
            slice.addEllipse(QPointF(0, 0), 26, 24);
            softShadow(p, slice, QPointF(0, 5), 5, QColor(40, 0, 0, 150));
            p.setPen(Qt::NoPen);
            p.setBrush(v.skin);
            p.drawPath(slice);
            QRadialGradient g(QPointF(-4, -4), 24);
            g.setColorAt(0, shade(v.flesh, 1.1));
            g.setColorAt(1, shade(v.flesh, 0.85));
            p.setBrush(g);
            p.drawEllipse(QPointF(0, 0), 22, 20);
            if (k % 4 == 0 || k % 4 == 1) {
                p.setBrush(shade(v.flesh, 0.8));
                for (int s = 0; s < 5; ++s)
                    p.drawEllipse(QPointF(std::cos(s * 1.26) * 10, std::sin(s * 1.26) * 9), 2.4, 1.6);
            }
            p.restore();
        }
    }
    QPainterPath area;
    area.addEllipse(m, 190, 180);
    drawHerbs(p, area.boundingRect(), 50, rng, QColor(70, 120, 40), 7, &area);
    drawSpecks(p, area, 90, rng, QColor(30, 25, 20), 1.3);
}

void lasagne(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::DarkWood, {}, 18);
    drawPlate(p, QPointF(c.cx(), 290), 280, 170, QColor(248, 246, 240), QColor(0, 0, 0, 0));
    drawCutlery(p, QPointF(c.cx() + 300, 120), 300, 18, true);
    // The block is an oblique box: a front face 260 wide and 130 high, with the top and side
    // slanting back by depth both right and up. The faces, the layers and the garnish are built
    // from these values, so they should be changed here rather than in the single paths.
    const double x0 = c.cx() - 150, x1 = c.cx() + 110, top = 180, front = 250, depth = 60, h = 130;
    // Top face (parallelogram), front face, right side.
    QPainterPath topFace;
    topFace.moveTo(x0, front);
    topFace.lineTo(x0 + depth, front - depth);
    topFace.lineTo(x1 + depth, front - depth);
    topFace.lineTo(x1, front);
    topFace.closeSubpath();
    QPainterPath frontFace;
    frontFace.addRect(QRectF(x0, front, x1 - x0, h));
    QPainterPath side;
    side.moveTo(x1, front);
    side.lineTo(x1 + depth, front - depth);
    side.lineTo(x1 + depth, front - depth + h);
    side.lineTo(x1, front + h);
    side.closeSubpath();
    // The shadow comes from the union of the three faces, so the block casts one shadow instead of
    // three that would darken where they overlap.
    softShadow(p, frontFace.united(side).united(topFace), QPointF(10, 14), 14, QColor(0, 0, 0, 150));
    // Layers on the front and side.
    const QColor layers[] = {QColor(246, 220, 150), QColor(168, 50, 28), QColor(246, 236, 210)};
    const int n = 9;
    // Nine layers of about 14.4 units repeat the three colours three times. The same y0 and y1
    // drive the front band and the slanted side band, so a layer continues around the corner.
    for (int i = 0; i < n; ++i) {
        const double y0 = front + h * i / n, y1 = front + h * (i + 1) / n;
        const QColor col = layers[i % 3];
        QPainterPath band;
        band.moveTo(x0, y0);
        for (int s = 1; s <= 10; ++s)
            band.lineTo(x0 + (x1 - x0) * s / 10, y0 + rng.range(-2.5, 2.5));
        band.lineTo(x1, y1);
        band.lineTo(x0, y1);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        // The wavy top edge can rise up to 2.5 units above its line. Intersecting with the front
        // face stops the first layer from sticking out above the block.
        p.drawPath(band.intersected(frontFace));
        QPainterPath sb;
        sb.moveTo(x1, y0);
        sb.lineTo(x1 + depth, y0 - depth);
        sb.lineTo(x1 + depth, y1 - depth);
        sb.lineTo(x1, y1);
        sb.closeSubpath();
        // The side uses the front's colour at 0.78 brightness, which makes it read as turned away
        // from the light.
        p.setBrush(shade(col, 0.78));
        p.drawPath(sb);
    }
    p.save();
    p.setClipPath(frontFace);
    drawSpecks(p, frontFace, 160, rng, QColor(120, 30, 15), 2.2);
    p.restore();
    // Golden cheese top with browned spots.
    glossyFill(p, topFace, QColor(236, 176, 70), 0.4);
    // The texture's 320 width equals that of the top face: 260 for the front plus 60 of slant.
    QImage brown = mottledTexture(QSize(320, 80), QColor(160, 80, 20, 0), QColor(150, 70, 20, 200), 0.06, 28);
    texturedFill(p, topFace, brown);
    // Sauce running onto the plate.
    QPainterPath drip = blob(QPointF(x0 + 40, front + h + 8), 70, 14, 0.3, rng, 10);
    glossyFill(p, drip, QColor(170, 44, 24), 0.6);
    drawLeaf(p, QPointF(x0 + 120, front - 30), 54, 20, -20, QColor(50, 140, 50));
    drawLeaf(p, QPointF(x0 + 120, front - 30), 44, 17, -110, QColor(60, 150, 50));
    QPainterPath onTop = topFace;
    drawSpecks(p, onTop, 40, rng, QColor(30, 90, 30), 1.8);
    (void)top;
}

void nestSalad(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::LightWood, {}, 19);
    const QPointF m(c.cx(), 240);
    drawPlate(p, m, 236, 222, QColor(250, 250, 248), QColor(0, 0, 0, 0));
    // Seven leaves at steps of about 51 degrees point outwards, since their own angle equals the
    // angle of their position. They go in before the nest, which then covers their inner ends.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        lettuce(p, m + QPointF(std::cos(a) * 130, std::sin(a) * 122), 62, a * 180 / M_PI, rng);
    }
    QPainterPath base;
    base.addEllipse(m, 150, 140);
    softShadow(p, base, QPointF(3, 6), 10, QColor(0, 0, 0, 120));
    glossyFill(p, base, QColor(226, 214, 180), 0.2);
    // The straws are laid first with centres between radii 80 and 150, then the filling covers
    // their inner ends. A second, sparser pass between 60 and 84 puts straws back over the
    // filling's edge, so it appears to sit inside the nest.
    potatoStraws(p, m, 150, 80, 0.94, 520, rng);
    QPainterPath centre;
    centre.addEllipse(m, 82, 76);
    glossyFill(p, centre, QColor(240, 236, 220), 0.3);
    drawSpecks(p, centre, 60, rng, QColor(120, 180, 80), 3);
    drawSpecks(p, centre, 40, rng, QColor(230, 200, 150), 3);
    potatoStraws(p, m, 84, 60, 0.94, 90, rng);
    egg(p, m + QPointF(-24, -18), 26, -20, rng, false);
    egg(p, m + QPointF(26, -10), 26, 30, rng, false);
    egg(p, m + QPointF(0, 26), 26, 80, rng, false);
    egg(p, m + QPointF(-48, 36), 20, 10, rng, true);
    drawHerbs(p, QRectF(m.x() - 150, m.y() - 140, 300, 280), 30, rng, QColor(70, 150, 50), 9);
}

void springSalad(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Linen, QColor(196, 220, 180), 20);
    const QPointF m(c.cx(), 300);
    drawPlate(p, m, 250, 140, QColor(250, 250, 248), QColor(120, 170, 90));
    const double rx = 140, ry = 56, h = 170;
    // The top centre is 140 and the base is m.y() + 10 = 310, exactly h = 170 apart. The five
    // layers of 34 fill that span, so h, the offset of 10 and the layer count belong together.
    const QPointF topC(m.x(), m.y() - h + 10);
    QPainterPath body;
    body.addRect(QRectF(m.x() - rx, topC.y(), 2 * rx, h));
    body.addEllipse(QPointF(m.x(), m.y() + 10), rx, ry);
    softShadow(p, body.simplified(), QPointF(8, 10), 14, QColor(0, 0, 0, 120));
    const QColor layers[] = {QColor(234, 220, 170), QColor(110, 170, 70), QColor(250, 248, 240),
                             QColor(230, 140, 150), QColor(246, 206, 70)};
    const double lh = h / 5;
    // Layers are stacked from the bottom: the first spans 310 to 276 and the fifth 174 to 140,
    // ending at the centre of the top ellipse.
    for (int i = 0; i < 5; ++i) {
        const double yb = m.y() + 10 - i * lh;
        QPainterPath band;
        band.moveTo(m.x() - rx, yb - lh);
        band.lineTo(m.x() - rx, yb);
        // The bottom edge follows the front half of an ellipse from left to right, and the upper
        // edge runs back along the same curve 34 units higher. The negative sweep there keeps the
        // bulge downwards, so the edges of neighbouring layers coincide.
        band.arcTo(QRectF(m.x() - rx, yb - ry, 2 * rx, 2 * ry), 180, 180);
        band.lineTo(m.x() + rx, yb - lh);
        band.arcTo(QRectF(m.x() - rx, yb - lh - ry, 2 * rx, 2 * ry), 0, -180);
        band.closeSubpath();
        QLinearGradient g(m.x() - rx, 0, m.x() + rx, 0);
        g.setColorAt(0, shade(layers[i], 0.75));
        g.setColorAt(0.35, shade(layers[i], 1.08));
        g.setColorAt(1, shade(layers[i], 0.7));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(band);
        drawSpecks(p, band, 60, rng, shade(layers[i], 0.7), 2.2);
    }
    // Top: grated yolk with radish and greens.
    QPainterPath topFace;
    // The full ellipse is drawn after the layers, because it has to cover the sagging upper edge
    // of the last one to close the cylinder.
    topFace.addEllipse(topC, rx, ry);
    glossyFill(p, topFace, QColor(248, 214, 80), 0.3);
    drawSpecks(p, topFace, 160, rng, QColor(236, 180, 40), 2.5);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.3;
        // Scaling the circle by rx and ry separately places the six slices on an ellipse in the
        // same perspective as the top, at 55 percent of the way to its edge.
        const QPointF at = topC + QPointF(std::cos(a) * rx * 0.55, std::sin(a) * ry * 0.55);
        QPainterPath r;
        r.addEllipse(at, 22, 12);
        softShadow(p, r, QPointF(1, 2), 3, QColor(0, 0, 0, 100));
        p.setPen(QPen(QColor(210, 40, 80), 3));
        p.setBrush(QColor(252, 240, 244));
        p.drawPath(r);
    }
    drawHerbs(p, topFace.boundingRect(), 30, rng, QColor(60, 150, 50), 10, &topFace);
    // Glass-ring reflections.
    p.setPen(QPen(QColor(255, 255, 255, 90), 4));
    p.drawLine(QPointF(m.x() - rx + 16, topC.y() + 20), QPointF(m.x() - rx + 16, m.y()));
}

void beetSalad(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Slate, {}, 21);
    const QPointF m(c.cx(), 244);
    drawPlate(p, m, 240, 224, QColor(250, 248, 244), QColor(120, 30, 60));
    QPainterPath mound = blob(m, 150, 140, 0.1, rng, 12);
    softShadow(p, mound, QPointF(4, 8), 12, QColor(0, 0, 0, 150));
    glossyFill(p, mound, QColor(128, 18, 56), 0.3);
    p.save();
    p.setClipPath(mound);
    // Seven hundred strokes, 20 units long, imitate grated beet. The positions fill a rectangle,
    // so the clip to the mound is what gives the heap its shape. Directions from 0 to pi are
    // enough because a stroke looks the same reversed.
    for (int i = 0; i < 700; ++i) {
        const QPointF at = m + QPointF(rng.range(-150, 150), rng.range(-140, 140));
        const double a = rng.range(0, M_PI);
        const QPointF d(std::cos(a) * 10, std::sin(a) * 10);
        p.setPen(
            QPen(mix(QColor(90, 8, 36), QColor(190, 40, 90), rng.uniform()), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at - d, at + d);
    }
    p.restore();
    // Mayonnaise drizzle.
    QPainterPath zig;
    // The line drifts from upper left to lower right while alternate points jump 22 units down and
    // up. The first point lies at -60 + 22 = -38 from the centre and the second at -60 + 3 - 22 =
    // -79. The 41 points are 5.5 units apart, hence the tight zigzag.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const QPointF pt(m.x() - 110 + t * 220, m.y() - 60 + t * 120 + (i % 2 ? -22 : 22));
        i == 0 ? zig.moveTo(pt) : zig.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 246, 230, 220), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(zig);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7 + 0.2;
        // At radii 178 and 166 the prunes sit on the free band between the mound, about 150 by
        // 140, and the plate's 240 by 224. The angle turns their long side outwards from the
        // centre.
        QPainterPath prune =
            blob(m + QPointF(std::cos(a) * 178, std::sin(a) * 166), 24, 17, 0.2, rng, 9, a * 180 / M_PI);
        softShadow(p, prune, QPointF(2, 3), 4, QColor(0, 0, 0, 140));
        glossyFill(p, prune, QColor(50, 22, 40), 0.9);
    }
    for (int i = 0; i < 7; ++i) {
        const QPointF at = m + QPointF(rng.range(-80, 80), rng.range(-80, 80));
        QPainterPath nut;
        // Four lobes are placed at offsets of 7 sideways and 6 up or down, with l % 2 choosing the
        // column and l / 2 the row. Uniting them gives one outline, so shadow and gloss treat the
        // nut as a single shape.
        for (int l = 0; l < 4; ++l)
            nut = nut.united(blob(at + QPoint((l % 2) * 14 - 7, (l / 2) * 12 - 6), 11, 9, 0.25, rng, 7));
        softShadow(p, nut, QPointF(2, 3), 4, QColor(0, 0, 0, 130));
        glossyFill(p, nut, QColor(196, 150, 96), 0.4);
        p.setPen(QPen(QColor(120, 80, 40), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(at + QPointF(0, -14), at + QPointF(0, 14));
    }
    drawLeaf(p, m + QPointF(40, -100), 50, 20, -40, QColor(60, 150, 50));
    drawLeaf(p, m + QPointF(40, -100), 42, 17, 20, QColor(70, 160, 60));
}

void croutonSalad(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Linen, QColor(224, 206, 176), 22);
    drawCutlery(p, QPointF(c.cx() - 290, 80), 290, -4, true);
    const QRectF food =
        drawBowl(p, QPointF(c.cx() + 10, 240), 212, 196, QColor(236, 242, 246), QColor(60, 120, 180));
    const QPointF m = food.center();
    // Ingredients go in from the leaves up to the croutons, and later loops cover earlier ones.
    // The order decides what stays visible, so the croutons keep their place at the end to lie on
    // top.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        lettuce(p, m + QPointF(std::cos(a) * 110, std::sin(a) * 100), 62, a * 180 / M_PI + 20, rng,
                QColor(120, 180, 60));
    }
    for (int i = 0; i < 10; ++i)
        strip(p, m + QPointF(rng.range(-110, 110), rng.range(-100, 100)), 50, 16, rng.range(0, 180),
              QColor(232, 206, 160));
    for (int i = 0; i < 8; ++i)
        cube(p, m + QPointF(rng.range(-110, 110), rng.range(-100, 100)), 20, rng.range(0, 90),
             QColor(250, 226, 120), rng);
    for (int i = 0; i < 60; ++i) {
        const QPointF at = m + QPointF(rng.range(-120, 120), rng.range(-110, 110));
        QPainterPath k;
        k.addRoundedRect(QRectF(at.x() - 5, at.y() - 4, 10, 8), 3.5, 3.5);
        glossyFill(p, k, QColor(250, 200, 40), 0.8);
    }
    for (int i = 0; i < 14; ++i)
        cube(p, m + QPointF(rng.range(-115, 115), rng.range(-105, 105)), 24, rng.range(0, 90),
             QColor(214, 150, 60), rng);
    QPainterPath fp;
    fp.addEllipse(food);
    drawSpecks(p, fp, 25, rng, QColor(250, 250, 240), 4);
}

void zebraMuffins(QPainter& p, const Canvas& c, Rng& rng) {
    // A side view: a soft backdrop and a wooden board.
    const QRectF all(0, 0, c.width, 480);
    // The wall gradient ends at 300, exactly where the board begins. The fill covers the full
    // height, but the part below 300 is hidden by the board drawn next.
    QLinearGradient wall(0, 0, 0, 300);
    wall.setColorAt(0, QColor(246, 230, 222));
    wall.setColorAt(1, QColor(226, 196, 186));
    p.fillRect(all, wall);
    QImage board =
        woodTexture(QSize(static_cast<int>(c.width), 200), QColor(210, 160, 110), QColor(150, 100, 60), 29);
    p.drawImage(QRectF(0, 300, c.width, 180), board);
    p.fillRect(QRectF(0, 300, c.width, 6), QColor(120, 80, 50, 120));
    // The muffins are drawn in array order: the two at the back stand on 330, and the third, in
    // the middle, on 390. The front one must stay last so that it overlaps the others. The entries
    // of xs and ys go together by index.
    const double xs[] = {c.cx() - 170, c.cx() + 170, c.cx()};
    const double ys[] = {330, 330, 390};
    for (int i = 0; i < 3; ++i) {
        const double x = xs[i], base = ys[i], w = 150, ch = 100;
        QPainterPath cup;
        cup.moveTo(x - w * 0.5, base - ch);
        cup.lineTo(x + w * 0.5, base - ch);
        cup.lineTo(x + w * 0.38, base);
        cup.lineTo(x - w * 0.38, base);
        cup.closeSubpath();
        QPainterPath dome;
        dome.moveTo(x - w * 0.56, base - ch);
        // Both control points lie 110 units above the rim of the cup, and a cubic like this
        // reaches three quarters of that, so the dome is 82.5 high. Its ends at 0.56 of the width
        // overhang the cup's 0.5.
        dome.cubicTo(x - w * 0.6, base - ch - 110, x + w * 0.6, base - ch - 110, x + w * 0.56, base - ch);
        dome.closeSubpath();
        softShadow(p, cup.united(dome), QPointF(12, 8), 14, QColor(60, 20, 10, 130));
        QLinearGradient cg(x - w / 2, 0, x + w / 2, 0);
        const QColor paper = i == 2 ? QColor(120, 190, 200) : QColor(240, 150, 170);
        cg.setColorAt(0, shade(paper, 0.8));
        cg.setColorAt(0.4, shade(paper, 1.1));
        cg.setColorAt(1, shade(paper, 0.7));
        p.setPen(Qt::NoPen);
        p.setBrush(cg);
        p.drawPath(cup);
        p.setPen(QPen(withAlpha(shade(paper, 0.6), 160), 2));
        // Thirteen pleats are 11.25 units apart at the rim and 8.7 at the base, so they converge
        // with the tapering cup. The outermost reach 0.45 and 0.348 of the width, staying inside
        // the cup's edges at 0.5 and 0.38.
        for (int k = -6; k <= 6; ++k)
            p.drawLine(QPointF(x + k * w * 0.075, base - ch + 2), QPointF(x + k * w * 0.058, base - 2));
        // Zebra stripes across the dome.
        p.save();
        // The batter, stripes and light below are all drawn wider than the dome and rely on this
        // clip for their outline.
        p.setClipPath(dome);
        p.fillRect(dome.boundingRect(), QColor(240, 214, 160));
        for (int k = 0; k < 9; ++k) {
            QPainterPath stripe;
            // Offsets run from -60 to 68 in steps of 16, enough to cross the dome from top to rim.
            // The k % 2 term bends every other stripe by 20 units more, so they do not look like
            // exact copies.
            const double off = -60 + k * 16;
            stripe.moveTo(x - w, base - ch - 40 + off);
            stripe.cubicTo(x - w * 0.3, base - ch - 90 + off + 20 * (k % 2), x + w * 0.3, base - ch + off,
                           x + w, base - ch - 60 + off);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(70, 36, 20), 8, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(stripe);
        }
        QRadialGradient light(QPointF(x - w * 0.2, base - ch - 70), w * 0.7);
        light.setColorAt(0, QColor(255, 240, 220, 90));
        light.setColorAt(1, QColor(0, 0, 0, 90));
        // The shading goes over the stripes so that they appear to follow the rounded surface.
        // Filling before them would light the batter alone.
        p.fillRect(dome.boundingRect(), light);
        drawSpecks(p, dome, 60, rng, QColor(255, 255, 255), 1.6);
        p.restore();
    }
}

void cherryCake(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::DarkWood, {}, 23);
    const QPointF m(c.cx(), 250);
    drawPlate(p, QPointF(m.x(), m.y() + 100), 280, 130, QColor(248, 246, 242), QColor(170, 30, 50));
    // The cake is a cylinder seen at an angle: the top ellipse is centred at m.y() - 20 and the
    // bottom one 110 units lower. The repeated - 20 below ties the side, the cream line and the
    // top together.
    const double rx = 210, ry = 90, h = 110;
    QPainterPath body;
    body.addRect(QRectF(m.x() - rx, m.y() - 20, 2 * rx, h));
    body.addEllipse(QPointF(m.x(), m.y() - 20 + h), rx, ry);
    body = body.simplified();
    softShadow(p, body, QPointF(8, 12), 14, QColor(0, 0, 0, 150));
    QLinearGradient sg(m.x() - rx, 0, m.x() + rx, 0);
    sg.setColorAt(0, QColor(110, 50, 36));
    sg.setColorAt(0.4, QColor(176, 96, 70));
    sg.setColorAt(1, QColor(90, 40, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawPath(body);
    // Cream layer line on the side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 236, 226, 200), 10));
    // drawArc counts in sixteenths of a degree, so this starts at 180 degrees and sweeps 180 more,
    // the front half of the ellipse. The rectangle's centre is half of h below the top, which puts
    // the line midway down the side.
    p.drawArc(QRectF(m.x() - rx, m.y() - 20 + h * 0.5 - ry, 2 * rx, 2 * ry), 180 * 16, 180 * 16);
    QPainterPath top;
    top.addEllipse(QPointF(m.x(), m.y() - 20), rx, ry);
    glossyFill(p, top, QColor(180, 20, 36), 0.6);
    for (int i = 0; i < 26; ++i) {
        // The square root spreads the cherries evenly over the area, and the factor 0.78 holds
        // their centres back from the edge, where the rosettes are placed at 0.9.
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform()) * 0.78;
        const QPointF at(m.x() + std::cos(a) * rx * d, m.y() - 20 + std::sin(a) * ry * d);
        QPainterPath cherry;
        cherry.addEllipse(at, 15, 13);
        softShadow(p, cherry, QPointF(1, 3), 3, QColor(40, 0, 0, 150));
        glossyFill(p, cherry, QColor(150, 8, 24), 1.0);
    }
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * M_PI * i / 14;
        const QPointF at(m.x() + std::cos(a) * rx * 0.9, m.y() - 24 + std::sin(a) * ry * 0.9);
        QPainterPath rosette;
        // Five small blobs about 72 degrees apart are merged into one outline, which gives a lobed
        // cream rosette with no inner edges in its shadow or gloss.
        for (int k = 0; k < 5; ++k)
            rosette = rosette.united(
                blob(at + QPointF(std::cos(k * 1.26) * 6, std::sin(k * 1.26) * 5 - 4), 9, 8, 0.1, rng, 7));
        softShadow(p, rosette, QPointF(1, 3), 3, QColor(0, 0, 0, 100));
        glossyFill(p, rosette, QColor(252, 246, 240), 0.5);
    }
    drawLeaf(p, QPointF(m.x() - 10, m.y() - 30), 44, 15, -30, QColor(50, 150, 70));
    drawLeaf(p, QPointF(m.x() - 10, m.y() - 30), 38, 13, -150, QColor(60, 160, 80));
}

void curdPie(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::Linen, QColor(196, 210, 230), 24);
    const QPointF m(c.cx(), 260);
    drawPlate(p, QPointF(m.x(), m.y() + 40), 260, 160, QColor(252, 252, 250), QColor(90, 120, 190));
    // A wedge with its tip towards the viewer.
    const QPointF tip(m.x() - 20, m.y() + 110), backL(m.x() - 170, m.y() - 50),
        backR(m.x() + 150, m.y() - 70);
    const double h = 70;
    QPainterPath topFace;
    topFace.moveTo(tip);
    topFace.lineTo(backL);
    topFace.quadTo(QPointF(m.x() - 10, m.y() - 100), backR);
    topFace.closeSubpath();
    QPainterPath leftFace;
    leftFace.moveTo(tip);
    leftFace.lineTo(backL);
    leftFace.lineTo(backL + QPointF(0, h));
    leftFace.lineTo(tip + QPointF(0, h));
    leftFace.closeSubpath();
    QPainterPath rightFace;
    rightFace.moveTo(tip);
    rightFace.lineTo(backR);
    rightFace.lineTo(backR + QPointF(0, h));
    rightFace.lineTo(tip + QPointF(0, h));
    rightFace.closeSubpath();
    softShadow(p, topFace.united(leftFace).united(rightFace), QPointF(10, 12), 14, QColor(0, 0, 0, 130));
    // Paints one cut side: filling first, then a crust along the bottom, then specks. The points a
    // and b are the ends of the face's top edge, and light scales the colours to tell the two
    // sides apart. It uses h, p and rng by reference, so it advances the shared random sequence.
    auto layered = [&](const QPainterPath& face, QPointF a, QPointF b, double light) {
        p.setPen(Qt::NoPen);
        p.setBrush(shade(QColor(250, 238, 200), light));
        p.drawPath(face);
        QPainterPath crust;
        // The crust takes the lowest 22 percent of the height, 15.4 of 70 units. Both ends drop by
        // the same amount, so it stays parallel to the slanted top edge.
        crust.moveTo(a + QPointF(0, h * 0.78));
        crust.lineTo(b + QPointF(0, h * 0.78));
        crust.lineTo(b + QPointF(0, h));
        crust.lineTo(a + QPointF(0, h));
        crust.closeSubpath();
        p.setBrush(shade(QColor(210, 150, 70), light));
        p.drawPath(crust);
        drawSpecks(p, face, 50, rng, shade(QColor(230, 214, 170), light), 1.6);
    };
    layered(leftFace, tip, backL, 0.9);
    layered(rightFace, tip, backR, 1.0);
    // The top goes on after the sides, so specks that touch the upper edges of the sides are
    // covered.
    glossyFill(p, topFace, QColor(236, 196, 110), 0.3);
    QImage bake =
        mottledTexture(QSize(320, 200), QColor(190, 120, 40, 0), QColor(180, 110, 40, 170), 0.04, 31);
    texturedFill(p, topFace, bake);
    drawSpecks(p, topFace, 120, rng, QColor(255, 255, 255), 1.5);
    // Raspberries and mint.
    for (int i = 0; i < 3; ++i) {
        const QPointF at = m + QPointF(-40 + i * 34, -30 + (i % 2) * 14);
        for (int k = 0; k < 7; ++k) {
            QPainterPath d;
            // Drupelets sit 0.9 radians apart on a circle of radius 7. For k = 0, 3 and 6 the
            // horizontal offset shrinks to 30 percent, which pulls those towards the middle and
            // fills the berry instead of leaving a ring.
            d.addEllipse(at + QPointF(std::cos(k * 0.9) * 7 * (k % 3 ? 1 : 0.3), std::sin(k * 0.9) * 7), 6,
                         6);
            glossyFill(p, d, QColor(210, 30, 60), 0.9);
        }
    }
    drawLeaf(p, m + QPointF(30, -50), 36, 14, -40, QColor(60, 170, 80));
    drawLeaf(p, m + QPointF(30, -50), 30, 12, 30, QColor(70, 180, 90));
}

void raisinCookies(QPainter& p, const Canvas& c, Rng& rng) {
    drawSurface(p, c, Surface::DarkWood, {}, 25);
    // The plate is shifted 40 units left of the centre to leave room for the glass, whose centre
    // is 230 units to the right.
    const QPointF m(c.cx() - 40, 245);
    drawPlate(p, m, 226, 212, QColor(246, 240, 228), QColor(110, 150, 90));
    // Glass of milk at the side, from above.
    const QPointF g(c.cx() + 230, 120);
    QPainterPath glass;
    glass.addEllipse(g, 62, 62);
    softShadow(p, glass, QPointF(8, 12), 14, QColor(0, 0, 0, 150));
    p.setPen(QPen(QColor(220, 230, 236, 200), 5));
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    QRadialGradient milk(g - QPointF(14, 14), 60);
    milk.setColorAt(0, QColor(255, 255, 255));
    milk.setColorAt(1, QColor(226, 226, 220));
    p.setBrush(milk);
    p.drawEllipse(g, 54, 54);
    // Hand-placed cookie centres relative to the plate, scaled by 0.95 below. Cookies are about
    // 120 wide, so many overlap, and the order of the list decides which lies on top.
    const QPointF spots[] = {{-80, -70}, {60, -80},  {-100, 40}, {20, 10},
                             {100, 30},  {-20, 110}, {90, 120},  {-40, -140}};
    for (const QPointF& o : spots) {
        const QPointF at = m + o * 0.95;
        QPainterPath cookie = blob(at, 60, 57, 0.06, rng, 14);
        softShadow(p, cookie, QPointF(4, 7), 9, QColor(40, 10, 0, 150));
        glossyFill(p, cookie, QColor(214, 156, 80), 0.25);
        QImage tex = mottledTexture(QSize(120, 114), QColor(250, 210, 140, 0), QColor(160, 96, 40, 170), 0.07,
                                    static_cast<std::uint32_t>(40 + o.x()));
        texturedFill(p, cookie, tex);
        p.save();
        // The oat flecks start up to 40 units off centre in both directions and may run past the
        // edge, so they are clipped. The raisins are drawn after the restore.
        p.setClipPath(cookie);
        p.setPen(QPen(QColor(150, 90, 40, 170), 1.6));
        for (int k = 0; k < 5; ++k) {
            const QPointF s = at + QPointF(rng.range(-40, 40), rng.range(-40, 40));
            p.drawLine(s, s + QPointF(rng.range(-14, 14), rng.range(-10, 10)));
        }
        p.restore();
        for (int k = 0; k < 7; ++k) {
            QPainterPath r = blob(at + QPointF(rng.range(-40, 40), rng.range(-38, 38)), 6, 4.5, 0.3, rng, 7,
                                  rng.range(0, 180));
            glossyFill(p, r, QColor(60, 24, 30), 0.8);
        }
    }
}

using DishPainter = void (*)(QPainter&, const Canvas&, Rng&);
// The position in this table is the dish number taken by dishPicture, and that number also sets
// the random seeds. Moving an entry therefore changes both which picture a number gives and how
// that dish is laid out. The array has kDishCount slots, and a slot without an entry would hold a
// null pointer.
const DishPainter kDishes[kDishCount] = {seafoodSoup,      peaSoup,      tomatoSoup,  lagman,
                                         lambWithTomatoes, lazyGolubtsy, ratatouille, lasagne,
                                         nestSalad,        springSalad,  beetSalad,   croutonSalad,
                                         zebraMuffins,     cherryCake,   curdPie,     raisinCookies};

} // namespace

// Renders one dish: it makes the canvas, lets the chosen painter function draw in units, then
// applies the final pixel effects. The dish number indexes the table directly, so it must lie
// between 0 and kDishCount - 1.
QImage dishPicture(int dish, QSize size) {
    Canvas c = makeCanvas(size);
    {
        // The inner scope ends the painter before finish changes the pixels, since an image should
        // not be altered behind an active painter.
        QPainter p(&c.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // From here on one drawing unit is c.scale device pixels, so the dish functions can use
        // the same coordinates for any output size.
        p.scale(c.scale, c.scale);
        // The generator is new for each call and seeded from the dish number, so the layout does
        // not depend on which dishes were drawn before. Dish 3 uses 1003 here and 503 for its
        // grain.
        Rng rng(1000 + static_cast<std::uint64_t>(dish));
        kDishes[dish](p, c, rng);
    }
    return finish(c, 500 + static_cast<std::uint32_t>(dish));
}

} // namespace gen
