// mathlib's polygon fill: scan lines h apart, each cut into strips (or tiles) where it runs inside.

#include <algorithm>
#include <limits>

#include "engine/engine.hpp"
#include "help/mathlib.hpp"

namespace mirevo::mathlib {

namespace {

// Where the scan line at height y crosses the polygon's edges, left to right. An edge counts its
// lower end and not its upper one, so a corner is crossed once and horizontal edges never.
std::vector<double> crossings(const Polygon& poly, double y) {
  std::vector<double> xs;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point a = poly[i], b = poly[j];
    if ((a.y < y && y <= b.y) || (b.y < y && y <= a.y))
      xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Joins the polygon at its point nearest the stage's origin to the stage's rectangle and back, so
// that the even-odd fill covers the stage outside it.
void joinToStage(Polygon& poly) {
  const Point origin{0, 0};
  auto nearest = std::min_element(
      poly.begin(), poly.end(), [&](Point a, Point b) { return lengthOf(a, origin) < lengthOf(b, origin); });
  const Point at = *nearest;
  poly.insert(nearest + 1, {origin, {800, 0}, {800, 480}, {0, 480}, origin, at});
}

engine::Color pieceColour(engine::Engine& engine, const FillOptions& o) {
  if (o.colour) return *o.colour;
  auto& r = engine.random;
  return engine::Color::rgb255(r.between(100, 255), r.between(100, 255), r.between(100, 255));
}

}  // namespace

engine::GroupRef polygonFill(engine::Engine& engine, Polygon& poly, const FillOptions& o) {
  auto group = engine.display.group();
  if (poly.empty() || o.h <= 0 || (o.tiles && o.w <= 0)) return group;
  if (o.outside) joinToStage(poly);

  double top = std::numeric_limits<double>::max(), bottom = -top, left = top, right = -top;
  for (Point p : poly) {
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    left = std::min(left, p.x), right = std::max(right, p.x);
  }
  for (double y = top; y <= bottom; y += o.h) {
    const auto xs = crossings(poly, y);
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const double from = std::max(xs[k], left), to = std::min(xs[k + 1], right);
      if (!o.tiles) {
        engine.display.rect(group.get(), (from + to) / 2, y, to - from, o.h, pieceColour(engine, o));
        continue;
      }
      for (double x = from; x <= to; x += o.w)
        engine.display.rect(group.get(), x, y, o.w, o.h, pieceColour(engine, o));
    }
  }
  return group;
}

}  // namespace mirevo::mathlib
