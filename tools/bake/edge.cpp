#include "edge.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "text.hpp"

namespace bake {
namespace {

constexpr double kBandLight = 1.0;  // the band is white, as a sticker's cut edge is

// What counts as the item: a pixel covered at least this much. Low, so that the soft fade of a glow
// or a shadow counts as the item and stays see-through, and the line is not lost under it.
constexpr double kSilhouette = 0.125;

// A picture's cover, a pixel at a time.
struct Cover {
  int w = 0, h = 0;
  std::vector<float> a;
  bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  float at(int x, int y) const { return a[static_cast<std::size_t>(y) * w + x]; }
  bool solid(int x, int y) const { return in(x, y) && at(x, y) >= kSilhouette; }
};

// The offsets of a round window of radius r, nearest first, so that a search can stop at the first
// offset farther than the best distance found.
struct Offset {
  int dx, dy;
  float d;
};
std::vector<Offset> window(int r) {
  std::vector<Offset> out;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy)); d <= r + 0.5f)
        out.push_back({dx, dy, d});
  std::sort(out.begin(), out.end(), [](const Offset& a, const Offset& b) { return a.d < b.d; });
  return out;
}

// The distance from a pixel's centre to the silhouette's contour, in pixels, or `far` when the
// window holds none of it: at the silhouette's cover the contour runs through a pixel's centre,
// at full cover about half a pixel beyond it.
double contourDistance(const Cover& c, int x, int y, const std::vector<Offset>& offsets, double far) {
  double d = far;
  for (const Offset& o : offsets) {
    if (o.d - 0.5 >= d) break;
    const int xx = x + o.dx, yy = y + o.dy;
    if (!c.solid(xx, yy)) continue;
    d = std::min(d, std::max(0.0, o.d - 0.5 * (c.at(xx, yy) - kSilhouette) / (1 - kSilhouette)));
  }
  // A pixel of the fringe lies nearer the contour than its cover tells.
  if (const float a = c.at(x, y); a > 0) d = std::min(d, 0.5 * (kSilhouette - a) / kSilhouette);
  return d;
}

// For each pixel outside the silhouette, how far the edge may reach there, in pixels: everywhere
// `reach`, but in a hole the item closes in (not joined to the canvas's border), only a share of
// the hole's half-width, so that the hole keeps most of its opening.
std::vector<float> reachInHoles(const Cover& c, double reach) {
  const std::size_t n = c.a.size();
  std::vector<int> hole(n, -1);  // -1: silhouette or open outside; else the hole's number
  std::vector<char> open(n, 0);
  std::vector<std::size_t> todo;
  auto visit = [&](int x, int y, std::vector<char>& mark) {
    if (!c.in(x, y) || c.solid(x, y)) return;
    const std::size_t k = static_cast<std::size_t>(y) * c.w + x;
    if (!mark[k]) mark[k] = 1, todo.push_back(k);
  };
  auto flood = [&](std::vector<char>& mark) {
    while (!todo.empty()) {
      const std::size_t k = todo.back();
      todo.pop_back();
      const int x = static_cast<int>(k % c.w), y = static_cast<int>(k / c.w);
      visit(x - 1, y, mark), visit(x + 1, y, mark), visit(x, y - 1, mark), visit(x, y + 1, mark);
    }
  };
  for (int x = 0; x < c.w; ++x) visit(x, 0, open), visit(x, c.h - 1, open);
  for (int y = 0; y < c.h; ++y) visit(0, y, open), visit(c.w - 1, y, open);
  flood(open);
  // Each hole in turn: its pixels, and the deepest of them, as far as it matters.
  const double deepest = reach / kHoleShare;
  const std::vector<Offset> offsets = window(static_cast<int>(std::ceil(deepest)) + 1);
  std::vector<float> out(n, static_cast<float>(reach));
  std::vector<char> seen(n, 0);
  for (std::size_t start = 0; start < n; ++start) {
    if (open[start] || seen[start] || c.a[start] >= kSilhouette) continue;
    std::vector<std::size_t> pixels;
    todo.push_back(start), seen[start] = 1;
    while (!todo.empty()) {
      const std::size_t k = todo.back();
      todo.pop_back();
      pixels.push_back(k);
      const int x = static_cast<int>(k % c.w), y = static_cast<int>(k / c.w);
      visit(x - 1, y, seen), visit(x + 1, y, seen), visit(x, y - 1, seen), visit(x, y + 1, seen);
    }
    double depth = 0;
    for (std::size_t k : pixels)
      depth = std::max(
          depth, contourDistance(c, static_cast<int>(k % c.w), static_cast<int>(k / c.w), offsets, deepest));
    const auto limit = static_cast<float>(std::min(reach, kHoleShare * depth));
    for (std::size_t k : pixels) out[k] = limit;
  }
  return out;
}

}  // namespace

