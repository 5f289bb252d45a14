/*
 * Computes distances, directions, turns, intersections and containment from the points it is
 * given, keeping no state between calls. Directions start from one arctangent, which the forms
 * running from 0 to 360 fold into range. Side and winding tests read the sign of a cross product,
 * whose meaning depends on y growing downward.
 */
#include "help/mathlib.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace mirevo::mathlib {

namespace {
Point minus(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
double dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}
// The cross product of two vectors; positive when b lies clockwise of a on the screen.
double cross(Point a, Point b) {
  return a.x * b.y - a.y * b.x;
}
}  // namespace

double lengthOf(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

Point extrudeToLen(Point a, Point b, double len) {
  // For a = (0,0), b = (3,4) and len 10 the factor is 2 and the result (6,8); a negative len goes
  // the opposite way from a.
  const double f = len / lengthOf(a, b);
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

double PI() {
  return 4 * std::atan(1.0);
}
double getRadians(double degrees) {
  return degrees * PI() / 180;
}
double getDegrees(double radians) {
  return radians * 180 / PI();
}

Point rotateAboutPoint(Point p, Point c, double d) {
  const double r = getRadians(d), u = p.x - c.x, v = p.y - c.y;
  return {c.x + u * std::cos(r) - v * std::sin(r), c.y + u * std::sin(r) + v * std::cos(r)};
}

Point rotatePoint(Point p, double d) {
  return rotateAboutPoint(p, {0, 0}, d);
}

double angleOf(Point a, Point b) {
  return getDegrees(std::atan2(b.y - a.y, b.x - a.x));
}

double angleBetweenPoints(Point a, Point b) {
  double d = angleOf(a, b);
  if (d < 0) d += 360;
  return d >= 360 ? d - 360 : d;  // a tiny negative angle would round up to a full turn
}

double angleOfPoint(Point p) {
  return angleBetweenPoints({0, 0}, p);
}

double divBetweenDegrees(double a, double b) {
  // 350 against 10 gives 340, which becomes -20. One correction is enough for inputs from 0 to
  // 360.
  const double d = a - b;
  if (d > 180) return d - 360;
  if (d < -180) return d + 360;
  return d;
}

double angleAt(Point a, Point b, Point c) {
  const double ab = lengthOf(a, b), ac = lengthOf(a, c), bc = lengthOf(b, c);
  // Rounding can carry the cosine of a straight or zero angle just past 1.
  const double cosine = std::clamp((ab * ab + ac * ac - bc * bc) / (2 * ab * ac), -1.0, 1.0);
  return getDegrees(std::acos(cosine));
}

bool isPointInAngle(Point a, Point b, Point c, Point p) {
  // Inside the angle the two parts add up to the whole, as 30 + 60 = 90; 20 degrees outside they
  // make 20 + 110 = 130. Rounding absorbs floating-point error but also admits a point a fraction
  // of a degree outside.
  return std::round(angleAt(a, b, c)) >= std::round(angleAt(a, b, p) + angleAt(a, c, p));
}

double fractionOf(double a, double b) {
  return b / a;
}
double percentageOf(double a, double b) {
  return b / a * 100;
}

Point midPoint(const std::vector<Point>& points) {
  if (points.empty()) return {};
  Point sum;
  for (Point p : points) sum.x += p.x, sum.y += p.y;
  const auto n = static_cast<double>(points.size());
  return {sum.x / n, sum.y / n};
}

Point midPoint(const engine::Group& group) {
  return midPoint(childPositions(group));
}

Polygon childPositions(const engine::Group& group) {
  Polygon points;
  for (const auto& child : group.children()) points.push_back(child->position());
  return points;
}

Side isOnRight(Point a, Point b, Point p) {
  // For a = (0,0), b = (10,0) and p = (5,5) this is 50, so p, below the line on the screen, is on
  // the right. A point on the line gives 0 and counts as not right.
  const double c = cross(minus(b, a), minus(p, a));
  return {c > 0, c};
}

Point reflect(Point a, Point b, Point p) {
  const Point n{b.y - a.y, a.x - b.x};
  // t measures how far p is from the line in lengths of the normal n. Taking t * n away once lands
  // on the line, twice on the mirror image.
  const double t = dot(n, minus(p, a)) / dot(n, n);
  return {p.x - 2 * t * n.x, p.y - 2 * t * n.y};
}

std::optional<Point> doLinesIntersect(Point a, Point b, Point c, Point d) {
  const double den = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
  // Zero means parallel, and segments that overlap on one line also end here with no point.
  if (den == 0) return std::nullopt;
  // ua and ub are the fractions along ab and cd at which the lines meet; both must be within 0 to
  // 1.
  const double ua = ((d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x)) / den;
  const double ub = ((b.x - a.x) * (a.y - c.y) - (b.y - a.y) * (a.x - c.x)) / den;
  if (ua < 0 || ua > 1 || ub < 0 || ub > 1) return std::nullopt;
  return Point{a.x + ua * (b.x - a.x), a.y + ua * (b.y - a.y)};
}

Point getClosestPoint(Point a, Point b, Point p) {
  const Point ab = minus(b, a);
  // Clamping keeps the result on the segment: for (0,0) to (10,0) and p = (14,3), t is 1.4, cut to
  // 1, which gives (10,0).
  const double t = std::clamp(dot(minus(p, a), ab) / dot(ab, ab), 0.0, 1.0);
  return {a.x + t * ab.x, a.y + t * ab.y};
}

bool pointInPolygon(const Polygon& poly, Point p) {
  bool inside = false;
  // For an empty polygon size() - 1 wraps round, but the loop body never runs and j is not used.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point pi = poly[i], pj = poly[j];
    // Half-open in y, so a corner shared by two edges is not counted twice when the outline passes
    // through it. It also rules out equal y values, which the division below needs.
    const bool spans = (pi.y < p.y && p.y <= pj.y) || (pj.y < p.y && p.y <= pi.y);
    if (spans && (pi.x <= p.x || pj.x <= p.x) && pi.x + (p.y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x) < p.x)
      inside = !inside;
  }
  return inside;
}

bool pointInPolygons(const std::vector<Polygon>& polys, Point p) {
  return std::any_of(polys.begin(), polys.end(),
                     [p](const Polygon& poly) { return pointInPolygon(poly, p); });
}

bool isPolyClockwise(const Polygon& poly) {
  double sum = 0;
  // Adds twice the signed area of the triangles fanned out from the first point. Writing i + 1 <
  // size() keeps an empty polygon from wrapping; fewer than three points give false.
  for (std::size_t i = 1; i + 1 < poly.size(); ++i)
    sum += cross(minus(poly[i], poly[0]), minus(poly[i + 1], poly[0]));
  return sum > 0;
}

double clamp(double v, double lo, double hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

Point forcesByAngle(double f, double d) {
  const double r = getRadians(d);
  // y is negated, so a force of 5 at 90 degrees is about (0,-5), upward, opposite to the sense of
  // angleOf.
  return {f * std::cos(r), -f * std::sin(r)};
}

}  // namespace mirevo::mathlib
