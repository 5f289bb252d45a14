#pragma once
// The part of a kept frame that must be drawn again: a few rectangles of output pixels. Rectangles
// that overlap, or lie so close that one drawing of both costs little more, are joined, and there are
// never more than a handful, so drawing them stays cheap however many things changed.

#include <cstddef>
#include <vector>

namespace draw {

// Pixels [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x0 >= x1 || y0 >= y1; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool meets(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelRect cut(const PixelRect& o) const;     // the part inside o
  PixelRect joined(const PixelRect& o) const;  // the smallest rectangle holding both
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Damage {
 public:
  static constexpr std::size_t kMostRects = 12;

  explicit Damage(int width = 0, int height = 0) : bounds_{0, 0, width, height} {}

  // Adds the part of r inside the output.
  void add(const PixelRect& r);
  // The whole output.
  void addAll() { add(bounds_); }
  bool empty() const { return rects_.empty(); }
  // Rectangles that hold every pixel added and do not overlap.
  const std::vector<PixelRect>& rects() const { return rects_; }
  long long area() const;

 private:
  // Joins r with every rectangle it should be drawn with, and puts the result in.
  void merge(PixelRect r);

  PixelRect bounds_;
  std::vector<PixelRect> rects_;
};

}  // namespace draw
