// The edge of the baked digits, letters and signs leaves their counters open where a page shows them
// smallest: each glyph is brought down to that size on an 800 by 480 stage, as the screen shows it,
// and the page that shows through its counters is held against what shows through the same glyph
// drawn without its edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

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

// Pixels of a seen glyph, numbered by region: those showing more page than glyph that cannot reach
// the picture's border through others like them (its counters), numbered from 1; 0 elsewhere.
std::vector<int> number(const Seen& g, const std::vector<char>& page) {
  std::vector<int> id(g.cover.size(), 0);
  std::vector<int> open;
  auto grow = [&](int from, int value) {
    id[static_cast<std::size_t>(from)] = value, open.push_back(from);
    while (!open.empty()) {
      const int k = open.back();
      open.pop_back();
      const int x = k % g.w, y = k / g.w;
      for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        if (x + dx >= 0 && y + dy >= 0 && x + dx < g.w && y + dy < g.h)
          if (const int n = (y + dy) * g.w + x + dx; page[n] && id[n] == 0) id[n] = value, open.push_back(n);
    }
  };
  for (int x = 0; x < g.w; ++x)
    for (const int y : {0, g.h - 1})
      if (page[y * g.w + x] && id[y * g.w + x] == 0) grow(y * g.w + x, -1);
  for (int y = 0; y < g.h; ++y)
    for (const int x : {0, g.w - 1})
      if (page[y * g.w + x] && id[y * g.w + x] == 0) grow(y * g.w + x, -1);
  int next = 0;
  for (int k = 0; k < static_cast<int>(id.size()); ++k)
    if (page[k] && id[k] == 0) grow(k, ++next);
  for (int& v : id) v = std::max(v, 0);
  return id;
}

std::vector<char> pageOf(const Seen& g) {
  std::vector<char> page(g.cover.size());
  for (std::size_t k = 0; k < page.size(); ++k) page[k] = g.cover[k] < 0.5;
  return page;
}

// The bays of the glyph open to the page (the notches of a 3 or a 5): the page the glyph would
// cover if closed by a disc of radius r, numbered as the counters are.
std::vector<int> bays(const Seen& g, double r) {
  const int n = static_cast<int>(std::ceil(r));
  auto within = [&](const std::vector<char>& from, bool value) {
    std::vector<char> out(from.size(), !value);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x)
        for (int dy = -n; dy <= n; ++dy)
          for (int dx = -n; dx <= n; ++dx) {
            if (dx * dx + dy * dy > r * r) continue;
            const int u = x + dx, v = y + dy;
            const bool there = u >= 0 && v >= 0 && u < g.w && v < g.h ? from[v * g.w + u] != 0 : false;
            if (there == value) out[y * g.w + x] = value;
          }
    return out;
  };
  std::vector<char> ink(g.cover.size());
  for (std::size_t k = 0; k < ink.size(); ++k) ink[k] = g.cover[k] >= 0.5;
  const std::vector<char> closed = within(within(ink, true), false);
  const std::vector<int> holes = number(g, pageOf(g));
  std::vector<char> bay(ink.size());
  for (std::size_t k = 0; k < bay.size(); ++k) bay[k] = closed[k] && !ink[k] && holes[k] == 0;
  // Each bay a region of its own: none reaches the border once the rest of the page is set aside.
  return number(g, bay);
}

// For each region, the page that shows through it in the plain glyph, and through the same pixels
// of the edged one.
std::vector<std::pair<double, double>> openAreas(const std::vector<int>& region, const Seen& plain,
                                                 const Seen& edged) {
  std::vector<std::pair<double, double>> out;
  for (std::size_t k = 0; k < region.size(); ++k) {
    if (region[k] == 0) continue;
    if (out.size() < static_cast<std::size_t>(region[k])) out.resize(region[k]);
    out[region[k] - 1].first += 1 - plain.cover[k];
    out[region[k] - 1].second += 1 - edged.cover[k];
  }
  return out;
}

struct Set {
  const char* folder;
  std::string glyphs;
  double smallest;       // the least scale a page shows the set at
  std::string withBays;  // those whose notches open to the page are to stay open too
};

// A title of every letter with a counter, printed as the pages print the instruction titles.
constexpr const char* kTitleLetters = "a b d e g o p q A B D O P Q R 0 4 6 8 9 & bed dog pop";

