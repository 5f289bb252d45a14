// Every digit, letter, sign, word picture, shape, pie, clock face, button, bar, tile, line and text of
// every page reads at a glance in every colour scheme: drawn with the real pictures at the page's start,
// middle and end, each such item stands out from what lies right around it by at least 3:1, the usual floor
// for shapes.
//
// How an item is measured: the stage is drawn with it and without it, and the pixels that change are
// its own. They are taken in layers by their depth from its outside (one pixel in, two, and so on to
// eight, deep enough to reach the light band inside a disc's dark rim, and all deeper), and each
// layer at its median luminance is held against the median of the ring of pixels up to three outside
// the item: the item's contrast is that of the layer that stands out best. What the item closes in,
// such as the digits drawn over a disc, is neither its edge nor around it.
// A white digit with a dark outline thus reads on a pale page by its outline and on a dark one by its
// body; a red picture on a red page reads only if its artwork gives it an edge of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/page_states.hpp"
#include "draw/headless.hpp"
#include "draw/pictures.hpp"
#include "draw/renderer.hpp"
#include "scripts/activities.hpp"
#include "support/cases.hpp"

using namespace testing_support;

namespace {

constexpr double kFloor = 3.0;
constexpr int kLayers = 8, kRing = 3;  // pixels
constexpr int kChanged = 12;  // a channel that moves by more than this when the item goes is the item's

struct Case {
  std::string scene;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const auto& row : mirevo::activityTable()) out.push_back({row.scene});
  return out;
}

// The things a child reads or taps: digits, letters and signs, word and counting pictures, shapes,
// texts; the pies and their pieces (with their edges), clock faces, the true and false buttons; and
// what the pages draw themselves: bars, tiles, lines. A drawn rectangle as large as half the stage is
// a ground, not an item.
bool readable(const engine::Leaf& leaf) {
  using Kind = engine::DisplayObject::Kind;
  if (leaf.kind == Kind::Text || leaf.kind == Kind::Line) return true;
  if (leaf.kind == Kind::Rect) return leaf.box.width() * leaf.box.height() < 800 * 480 / 2;
  for (const char* folder : {"imgs/number/", "imgs/letter/", "imgs/vocabulary/", "imgs/shape/",
                             "imgs/animal/", "imgs/ctrl/play/phanso", "imgs/ctrl/play/piece_edge",
                             "imgs/ctrl/play/dongho", "imgs/ctrl/play/btntrue", "imgs/ctrl/play/btnfalse"})
    if (leaf.picture.rfind(folder, 0) == 0) return true;
  return false;
}

double luminance(std::uint32_t p) {
  auto linear = [](std::uint32_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(p >> 16 & 0xff) + 0.7152 * linear(p >> 8 & 0xff) + 0.0722 * linear(p & 0xff);
}

double ratio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double median(std::vector<double>& v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

std::vector<std::uint32_t> pixelsOf(const SDL_Surface& s) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(s.w * s.h));
  for (int y = 0; y < s.h; ++y)
    std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch),
                s.w, out.begin() + static_cast<std::ptrdiff_t>(y) * s.w);
  return out;
}

struct Measure {
  double contrast = 0;
  std::size_t pixels = 0;          // the item's own, as drawn
  int layer = 0;                   // the layer that stands out best, 1 for the outermost
  double luminance = 0, ring = 0;  // its median luminance and that of the ring around
};

