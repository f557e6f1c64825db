/*
 * Builds pictures from hashed noise, per-pixel loops and QPainter shapes. A stateless lattice hash
 * feeds the value noise, its octave sums feed the textures, and equal sizes, colours and seeds
 * therefore give equal textures. The object painters stack translucent and gradient layers from
 * back to front, usually starting with a blurred shadow, and express most dimensions as fractions
 * of the object's size. Random shapes instead draw from a generator passed by reference, so the
 * order of calls decides what each one gets. Painter state is saved and restored around changes,
 * while images are modified in place by the finishing passes.
 */
#include "paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace gen {

std::uint64_t Rng::next() {
    // The state advances by a fixed odd step and only the copy z is scrambled, so the sequence
    // depends on the seed and the number of calls. Unsigned overflow wraps, which the arithmetic
    // relies on.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
    // result is just under 1, so below(n) stays within 0 to n - 1 for a positive n.
    return static_cast<double>(next() >> 11) / 9007199254740992.0;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Callers may pass a t outside the range, as mottledTexture does; clamping turns that into a
    // pure end colour instead of an extrapolated channel.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Blends towards black or white and keeps the alpha of c. A channel of 200 becomes 120 at factor
// 0.6 and about 214 at 1.25, a quarter of the way to 255; factors of 2 and above give white.
QColor shade(const QColor& c, double factor) {
    if (factor < 1)
        return mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

namespace {

double hash2(int x, int y, std::uint32_t seed) {
    // The casts to unsigned make negative coordinates wrap in a defined way, so the lattice
    // extends in all directions.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Dividing the low 24 bits by their maximum makes both 0 and 1 reachable, unlike
    // Rng::uniform().
    return (h & 0xFFFFFF) / 16777215.0;
}

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

} // namespace

double noise2(double x, double y, std::uint32_t seed) {
    // floor, not a plain cast, keeps cells continuous below zero: x = -0.25 lies in cell -1 with
    // fraction 0.75, where truncation would give cell 0 and a negative fraction.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    const double c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    // Interpolates along x on the upper and lower cell edges, then along y between the two. The
    // weights stay within 0 to 1, so the result never leaves the range of the corner hashes.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, so the layers are not scaled copies of one pattern.
        sum += amp * noise2(x, y, seed + static_cast<std::uint32_t>(i) * 7919u);
        norm += amp;
        // A factor slightly off 2 keeps the lattices of successive octaves from lining up, which
        // would show as a grid.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Dividing by the summed amplitudes, 0.9375 for four octaves, brings the result back to 0 to
    // 1. At least one octave is required, since norm is otherwise 0.
    return sum / norm;
}

QImage woodTexture(QSize size, QColor light, QColor dark, std::uint32_t seed, double plankWidth,
                   bool vertical) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // u runs along the grain, v across it.
            double u = vertical ? y : x, v = vertical ? x : y;
            double plankShift = 0;
            int plank = 0;
            if (plankWidth > 0) {
                plank = static_cast<int>(std::floor(v / plankWidth));
                // Each plank samples the noise at its own offset along the grain, so the pattern
                // breaks at the seams instead of running across them.
                plankShift = hash2(plank, 7, seed) * 1000;
            }
            // The low frequency along u and the higher one along v stretch the noise along the
            // grain. It displaces the rings by up to 30 pixels, which bends them.
            const double warp = fbm((u + plankShift) * 0.004, v * 0.02, seed, 3) * 30;
            // Without distortion the rings repeat about every 18 pixels across the grain (2 pi /
            // 0.35).
            const double rings =
                0.5 + 0.5 * std::sin((v + warp) * 0.35 + fbm(u * 0.01, v * 0.01, seed + 3) * 6);
            const double fine = fbm((u + plankShift) * 0.05, v * 0.9, seed + 11, 3);
            double t = 0.55 * rings + 0.45 * fine;
            // Compresses the pattern to 0.25 to 0.85 and then shifts a whole plank by up to 0.125
            // either way. The total stays within 0.125 to 0.975, so mix never has to clamp and no
            // detail is flattened.
            t = 0.25 + 0.6 * t + (plankWidth > 0 ? (hash2(plank, 3, seed) - 0.5) * 0.25 : 0);
            QColor c = mix(dark, light, t);
            if (plankWidth > 0) {
                const double edge = std::fmod(v, plankWidth);
                // Darkens both sides of a seam. With a width of 60, the positions 0 and 1 within a
                // plank are dark.
                if (edge < 1.6 || edge > plankWidth - 1.0)
                    c = shade(c, 0.55);
                // Butt joints along the plank.
                const double jointStep = 900 + 400 * hash2(plank, 5, seed);
                // The spacing of 900 to 1300 pixels is hashed from the plank number, so all pixels
                // of a plank agree on it while neighbouring planks have staggered joints.
                if (std::fmod(u + plankShift, jointStep) < 1.5)
                    c = shade(c, 0.6);
            }
            line[x] = c.rgb();
        }
    }
    return img;
}

