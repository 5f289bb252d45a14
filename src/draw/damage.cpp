#include "draw/damage.hpp"

#include <algorithm>
#include <limits>

namespace draw {
namespace {

// Pixels drawn for nothing that are worth one rectangle fewer: each rectangle costs a pass over every
// thing it meets, a few microseconds, about what a few thousand pixels cost.
long long slack(long long a, long long b) {
  return 2048 + (a + b) / 8;
}

}  // namespace

PixelRect PixelRect::cut(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRect PixelRect::joined(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void Damage::add(const PixelRect& r) {
  const PixelRect inside = r.cut(bounds_);
  if (!inside.empty()) merge(inside);
}

long long Damage::area() const {
  long long sum = 0;
  for (const auto& r : rects_) sum += r.area();
  return sum;
}

void Damage::merge(PixelRect r) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      const PixelRect& e = rects_[i];
      const PixelRect both = r.joined(e);
      if (r.meets(e) || both.area() - r.area() - e.area() <= slack(r.area(), e.area())) {
        r = both;
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        break;
      }
    }
  }
  rects_.push_back(r);
  if (rects_.size() <= kMostRects) return;
  // Too many: join the two that waste the fewest pixels together.
  std::size_t first = 0, second = 1;
  long long least = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < rects_.size(); ++i)
    for (std::size_t j = i + 1; j < rects_.size(); ++j) {
      const long long waste = rects_[i].joined(rects_[j]).area() - rects_[i].area() - rects_[j].area();
      if (waste < least) least = waste, first = i, second = j;
    }
  const PixelRect both = rects_[first].joined(rects_[second]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
  merge(both);
}

}  // namespace draw
