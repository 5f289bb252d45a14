// The edge of the baked digits, letters and signs leaves their counters open where a page shows them
// smallest: each glyph is brought down to that size on an 800 by 480 stage, as the screen shows it,
// and the page that shows through its counters is held against what shows through the same glyph
// drawn without its edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rules/rules.hpp"

namespace bake::rules {
namespace {

// How much of the page a counter of the plain glyph shows that the edged glyph must still show.
constexpr double kOpenShare = 0.4;

Paths systemPaths() {
  Paths p;
  p.font = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
  return p;
}

// The cover of each pixel of a picture seen at `scale` of its size, one pixel a stage unit: each
// baked pixel spread over the seen pixels it falls on.
struct Seen {
  int w = 0, h = 0;
  std::vector<double> cover;
  double at(int x, int y) const { return cover[static_cast<std::size_t>(y) * w + x]; }
};

Seen seenAt(const Surface& s, double scale) {
  cairo_surface_flush(s.get());
  const int sw = cairo_image_surface_get_width(s.get()), sh = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  const unsigned char* data = cairo_image_surface_get_data(s.get());
  const double k = scale / kPixelsPerUnit;  // seen pixels per baked pixel
  Seen out;
  out.w = static_cast<int>(std::ceil(sw * k)), out.h = static_cast<int>(std::ceil(sh * k));
  out.cover.assign(static_cast<std::size_t>(out.w) * out.h, 0);
  // Along one axis: the share of a baked pixel [i, i + 1) that falls in each seen pixel.
  auto spread = [k](int i, auto&& add) {
    const double from = i * k, to = (i + 1) * k;
    for (int t = static_cast<int>(from); t < to; ++t)
      add(t, std::min<double>(to, t + 1) - std::max<double>(from, t));
  };
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      const double a = reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24;
      if (a == 0) continue;
      spread(y, [&](int ty, double wy) {
        spread(x, [&](int tx, double wx) {
          if (tx < out.w && ty < out.h)
            out.cover[static_cast<std::size_t>(ty) * out.w + tx] += a / 255 * wy * wx;
        });
      });
    }
  return out;
}

// The pixels a glyph closes in: those showing more page than glyph that cannot reach the picture's
// edge through others like them.
std::vector<char> counters(const Seen& g) {
  std::vector<char> reached(g.cover.size(), 0);
  std::vector<int> open;
  auto reach = [&](int x, int y) {
    const std::size_t k = static_cast<std::size_t>(y) * g.w + x;
    if (!reached[k] && g.cover[k] < 0.5) reached[k] = 1, open.push_back(static_cast<int>(k));
  };
  for (int x = 0; x < g.w; ++x) reach(x, 0), reach(x, g.h - 1);
  for (int y = 0; y < g.h; ++y) reach(0, y), reach(g.w - 1, y);
  while (!open.empty()) {
    const int k = open.back();
    open.pop_back();
    const int x = k % g.w, y = k / g.w;
    if (x > 0) reach(x - 1, y);
    if (x + 1 < g.w) reach(x + 1, y);
    if (y > 0) reach(x, y - 1);
    if (y + 1 < g.h) reach(x, y + 1);
  }
  std::vector<char> in(g.cover.size());
  for (std::size_t k = 0; k < in.size(); ++k) in[k] = !reached[k] && g.cover[k] < 0.5;
  return in;
}

// The page that shows through the plain glyph's counters, and through the same pixels of the edged one.
std::pair<double, double> openArea(const Seen& plain, const Seen& edged) {
  const std::vector<char> in = counters(plain);
  double p = 0, e = 0;
  for (std::size_t k = 0; k < in.size(); ++k)
    if (in[k]) p += 1 - plain.cover[k], e += 1 - edged.cover[k];
  return {p, e};
}

struct Set {
  const char* folder;
  std::string glyphs;
  double smallest;  // the least scale a page shows the set at
};

TEST(GlyphEdges, EveryCounterStaysOpenAtTheSmallestSizeShown) {
  Pictures edged, plain;
  addDigits(systemPaths(), edged);
  addDigits(systemPaths(), plain, false);
  addLetters(systemPaths(), edged);
  addLetters(systemPaths(), plain, false);
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const Set sets[] = {{"imgs/number/small/", "0123456789", 0.31},
                      {"imgs/number/large/", "0123456789", 0.4},
                      {"imgs/letter/large/", letters, 0.35},
                      {"imgs/letter/small/", letters, 0.5}};
  int measured = 0;
  for (const Set& set : sets)
    for (char c : set.glyphs) {
      const std::string path = set.folder + std::string(1, c) + ".png";
      const auto [open, kept] =
          openArea(seenAt(plain.at(path).draw(), set.smallest), seenAt(edged.at(path).draw(), set.smallest));
      // A counter too small to show even without an edge has nothing to keep.
      if (open < 1) continue;
      ++measured;
      EXPECT_GE(kept, kOpenShare * open)
          << path << " at " << set.smallest << ": " << kept << " of " << open << " pixels of page still show";
    }
  // 4 6 8 9 0 in both sets; A B D O P Q R a b d e g o p q in the letters at least.
  EXPECT_GE(measured, 20);
}

TEST(GlyphEdges, EqualsKeepsTwoBarsAtTheSmallestSizeShown) {
  Pictures out;
  addDigits(systemPaths(), out);
  const Seen g = seenAt(out.at("imgs/number/large/bang.png").draw(), 0.4);
  // Down the middle column: ink, then page, then ink again.
  int runs = 0;
  bool inInk = false;
  for (int y = 0; y < g.h; ++y) {
    const bool ink = g.at(g.w / 2, y) >= 0.5;
    runs += ink && !inInk;
    inInk = ink;
  }
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace bake::rules