QImage linenTexture(QSize size, QColor base, std::uint32_t seed, double contrast) {
    QImage img(size, QImage::Format_RGB32);
    // Brightness is fixed once per thread, so a thread keeps its tone over the full length of the
    // cloth.
    std::vector<double> rows(static_cast<std::size_t>(size.height())),
        cols(static_cast<std::size_t>(size.width()));
    for (int y = 0; y < size.height(); ++y)
        rows[static_cast<std::size_t>(y)] = hash2(y, 1, seed) + 0.5 * noise2(y * 0.2, 3, seed);
    for (int x = 0; x < size.width(); ++x)
        cols[static_cast<std::size_t>(x)] = hash2(x, 2, seed) + 0.5 * noise2(x * 0.2, 5, seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A checkerboard decides whether the horizontal or the vertical thread lies on top,
            // which gives a plain weave.
            const bool over = ((x + y) & 1) == 0;
            const double thread =
                over ? rows[static_cast<std::size_t>(y)] : cols[static_cast<std::size_t>(x)];
            const double cloud = fbm(x * 0.01, y * 0.01, seed + 9, 3);
            // thread runs from 0 to 1.5, so subtracting 0.75 centres the factor on 1 and the cloth
            // keeps its base colour on average. With contrast 0.06 the factor peaks at 1.112,
            // turning a channel of 200 into 222.
            const double f = 1 + contrast * (thread - 0.75) * 1.6 + 0.08 * (cloud - 0.5);
            line[x] =
                qRgb(clampByte(base.red() * f), clampByte(base.green() * f), clampByte(base.blue() * f));
        }
    }
    return img;
}

QImage mottledTexture(QSize size, QColor a, QColor b, double scale, std::uint32_t seed) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double t = fbm(x * scale, y * scale, seed, 4);
            // Octave sums gather around the middle, so this stretch widens the contrast: 0.3 and
            // below gives pure a, 0.5 gives 0.44, and about 0.755 and above gives pure b.
            const QColor c = mix(a, b, (t - 0.3) * 2.2);
            line[x] = qPremultiply(c.rgba());
        }
    }
    return img;
}

void addGrain(QImage& img, double amount, std::uint32_t seed) {
    QImage::Format f = img.format();
    // The loop reads pixels as 32-bit QRgb values, so other formats are converted first. The
    // caller's image then stays RGB32, which carries no alpha.
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // One offset between -amount and +amount serves all three channels, so the grain
            // changes brightness rather than tinting the pixel.
            const double n = (hash2(x, y, seed) - 0.5) * 2 * amount;
            const QRgb c = line[x];
            line[x] =
                qRgba(clampByte(qRed(c) + n), clampByte(qGreen(c) + n), clampByte(qBlue(c) + n), qAlpha(c));
        }
    }
}

// Rows are read as QRgb without a conversion, so the image must already have a 32-bit format.
void vignette(QImage& img, double strength) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double r = std::hypot(cx, cy);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double d = std::hypot(x - cx, y - cy) / r;
            // Distance is 0 at the centre and 1 at a corner. Nothing changes up to 0.45, then the
            // darkening eases in: with strength 0.4 the factor is 0.8 at distance 0.725 and 0.6 at
            // the corner.
            const double f = 1 - strength * smooth(std::clamp((d - 0.45) / 0.55, 0.0, 1.0));
            const QRgb c = line[x];
            line[x] =
                qRgba(clampByte(qRed(c) * f), clampByte(qGreen(c) * f), clampByte(qBlue(c) * f), qAlpha(c));
        }
    }
}

