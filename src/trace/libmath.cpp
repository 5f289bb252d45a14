#include "trace/libmath.hpp"

#include <algorithm>
#include <cmath>

namespace mirevo::libMath {

Point extrudeToLen(Point a, Point b, double min, double max) {
  return mathlib::extrudeToLen(a, b, clamp(lengthOf(a, b), min, max));
}

Point rotateAboutPoint(Point p, Point c, double d, bool round) {
  const Point q = mathlib::rotateAboutPoint(p, c, d);
  return round ? Point{std::round(q.x), std::round(q.y)} : q;
}

double smallestAngleDiff(double a, double b) {
  return divBetweenDegrees(a, b);
}

double getDistancePoint(Point p, Point a, Point b) {
  return lengthOf(p, getClosestPoint(a, b, p));
}

double polygonArea(const Polygon& poly) {
  double twice = 0;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    twice += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
  return std::abs(twice) / 2;
}

double polygonArea(const engine::Group& group) {
  return polygonArea(mathlib::childPositions(group));
}

Polygon PolyClockwise(const Polygon& points) {
  Polygon left = points;
  std::stable_sort(left.begin(), left.end(), [](Point a, Point b) { return a.y < b.y; });
  if (left.size() < 3) return left;
  const Point top = left.front();
  Polygon out{top};
  left.erase(left.begin());
  while (left.size() > 1) {
    // The next point has every other remaining point on its right, seen from the top. A point on
    // the same line through the top is not counted against it, so such input still ends.
    auto next = std::find_if(left.begin(), left.end(), [&](Point q) {
      return std::none_of(left.begin(), left.end(), [&](Point r) { return isOnRight(top, q, r).cross < 0; });
    });
    if (next == left.end()) next = left.begin();
    out.push_back(*next);
    left.erase(next);
  }
  out.push_back(left.front());
  return out;
}

double nearest(double v, double step) {
  return std::round(v / step) * step;
}

}  // namespace mirevo::libMath
