#pragma once

// Drawing helpers shared by all generated pictures: a seeded random source, noise textures, soft
// shadows and the recurring objects of a restaurant (plates, bowls, tables, chairs, lamps, leaves).

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>

namespace gen {

// Small deterministic generator (splitmix64), so pictures do not depend on the standard library's
// distributions.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

  private:
    std::uint64_t state_;
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor); // < 1 darker, > 1 lighter
QColor withAlpha(QColor c, int alpha);

// Value noise in [0, 1] and its fractal sum.
double noise2(double x, double y, std::uint32_t seed);
double fbm(double x, double y, std::uint32_t seed, int octaves = 4);

// Textures of the given size.
QImage woodTexture(QSize size, QColor light, QColor dark, std::uint32_t seed, double plankWidth = 0,
                   bool vertical = false);
QImage linenTexture(QSize size, QColor base, std::uint32_t seed, double contrast = 0.06);
QImage mottledTexture(QSize size, QColor a, QColor b, double scale, std::uint32_t seed);

// Whole-picture finishing touches (operate on device pixels).
void addGrain(QImage& img, double amount, std::uint32_t seed);
void vignette(QImage& img, double strength);
void boxBlur(QImage& img, int radius, int passes = 3);

// A blurred, offset silhouette of the path drawn beneath what comes next. Works through the
// painter's current transform; the painter must paint on a QImage.
void softShadow(QPainter& p, const QPainterPath& path, QPointF offset, double blur, QColor color);
// Light glow around a point (lamps, candles, windows).
void glow(QPainter& p, QPointF centre, double radius, QColor color);

// Shapes.
QPainterPath smoothClosed(const QList<QPointF>& points);
QPainterPath blob(QPointF centre, double rx, double ry, double wobble, Rng& rng, int points = 10,
                  double rotation = 0);
QPainterPath leafPath(QPointF base, double length, double width, double angleDeg);

// Fill a path with a texture image stretched over the path's bounding box.
void texturedFill(QPainter& p, const QPainterPath& path, const QImage& texture);
// Fill with a lit gradient: lighter towards the top left, darker at the far edge, and a small highlight.
void glossyFill(QPainter& p, const QPainterPath& path, QColor base, double highlight = 0.5);

// Objects.
void drawPlate(QPainter& p, QPointF centre, double rx, double ry, QColor body, QColor rim,
               bool shadow = true);
// A bowl seen from above or slightly from the side; returns the inner (food) ellipse.
QRectF drawBowl(QPainter& p, QPointF centre, double rx, double ry, QColor body, QColor rimAccent,
                bool shadow = true);
void drawLeaf(QPainter& p, QPointF base, double length, double width, double angleDeg, QColor color);
void drawHerbs(QPainter& p, const QRectF& area, int count, Rng& rng, QColor color, double size,
               const QPainterPath* clip = nullptr);
void drawSpecks(QPainter& p, const QPainterPath& area, int count, Rng& rng, QColor color, double size);
void drawCutlery(QPainter& p, QPointF top, double length, double angleDeg, bool fork);
void drawNapkin(QPainter& p, QRectF rect, double angleDeg, QColor color);

} // namespace gen