void boxBlur(QImage& img, int radius, int passes) {
    if (radius < 1)
        return;
    // Averaging premultiplied values weights colour by coverage, so fully transparent pixels do
    // not bleed their colour into the edges.
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    std::vector<int> buf(static_cast<std::size_t>(std::max(w, h)) * 4);
    auto blurLine = [&](auto get, auto set, int n) {
        long sum[4] = {0, 0, 0, 0};
        const int window = 2 * radius + 1;
        // Fills the window for pixel 0. Positions beyond the ends repeat the edge pixel, so
        // borders do not fade.
        for (int i = -radius; i <= radius; ++i) {
            const QRgb c = get(std::clamp(i, 0, n - 1));
            sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), sum[3] += qAlpha(c);
        }
        for (int i = 0; i < n; ++i) {
            // Results wait in buf because the sliding window still has to subtract original pixels
            // behind i; writing them back at once would feed blurred values into the sum.
            for (int k = 0; k < 4; ++k)
                buf[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(k)] =
                    static_cast<int>(sum[k] / window);
            // Sliding the window costs the same for any radius. With radius 2, going from pixel 5
            // to 6 drops pixel 3 and adds pixel 8.
            const QRgb out = get(std::clamp(i - radius, 0, n - 1));
            const QRgb in = get(std::clamp(i + radius + 1, 0, n - 1));
            sum[0] += qRed(in) - qRed(out), sum[1] += qGreen(in) - qGreen(out);
            sum[2] += qBlue(in) - qBlue(out), sum[3] += qAlpha(in) - qAlpha(out);
        }
        for (int i = 0; i < n; ++i) {
            const int* b = &buf[static_cast<std::size_t>(i) * 4];
            set(i, qRgba(b[0], b[1], b[2], b[3]));
        }
    };
    // A row sweep followed by a column sweep gives a square blur, and repeating it approaches a
    // Gaussian falloff.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            blurLine([&](int i) { return line[i]; }, [&](int i, QRgb c) { line[i] = c; }, w);
        }
        for (int x = 0; x < w; ++x) {
            blurLine([&](int i) { return reinterpret_cast<QRgb*>(img.scanLine(i))[x]; },
                     [&](int i, QRgb c) { reinterpret_cast<QRgb*>(img.scanLine(i))[x] = c; }, h);
        }
    }
}

void softShadow(QPainter& p, const QPainterPath& path, QPointF offset, double blur, QColor color) {
    const QTransform t = p.transform();
    const QRectF devRect = t.map(path.translated(offset)).boundingRect();
    // The root of the determinant is the mean scale of the transform and ignores rotation. At a
    // uniform scale of 2 it is 2, so a blur of 12 gives a radius of 12 device pixels.
    const double scale = std::sqrt(std::abs(t.determinant()));
    const int r = std::max(1, static_cast<int>(blur * scale / 2));
    // Three passes can each spread the shape by r, hence the margin of 3r; two more pixels leave
    // room for rounding and antialiasing. Changing the pass count below requires changing this
    // margin.
    const QRect area = devRect.toAlignedRect().adjusted(-3 * r - 2, -3 * r - 2, 3 * r + 2, 3 * r + 2);
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // Qt applies the left factor first: the path goes to device space, then shifts so that the
        // corner of area becomes the layer's origin.
        lp.setTransform(t * QTransform::fromTranslate(-area.left(), -area.top()));
        lp.setPen(Qt::NoPen);
        lp.setBrush(color);
        lp.drawPath(path.translated(offset));
    }
    boxBlur(layer, r, 3);
    p.save();
    // The layer is already in device pixels, so keeping the transform would scale and rotate it
    // twice.
    p.resetTransform();
    p.drawImage(area.topLeft(), layer);
    p.restore();
}

