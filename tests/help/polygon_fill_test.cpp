#include <gtest/gtest.h>

#include "help/mathlib.hpp"
#include "support/fakes.hpp"

using namespace mirevo::mathlib;
using engine::Box;

namespace {
// The boxes of the pieces, in the group's coordinates.
std::vector<Box> pieces(const engine::Group& g) {
  std::vector<Box> out;
  for (const auto& c : g.children()) {
    const auto& r = static_cast<const engine::Rect&>(*c);
    out.push_back(Box::of(r.x - r.width / 2, r.y - r.height / 2, r.x + r.width / 2, r.y + r.height / 2));
  }
  return out;
}
}  // namespace

TEST(PolygonFill, StripsPerScanLineInTheFillColour) {
  testing_support::EngineFixture f;
  Polygon rect{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  const engine::Color red{1, 0, 0};
  auto g = polygonFill(f.engine, rect, {.h = 10, .colour = red});
  EXPECT_EQ(g->parent(), nullptr);
  // The top line touches only corners and horizontal edges; the lines at 10 to 50 cross the sides.
  ASSERT_EQ(g->numChildren(), 5u);
  const auto boxes = pieces(*g);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i], Box::of(0, 5 + 10.0 * double(i), 100, 15 + 10.0 * double(i)));
    EXPECT_EQ(static_cast<engine::Rect&>(*g->child(i)).fill, red);
  }

  auto tiled = polygonFill(f.engine, rect, {.tiles = true, .w = 25, .h = 10});
  EXPECT_EQ(tiled->numChildren(), 25u);  // five lines of tiles at 0, 25, 50, 75 and 100
  EXPECT_EQ(pieces(*tiled).front(), Box::of(-12.5, 5, 12.5, 15));
  for (const auto& c : tiled->children()) {  // a random light colour each
    const auto fill = static_cast<engine::Rect&>(*c).fill;
    for (double v : {fill.r, fill.g, fill.b}) {
      EXPECT_GE(v * 255, 100 - 1e-9);
      EXPECT_LE(v, 1);
    }
  }
}

TEST(PolygonFill, ACrossingPairPerSpanAndTheOutsideOfThePolygon) {
  testing_support::EngineFixture f;
  Polygon u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  auto g = polygonFill(f.engine, u, {.h = 20});
  ASSERT_EQ(g->numChildren(), 2u);  // the line at 20 runs through both legs
  EXPECT_EQ(pieces(*g)[0], Box::of(0, 10, 10, 30));
  EXPECT_EQ(pieces(*g)[1], Box::of(20, 10, 30, 30));

  Polygon square{{200, 100}, {100, 100}, {100, 200}, {200, 200}};
  auto outside = polygonFill(f.engine, square, {.outside = true, .h = 50});
  // Joined at its corner nearest the origin, around the stage and back; the caller's list holds it.
  EXPECT_EQ(square, (Polygon{{200, 100},
                             {100, 100},
                             {0, 0},
                             {800, 0},
                             {800, 480},
                             {0, 480},
                             {0, 0},
                             {100, 100},
                             {100, 200},
                             {200, 200}}));
  std::vector<Box> at150;
  for (const auto& b : pieces(*outside))
    if (b.center().y == 150) at150.push_back(b);
  EXPECT_EQ(at150, (std::vector<Box>{Box::of(0, 125, 100, 175), Box::of(200, 125, 800, 175)}));
}
