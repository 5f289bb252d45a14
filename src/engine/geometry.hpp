#pragma once
// Points, boxes and affine transforms in stage units (800 x 480, origin top left, y down).

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Color {
  double r = 1, g = 1, b = 1;
  friend bool operator==(const Color&, const Color&) = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b}; }
  // From red, green and blue of 0 to 255.
  static Color rgb255(double red, double green, double blue) { return {red / 255, green / 255, blue / 255}; }
};

// The dark of every outline: printed text, digits, letters and shapes are baked with it, and what
// the app draws itself to part a thing from the page (text outlines, line edges, rings) uses it too.
inline constexpr Color kInk{0.04, 0.03, 0.09};

// The one edge of everything a child reads or taps, as wide as it is seen, in stage units: outside
// the thing, a light band and then a thin line of ink.
inline constexpr double kEdgeBand = 2.0, kEdgeLine = 1.75;

// An axis-aligned box; an empty box has no extent and joins nothing.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;

  static Box of(double l, double t, double r, double b) { return {l, t, r, b, false}; }
  double width() const { return empty ? 0 : right - left; }
  double height() const { return empty ? 0 : bottom - top; }
  Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  void join(const Box& o) {
    if (o.empty) return;
    if (empty) {
      *this = o;
      return;
    }
    left = std::min(left, o.left), top = std::min(top, o.top);
    right = std::max(right, o.right), bottom = std::max(bottom, o.bottom);
  }
  void join(Point p) { join(of(p.x, p.y, p.x, p.y)); }
  bool contains(Point p) const {
    return !empty && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  friend bool operator==(const Box&, const Box&) = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, clockwise on the screen since y grows downward.
  static Affine rotate(double degrees) {
    const double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Box apply(const Box& box) const {
    if (box.empty) return box;
    Box out;
    out.join(apply(Point{box.left, box.top}));
    out.join(apply(Point{box.right, box.top}));
    out.join(apply(Point{box.left, box.bottom}));
    out.join(apply(Point{box.right, box.bottom}));
    return out;
  }
  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace engine