void glow(QPainter& p, QPointF centre, double radius, QColor color) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, color);
    // Falling to a third of the alpha by 35% of the radius gives a bright core with a long faint
    // tail.
    g.setColorAt(0.35, withAlpha(color, color.alpha() / 3));
    g.setColorAt(1, withAlpha(color, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Additive mode only brightens what lies beneath, and overlapping glows add up.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QPainterPath smoothClosed(const QList<QPointF>& pts) {
    QPainterPath path;
    const int n = static_cast<int>(pts.size());
    // Fewer than three points enclose no area, so the caller gets an empty path.
    if (n < 3)
        return path;
    path.moveTo(pts[0]);
    for (int i = 0; i < n; ++i) {
        // Indices wrap around to close the curve; adding n first avoids a negative remainder when
        // i is 0.
        const QPointF p0 = pts[(i - 1 + n) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        // Catmull-Rom tangents written as Bezier control points. The curve passes through each
        // point, and both segments meeting there share a direction, so no corner appears.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath blob(QPointF centre, double rx, double ry, double wobble, Rng& rng, int points,
                  double rotation) {
    QList<QPointF> pts;
    const double rot = rotation * M_PI / 180;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * i / points;
        // A wobble of 0.1 scales the radius by 0.9 to 1.1. Each point takes exactly one number
        // from rng.
        const double k = 1 + wobble * (rng.uniform() * 2 - 1);
        const double x = std::cos(a) * rx * k, y = std::sin(a) * ry * k;
        // Rotation comes after the scaling by rx and ry, so it turns the finished ellipse instead
        // of sliding points along it.
        pts << centre + QPointF(x * std::cos(rot) - y * std::sin(rot), x * std::sin(rot) + y * std::cos(rot));
    }
    return smoothClosed(pts);
}

QPainterPath leafPath(QPointF base, double length, double width, double angleDeg) {
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // The leaf lies along the x axis with its tip at length. The curve does not reach its control
    // points: each side bulges to roughly 0.68 of width.
    leaf.cubicTo(length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    leaf.cubicTo(length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    QTransform t;
    // The call made last acts first on the points, so the leaf turns about its own base and then
    // moves into place.
    t.translate(base.x(), base.y());
    t.rotate(angleDeg);
    return t.map(leaf);
}

void texturedFill(QPainter& p, const QPainterPath& path, const QImage& texture) {
    p.save();
    // Intersecting respects a clip the caller has already set.
    p.setClipPath(path, Qt::IntersectClip);
    p.drawImage(path.boundingRect(), texture);
    p.restore();
}

void glossyFill(QPainter& p, const QPainterPath& path, QColor base, double highlight) {
    const QRectF r = path.boundingRect();
    QRadialGradient g(r.center() + QPointF(-r.width() * 0.2, -r.height() * 0.25),
                      std::max(r.width(), r.height()) * 0.75);
    g.setColorAt(0, shade(base, 1.25));
    g.setColorAt(0.55, base);
    g.setColorAt(1, shade(base, 0.6));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    if (highlight > 0) {
        const QPointF h = r.center() + QPointF(-r.width() * 0.18, -r.height() * 0.22);
        QRadialGradient hg(h, std::min(r.width(), r.height()) * 0.28);
        // A highlight of 0.5 gives an alpha of 85; values up to 1.5 keep it within 255.
        hg.setColorAt(0, QColor(255, 255, 255, static_cast<int>(170 * highlight)));
        hg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setClipPath(path, Qt::IntersectClip);
        p.setBrush(hg);
        // The gradient fades out at 0.28 of the shorter side, inside this ellipse, so the
        // ellipse's outline does not show.
        p.drawEllipse(h, r.width() * 0.3, r.height() * 0.3);
    }
    p.restore();
}

void drawPlate(QPainter& p, QPointF c, double rx, double ry, QColor body, QColor rim, bool shadow) {
    QPainterPath outer;
    outer.addEllipse(c, rx, ry);
    if (shadow)
        softShadow(p, outer, QPointF(rx * 0.04, ry * 0.08), rx * 0.12, QColor(0, 0, 0, 110));
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(c - QPointF(rx, ry), c + QPointF(rx, ry));
    g.setColorAt(0, shade(body, 1.08));
    g.setColorAt(1, shade(body, 0.82));
    p.setBrush(g);
    p.drawPath(outer);
    // Coloured band on the rim.
    if (rim.alpha() > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rim, rx * 0.025));
        p.drawEllipse(c, rx * 0.93, ry * 0.93);
    }
    // The well: a slightly darker dish inside the rim.
    QRadialGradient well(c + QPointF(rx * 0.08, ry * 0.1), rx * 0.72);
    // The gradient centre sits to the lower right. The left edge of the well is 0.78 rx away, past
    // the radius of 0.72 rx, and gets the darkest tone, while the right edge stays lighter, so the
    // well looks sunken.
    well.setColorAt(0, shade(body, 1.02));
    well.setColorAt(0.85, shade(body, 0.96));
    well.setColorAt(1, shade(body, 0.84));
    p.setPen(Qt::NoPen);
    p.setBrush(well);
    p.drawEllipse(c, rx * 0.7, ry * 0.7);
    // Rim highlight.
    p.setPen(QPen(QColor(255, 255, 255, 120), rx * 0.012));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so this runs
    // from 100 to 180 degrees along the upper left.
    p.drawArc(QRectF(c.x() - rx * 0.98, c.y() - ry * 0.98, rx * 1.96, ry * 1.96), 100 * 16, 80 * 16);
    p.restore();
}

QRectF drawBowl(QPainter& p, QPointF c, double rx, double ry, QColor body, QColor rimAccent, bool shadow) {
    QPainterPath outer;
    const double depth = (rx - ry) * 0.9; // visible side when seen at an angle
    // The outer ellipse shares its top with the rim and extends depth below it. With rx 100 and ry
    // 80, depth is 18 and the bottom lies 98 below c; with equal radii no side shows.
    outer.addEllipse(QPointF(c.x(), c.y() + depth * 0.5), rx, ry + depth * 0.5);
    if (shadow)
        softShadow(p, outer, QPointF(rx * 0.05, ry * 0.1), rx * 0.14, QColor(0, 0, 0, 120));
    p.save();
    p.setPen(Qt::NoPen);
    // Side of the bowl.
    QLinearGradient side(c.x() - rx, 0, c.x() + rx, 0);
    side.setColorAt(0, shade(body, 0.75));
    side.setColorAt(0.4, shade(body, 1.05));
    side.setColorAt(1, shade(body, 0.6));
    p.setBrush(side);
    p.drawPath(outer);
    // Rim.
    QLinearGradient rimG(c - QPointF(rx, ry), c + QPointF(rx, ry));
    rimG.setColorAt(0, shade(body, 1.1));
    rimG.setColorAt(1, shade(body, 0.85));
    p.setBrush(rimG);
    p.drawEllipse(c, rx, ry);
    if (rimAccent.alpha() > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rimAccent, rx * 0.03));
        p.drawEllipse(c, rx * 0.94, ry * 0.94);
        // Otherwise the accent pen would also outline the inside wall.
        p.setPen(Qt::NoPen);
    }
    // Inside wall: shaded, darker towards the top where the rim hides the light.
    const QRectF inner(c.x() - rx * 0.86, c.y() - ry * 0.86, rx * 1.72, ry * 1.72);
    QLinearGradient wall(inner.topLeft(), inner.bottomLeft());
    wall.setColorAt(0, shade(body, 0.7));
    wall.setColorAt(1, shade(body, 1.0));
    p.setBrush(wall);
    p.drawEllipse(inner);
    p.restore();
    // Slightly smaller than the inner wall and set lower, from 0.70 ry above c to 0.82 ry below,
    // so more of the far wall stays visible.
    const QRectF food(c.x() - rx * 0.78, c.y() - ry * 0.74 + ry * 0.04, rx * 1.56, ry * 1.52);
    return food;
}

void drawLeaf(QPainter& p, QPointF base, double length, double width, double angleDeg, QColor color) {
    const QPainterPath leaf = leafPath(base, length, width, angleDeg);
    glossyFill(p, leaf, color, 0.3);
    p.save();
    p.setPen(QPen(shade(color, 0.7), std::max(0.5, width * 0.12)));
    const double a = angleDeg * M_PI / 180;
    // The vein uses the same angle as the leaf and stops at 85% of its length, short of the tip.
    p.drawLine(base, base + QPointF(std::cos(a), std::sin(a)) * length * 0.85);
    p.restore();
}

void drawHerbs(QPainter& p, const QRectF& area, int count, Rng& rng, QColor color, double size,
               const QPainterPath* clip) {
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // Rejected positions are not retried, so count is an upper limit. Only the base is tested,
        // so a leaf can reach past the clip.
        if (clip && !clip->contains(at))
            continue;
        const QColor c = shade(color, rng.range(0.75, 1.2));
        const double len = size * rng.range(0.6, 1.4);
        drawLeaf(p, at, len, len * 0.3, rng.range(0, 360), c);
    }
}