// The contrast of the item whose pixels are those that differ between with and without. `over`: the
// boxes of items drawn over this one.
Measure measure(const std::vector<std::uint32_t>& with, const std::vector<std::uint32_t>& without, int w,
                int h, engine::Box box, const std::vector<engine::Box>& over) {
  const int x0 = std::max(0, static_cast<int>(box.left) - kRing - 2);
  const int y0 = std::max(0, static_cast<int>(box.top) - kRing - 2);
  const int x1 = std::min(w, static_cast<int>(std::ceil(box.right)) + kRing + 2);
  const int y1 = std::min(h, static_cast<int>(std::ceil(box.bottom)) + kRing + 2);
  if (x1 <= x0 || y1 <= y0) return {};
  const int bw = x1 - x0, bh = y1 - y0;
  auto at = [&](int x, int y) { return static_cast<std::size_t>(y0 + y) * w + x0 + x; };  // in the stage
  auto cell = [&](int x, int y) { return static_cast<std::size_t>(y) * bw + x; };         // in the box
  std::vector<char> own(static_cast<std::size_t>(bw * bh));
  Measure m;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      const std::uint32_t a = with[at(x, y)], b = without[at(x, y)];
      int moved = 0;
      for (int k = 0; k < 3; ++k)
        moved = std::max(
            moved, std::abs(static_cast<int>(a >> (8 * k) & 0xff) - static_cast<int>(b >> (8 * k) & 0xff)));
      own[cell(x, y)] = moved > kChanged;
      m.pixels += moved > kChanged;
    }
  // What lies around the item is what reaches the edge of the box without crossing it; pixels it
  // closes in (the digits drawn over a disc, the counters of an 8) are neither around it nor an edge
  // of it, and nor is an item drawn over it (a badge on a picture, through which the page would seem
  // to reach a body of the page's own tone). Filled from the box's edge, four ways, so that an
  // outline closed diagonally holds.
  std::vector<char> outside(own.size(), 0), covered(own.size(), 0);
  for (const engine::Box& o : over)
    for (int y = std::max(0, static_cast<int>(o.top) - y0);
         y < std::min(bh, static_cast<int>(std::ceil(o.bottom)) - y0); ++y)
      for (int x = std::max(0, static_cast<int>(o.left) - x0);
           x < std::min(bw, static_cast<int>(std::ceil(o.right)) - x0); ++x)
        covered[cell(x, y)] = 1;
  std::vector<std::size_t> open;
  auto reach = [&](int x, int y) {
    const std::size_t k = cell(x, y);
    if (!own[k] && !outside[k] && !covered[k]) outside[k] = 1, open.push_back(k);
  };
  for (int x = 0; x < bw; ++x) reach(x, 0), reach(x, bh - 1);
  for (int y = 0; y < bh; ++y) reach(0, y), reach(bw - 1, y);
  while (!open.empty()) {
    const std::size_t k = open.back();
    open.pop_back();
    const int x = static_cast<int>(k % static_cast<std::size_t>(bw)),
              y = static_cast<int>(k / static_cast<std::size_t>(bw));
    if (x > 0) reach(x - 1, y);
    if (x + 1 < bw) reach(x + 1, y);
    if (y > 0) reach(x, y - 1);
    if (y + 1 < bh) reach(x, y + 1);
  }
  // Each pixel's distance, in steps to any of eight neighbours, to the nearest pixel of the other
  // kind, outside or not; beyond the box lies the outside. Two passes, one down and one up.
  const int far = bw + bh;
  std::vector<int> depth(own.size());
  for (std::size_t k = 0; k < own.size(); ++k) depth[k] = far;
  auto pass = [&](int x, int y, std::initializer_list<std::pair<int, int>> steps) {
    const std::size_t k = cell(x, y);
    for (auto [dx, dy] : steps) {
      const int xx = x + dx, yy = y + dy;
      const bool inside = xx >= 0 && yy >= 0 && xx < bw && yy < bh;
      const bool outsideThere = !inside || outside[cell(xx, yy)];
      if (outsideThere != static_cast<bool>(outside[k]))
        depth[k] = 1;
      else if (inside)
        depth[k] = std::min(depth[k], depth[cell(xx, yy)] + 1);
    }
  };
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x)
      pass(x, y, {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}});
  for (int y = bh - 1; y >= 0; --y)
    for (int x = bw - 1; x >= 0; --x)
      pass(x, y, {{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}});
  // The item's pixels in layers by their depth, the last layer holding all that lie deeper.
  std::vector<std::vector<double>> layers(kLayers + 1);
  std::vector<double> ring;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      const std::size_t k = cell(x, y);
      const double l = luminance(with[at(x, y)]);
      if (own[k]) layers[static_cast<std::size_t>(std::min(depth[k], kLayers + 1) - 1)].push_back(l);
      if (outside[k] && depth[k] <= kRing) ring.push_back(l);
    }
  if (ring.empty()) return m;
  m.ring = median(ring);
  for (std::size_t d = 0; d < layers.size(); ++d) {
    if (layers[d].size() < 8) continue;
    const double l = median(layers[d]);
    if (ratio(l, m.ring) > m.contrast)
      m.contrast = ratio(l, m.ring), m.layer = static_cast<int>(d) + 1, m.luminance = l;
  }
  return m;
}

class Contrast : public testing::TestWithParam<Case> {};