Pictures titles(bool edged) {
  const fs::path dir = fs::temp_directory_path() / ("mirevo-glyph-titles-" + std::to_string(::getpid()));
  fs::create_directories(dir / "voice");
  std::ofstream(dir / "voice" / "script.tsv") << "name\ttext\ntitle1\t" << kTitleLetters << "\n";
  Paths p = systemPaths();
  p.assets = dir;
  Pictures out;
  addTitles(p, out, edged);
  fs::remove_all(dir);
  return out;
}

TEST(GlyphEdges, EveryCounterAndBayStaysOpenAtTheSmallestSizeShown) {
  Pictures edged = titles(true), plain = titles(false);
  addDigits(systemPaths(), edged);
  addDigits(systemPaths(), plain, false);
  addLetters(systemPaths(), edged);
  addLetters(systemPaths(), plain, false);
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const Set sets[] = {{"imgs/number/small/small/", "0123456789", 0.38, "35"},
                      {"imgs/number/small/", "0123456789", 0.55, "35"},
                      {"imgs/number/small/large/", "0123456789", 0.95, "35"},
                      {"imgs/number/large/", "0123456789", 0.4, "35"},
                      {"imgs/number/title/", "0123456789", 0.25, "35"},
                      {"imgs/letter/large/", letters, 0.35, ""},
                      {"imgs/letter/small/", letters, 0.38, ""}};
  struct File {
    std::string path;
    double scale;
    bool bays;
  };
  std::vector<File> files;
  for (const Set& set : sets)
    for (char c : set.glyphs)
      files.push_back(
          {set.folder + std::string(1, c) + ".png", set.smallest, set.withBays.find(c) != std::string::npos});
  // Between the title's letters too, so that neighbours do not merge.
  files.push_back({"imgs/title/title1.png", 1.0, true});
  int counters = 0, bayCount = 0;
  for (const auto& [path, scale, withBays] : files) {
    const Seen p = seenAt(plain.at(path).draw(), scale), e = seenAt(edged.at(path).draw(), scale);
    // The bays narrower than a line's width on either side and a pixel of page between.
    for (const bool bay : {false, true})
      for (const auto& [open, kept] : openAreas(!bay       ? number(p, pageOf(p))
                                                : withBays ? bays(p, 2.5)
                                                           : std::vector<int>{},
                                                p, e)) {
        // A counter too small to show even without an edge has nothing to keep; a bay of fewer
        // than three pixels is the corner where two strokes meet, not a notch a child sees.
        if (open < (bay ? 3 : 1)) continue;
        ++(bay ? bayCount : counters);
        EXPECT_GE(kept, kOpenShare * open) << path << " at " << scale << ": " << kept << " of " << open
                                           << " pixels of page still show in a " << (bay ? "bay" : "counter");
      }
  }
  // 4 6 8 9 0 in three sets, A B D O P Q R a b d e g o p q, and the title's own.
  EXPECT_GE(counters, 40);
  // The two notches of 3 and of 5 in each set of digits, and those between the title's letters.
  EXPECT_GE(bayCount, 12);
}

// Where a set is seen smallest its line must still be as wide as the edge's line, or it reads as a
// pixel of grey rather than a line: across the left side of an o at its middle, the ink of the
// edged glyph that lies outside the plain one, seen at that size.
TEST(GlyphEdges, EachSetsLineIsWholeAtTheSmallestSizeShown) {
  Pictures edged, plain;
  addDigits(systemPaths(), edged);
  addDigits(systemPaths(), plain, false);
  addLetters(systemPaths(), edged);
  addLetters(systemPaths(), plain, false);
  const std::pair<const char*, double> glyphs[] = {{"imgs/letter/small/o.png", 0.4},
                                                   {"imgs/letter/large/o.png", 0.35},
                                                   {"imgs/number/small/0.png", 0.55},
                                                   {"imgs/number/large/0.png", 0.4}};
  for (const auto& [path, scale] : glyphs) {
    const Seen p = seenAt(plain.at(path).draw(), scale), e = seenAt(edged.at(path).draw(), scale);
    const int y = p.h / 2;
    int x = 0;
    while (x < p.w && p.at(x, y) < 0.5) ++x;  // the stroke's left side
    double line = 0;
    for (int u = 0; u < x; ++u) line += std::max(0.0, e.at(u, y) - p.at(u, y));
    EXPECT_GE(line, kEdgeLineSeen - 0.1) << path << " at " << scale;
  }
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