void drawSpecks(QPainter& p, const QPainterPath& area, int count, Rng& rng, QColor color, double size) {
    const QRectF r = area.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        // Sampling covers the bounding box, so a round area keeps about 79% of the attempts.
        if (!area.contains(at))
            continue;
        p.setBrush(withAlpha(shade(color, rng.range(0.7, 1.3)), static_cast<int>(rng.range(120, 255))));
        const double s = size * rng.range(0.4, 1.2);
        p.drawEllipse(at, s, s * rng.range(0.5, 1.0));
    }
    p.restore();
}

void drawCutlery(QPainter& p, QPointF top, double length, double angleDeg, bool fork) {
    p.save();
    // From here the top end is the origin and y runs down the handle, so angleDeg swings the piece
    // about its top.
    p.translate(top);
    p.rotate(angleDeg);
    const double w = length * 0.07;
    QPainterPath shape;
    if (fork) {
        // Tines, head, neck and handle.
        shape.addRoundedRect(QRectF(-w * 0.5, 0, w, length * 0.32), w * 0.2, w * 0.2);
        // Neighbouring parts overlap by 0.02 of the length, which leaves no gaps between them.
        shape.addRoundedRect(QRectF(-w * 0.28, length * 0.3, w * 0.56, length * 0.12), w * 0.2, w * 0.2);
        shape.addRoundedRect(QRectF(-w * 0.42, length * 0.4, w * 0.84, length * 0.6), w * 0.4, w * 0.4);
        QPainterPath gaps;
        // Three slots centred at -w/4, 0 and w/4 divide the head into four tines.
        for (int i = 1; i <= 3; ++i)
            gaps.addRect(QRectF(-w * 0.5 + i * w / 4 - w * 0.04, 0, w * 0.08, length * 0.16));
        shape = shape.subtracted(gaps);
    } else {
        shape.moveTo(-w * 0.45, length * 0.42);
        shape.lineTo(-w * 0.45, length * 0.05);
        shape.quadTo(-w * 0.4, 0, w * 0.1, 0);
        shape.quadTo(w * 0.5, length * 0.2, w * 0.4, length * 0.42);
        shape.closeSubpath();
        shape.addRoundedRect(QRectF(-w * 0.42, length * 0.4, w * 0.84, length * 0.6), w * 0.4, w * 0.4);
    }
    softShadow(p, shape, QPointF(w * 0.4, w * 0.6), w * 0.6, QColor(0, 0, 0, 120));
    QLinearGradient metal(-w * 0.5, 0, w * 0.5, 0);
    metal.setColorAt(0, QColor(150, 150, 158));
    metal.setColorAt(0.45, QColor(240, 240, 245));
    metal.setColorAt(1, QColor(120, 122, 130));
    p.setPen(QPen(QColor(90, 90, 100, 160), 0.6));
    p.setBrush(metal);
    // Merging the overlapping parts removes inner outlines and keeps the default odd-even fill
    // from leaving holes where they overlap.
    p.drawPath(shape.simplified());
    p.restore();
}

void drawNapkin(QPainter& p, QRectF rect, double angleDeg, QColor color) {
    p.save();
    // Moving the origin to the centre makes the napkin turn in place.
    p.translate(rect.center());
    p.rotate(angleDeg);
    const QRectF r(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height());
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    softShadow(p, path, QPointF(3, 5), 8, QColor(0, 0, 0, 90));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, shade(color, 1.1));
    g.setColorAt(0.5, color);
    // The jump from full colour to 0.9 within 2% of the gradient reads as a fold across the
    // napkin.
    g.setColorAt(0.52, shade(color, 0.9));
    g.setColorAt(1, shade(color, 0.97));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(shade(color, 0.85), 1));
    p.drawLine(QPointF(r.left() + 6, r.top() + 6), QPointF(r.right() - 6, r.top() + 6));
    p.restore();
}

} // namespace gen