void addEdge(const Surface& s, const Edge& edge) {
  cairo_surface_flush(s.get());
  Cover c;
  c.w = cairo_image_surface_get_width(s.get());
  c.h = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  auto px = [&](int x, int y) -> uint32_t& { return reinterpret_cast<uint32_t*>(data + y * stride)[x]; };
  c.a.resize(static_cast<std::size_t>(c.w) * c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) c.a[static_cast<std::size_t>(y) * c.w + x] = (px(x, y) >> 24) / 255.0f;

  const double fullBand = edge.band * kPixelsPerUnit, fullReach = edge.reach() * kPixelsPerUnit;
  const std::vector<float> reachAt = reachInHoles(c, fullReach);
  const std::vector<Offset> offsets = window(static_cast<int>(std::ceil(fullReach)) + 1);
  std::vector<uint32_t> under(c.a.size());
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const float a = c.at(x, y);
      if (a >= 1.0f) continue;
      double d = 0, reach = fullReach;
      if (a >= kSilhouette) {
        // Of the silhouette: only its rim, a pixel beside one that is not, takes the edge beneath,
        // at the reach of what lies beside it.
        bool rim = false;
        for (int j = -1; j <= 1; ++j)
          for (int i = -1; i <= 1; ++i)
            if (!c.solid(x + i, y + j)) {
              rim = true;
              if (c.in(x + i, y + j))
                reach = std::min<double>(reach, reachAt[static_cast<std::size_t>(y + j) * c.w + x + i]);
            }
        if (!rim) continue;
      } else {
        reach = reachAt[static_cast<std::size_t>(y) * c.w + x];
        d = contourDistance(c, x, y, offsets, fullReach + 1);
      }
      const double shown = std::clamp(reach - d + 0.5, 0.0, 1.0);
      if (shown <= 0) continue;
      // A narrowed edge keeps the share of band and line.
      const double band = fullBand * reach / fullReach;
      // Within the band light, beyond it the ink, with one pixel between them to blend.
      const double toLine = std::clamp(d - band + 0.5, 0.0, 1.0);
      const double level[3] = {kInk.b, kInk.g, kInk.r};
      uint32_t e = static_cast<uint32_t>(std::lround(255 * shown)) << 24;
      for (int k = 0; k < 3; ++k) {
        const double v = kBandLight + (level[k] - kBandLight) * toLine;
        e |= static_cast<uint32_t>(std::lround(255 * v * shown)) << (8 * k);
      }
      under[static_cast<std::size_t>(y) * c.w + x] = e;
    }
  // The edge goes under the item: colours are premultiplied, so each channel adds the edge's own,
  // scaled by how much the item leaves uncovered.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint32_t e = under[static_cast<std::size_t>(y) * c.w + x];
      if (!e) continue;
      uint32_t& p = px(x, y);
      const uint32_t left = 255 - (p >> 24);
      uint32_t q = 0;
      for (int k = 0; k < 4; ++k) {
        const uint32_t own = (p >> (8 * k)) & 0xff, below = (e >> (8 * k)) & 0xff;
        q |= std::min<uint32_t>(255, own + (below * left + 127) / 255) << (8 * k);
      }
      p = q;
    }
  cairo_surface_mark_dirty(s.get());
}

}  // namespace bake