TEST_P(Contrast, EveryItemReadsOnEveryScheme) {
  const Case& c = GetParam();
  double lowest = 1e9;
  std::string lowestItem;
  int items = 0;
  // One app for all the schemes, so that the pictures are decoded once.
  draw::Pictures pictures{MIREVO_RESOURCES};
  AppHarness h(1, "desktop", &pictures);
  auto target = draw::Headless::open(800, 480);
  draw::Renderer renderer(target->renderer(), h.engine.root(), pictures, h.engine.stageSize,
                          draw::Renderer::kDefaultBudget, draw::DrawingPath::Cpu);
  for (int scheme = 1; scheme <= 7; ++scheme) {
    walkPage(h, c.scene, scheme, [&](Moment moment) {
      // At the start the curtains are still closed and the exercise is coming in.
      if (moment == Moment::Start) return;
      renderer.draw();
      const auto with = pixelsOf(target->surface());
      const auto leaves = h.look();
      // Layers of one item lie in one box (a shape's fill under its outline), or are lines along the
      // same points (a line over its edge): they go together.
      auto alongOneLine = [](const engine::Leaf& a, const engine::Leaf& b) {
        using Kind = engine::DisplayObject::Kind;
        if (a.kind != Kind::Line || b.kind != Kind::Line || a.object->parent() != b.object->parent())
          return false;
        return static_cast<const engine::Line*>(a.object)->points ==
               static_cast<const engine::Line*>(b.object)->points;
      };
      std::vector<bool> done(leaves.size());
      for (std::size_t i = 0; i < leaves.size(); ++i) {
        const auto& leaf = leaves[i];
        if (done[i] || !readable(leaf) || leaf.alpha < 0.99) continue;
        if (leaf.box.left < 0 || leaf.box.top < 0 || leaf.box.right > 800 || leaf.box.bottom > 480) continue;
        std::vector<engine::DisplayObject*> layers;
        for (std::size_t j = i; j < leaves.size(); ++j)
          if (!done[j] && readable(leaves[j]) &&
              ((std::abs(leaves[j].box.left - leaf.box.left) < 0.5 &&
                std::abs(leaves[j].box.top - leaf.box.top) < 0.5 &&
                std::abs(leaves[j].box.right - leaf.box.right) < 0.5 &&
                std::abs(leaves[j].box.bottom - leaf.box.bottom) < 0.5) ||
               alongOneLine(leaf, leaves[j]))) {
            done[j] = true;
            layers.push_back(const_cast<engine::DisplayObject*>(leaves[j].object));
          }
        // A picture that something drawn later covers whole (fruit in a basket that is drawn over
        // it) is not read there. The page frame, a border round a clear window as large as the
        // stage, covers nothing.
        const bool covered = std::any_of(leaves.begin() + static_cast<std::ptrdiff_t>(i) + 1, leaves.end(),
                                         [&](const engine::Leaf& above) {
                                           return !readable(above) && above.alpha > 0.5 &&
                                                  above.box.width() * above.box.height() < 800 * 480 / 2 &&
                                                  above.box.contains({leaf.box.left, leaf.box.top}) &&
                                                  above.box.contains({leaf.box.right, leaf.box.bottom});
                                         });
        if (covered) continue;
        for (auto* l : layers) l->isVisible = false;
        renderer.draw();
        for (auto* l : layers) l->isVisible = true;
        const auto without = pixelsOf(target->surface());
        std::vector<engine::Box> over;
        for (std::size_t j = i + 1; j < leaves.size(); ++j)
          if (const engine::Box& b = leaves[j].box;
              !done[j] && readable(leaves[j]) && leaves[j].alpha > 0.5 && b.left < leaf.box.right &&
              b.right > leaf.box.left && b.top < leaf.box.bottom && b.bottom > leaf.box.top)
            over.push_back(b);
        const Measure m = measure(with, without, 800, 480, leaf.box, over);
        // An item mostly hidden under another is not what the child reads there.
        if (m.pixels < 60) continue;
        ++items;
        const std::string what = c.scene + " scheme " + std::to_string(scheme) + " " + nameOf(moment) + ": " +
                                 (leaf.picture.empty() ? "text \"" + leaf.text + "\"" : leaf.picture) +
                                 " at (" + std::to_string(static_cast<int>(leaf.box.center().x)) + ", " +
                                 std::to_string(static_cast<int>(leaf.box.center().y)) + ")";
        if (m.contrast < lowest) lowest = m.contrast, lowestItem = what;
        EXPECT_GE(m.contrast, kFloor) << what << ": " << m.pixels << " pixels, the best layer " << m.layer
                                      << " at luminance " << m.luminance << ", around " << m.ring;
      }
    });
  }
  std::cout << "[ contrast ] " << c.scene << ": " << items << " items, the lowest " << lowest << " ("
            << lowestItem << ")\n";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, Contrast, testing::ValuesIn(cases()), CaseName{});

}  // namespace
