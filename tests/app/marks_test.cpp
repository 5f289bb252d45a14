// Marks drawn by the pages themselves, on the real pictures, where the colour given to them would
// vanish into what lies around it: the selected tile's yellow outline, the fraction cards' bars on a
// dark panel, the drawn polygon's red sides on a red page, the sums' question mark beside the
// numerals, and the fruits' numbers.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "app/page_states.hpp"
#include "app/playthrough.hpp"
#include "draw/headless.hpp"
#include "draw/pictures.hpp"
#include "draw/renderer.hpp"
#include "sources/func.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Stage {
  draw::Pictures pictures{MIREVO_RESOURCES};
  AppHarness h{1, "desktop", &pictures};
  std::unique_ptr<draw::Headless> target = draw::Headless::open(800, 480);
  draw::Renderer renderer{
      target->renderer(),    h.engine.root(), pictures, h.engine.stageSize, draw::Renderer::kDefaultBudget,
      draw::DrawingPath::Cpu};

  // The page in the colour scheme, waiting for the child.
  void open(const std::string& scene, int scheme) {
    EXPECT_TRUE(h.runUntilScene("scripts.menu"));
    h.app->func().openAtOnce(scene, scheme);
    h.run(600ms);
    EXPECT_TRUE(h.runUntilUnlocked(30s));
    h.run(1s);
  }
  // Pixels of the box, as last drawn, for which `is` holds.
  int count(engine::Box box, const std::function<bool(int r, int g, int b)>& is) const {
    const SDL_Surface& s = target->surface();
    int n = 0;
    for (int y = std::max(0, static_cast<int>(box.top)); y < std::min(s.h, static_cast<int>(box.bottom)); ++y)
      for (int x = std::max(0, static_cast<int>(box.left)); x < std::min(s.w, static_cast<int>(box.right));
           ++x) {
        const auto p =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
        n +=
            is(static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p & 0xff));
      }
    return n;
  }
  std::vector<engine::Leaf> picturesEndingIn(const std::string& ending) const {
    std::vector<engine::Leaf> out;
    for (const auto& leaf : h.look())
      if (leaf.picture.size() >= ending.size() &&
          leaf.picture.compare(leaf.picture.size() - ending.size(), ending.size(), ending) == 0)
        out.push_back(leaf);
    return out;
  }
};

engine::Box grown(engine::Box b, double by) {
  return engine::Box::of(b.left - by, b.top - by, b.right + by, b.bottom + by);
}

// A tint multiplies, so tinting the tile's dark rim yellow left a line of a pixel or two; the
// outline drawn over the rim is a band about five pixels wide all round (some 1200 pixels).
TEST(Marks, TheSelectedTileHasABroadYellowOutlineOnARedPage) {
  Stage stage;
  stage.open("scripts.play_12", 6);
  const auto tiles = stage.picturesEndingIn("square1.png");
  ASSERT_FALSE(tiles.empty());
  const engine::Box tile = grown(tiles.front().box, 8);
  stage.h.tap(tiles.front());
  stage.h.run(300ms);
  stage.renderer.draw();
  const int yellow = stage.count(tile, [](int r, int g, int b) { return r > 200 && g > 200 && b < 90; });
  EXPECT_GT(yellow, 900);
}

// The cards' bars are black; on scheme 2's dark-brown panel only a pale edge shows them.
TEST(Marks, FractionBarsHaveAPaleEdgeOnTheDarkPanel) {
  Stage stage;
  stage.open("scripts.play33", 2);
  int bars = 0;
  stage.renderer.draw();
  for (const auto& leaf : stage.h.look()) {
    if (leaf.kind != engine::DisplayObject::Kind::Rect || leaf.box.height() > 16) continue;
    ++bars;
    const int pale =
        stage.count(grown(leaf.box, 2), [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
    EXPECT_GT(pale, 2 * leaf.box.width()) << "the bar at " << leaf.box.center().x;
  }
  EXPECT_EQ(bars, 3);
}

// The question mark is drawn as heavily as the numerals it stands among: printed as small and as
// thinly outlined as the letters of its set, it had about 0.6 of a numeral's dark outline.
TEST(Marks, TheSumsQuestionMarkIsAsHeavyAsItsNumerals) {
  auto ink = [](int r, int g, int b) { return r < 70 && g < 60 && b < 110; };
  for (const char* scene : {"scripts.play3", "scripts.play4", "scripts.play_2", "scripts.play_9"}) {
    Stage stage;
    stage.open(scene, 5);
    const auto marks = stage.picturesEndingIn("hoi.png");
    ASSERT_EQ(marks.size(), 1u) << scene;
    stage.renderer.draw();
    int numeral = 0;
    for (const auto& leaf : stage.h.look()) {
      const auto name = leaf.picture.substr(leaf.picture.rfind('/') + 1);
      if (leaf.picture.rfind("imgs/number/large/", 0) == 0 && name.size() == 5 && std::isdigit(name[0]) &&
          std::abs(leaf.box.center().y - marks[0].box.center().y) < 20) {
        numeral = stage.count(leaf.box, ink);
        break;
      }
    }
    ASSERT_GT(numeral, 0) << scene;
    EXPECT_GE(stage.count(marks[0].box, ink), 0.7 * numeral) << scene;
  }
}

// The sides are red, as the page is on scheme 6: a dark edge along either side is what shows them.
TEST(Marks, ThePolygonsRedSidesHaveADarkEdgeOnARedPage) {
  Stage stage;
  int sides = 0;
  walkPage(stage.h, "scripts.play_30", 6, [&](Moment moment) {
    if (moment != Moment::End) return;
    stage.renderer.draw();
    for (const auto& leaf : stage.h.look()) {
      if (leaf.kind != engine::DisplayObject::Kind::Line) continue;
      const auto& line = static_cast<const engine::Line&>(*leaf.object);
      if (line.color != engine::Color{1, 0, 0}) continue;
      ++sides;
      const double length = std::max(leaf.box.width(), leaf.box.height());
      const int dark =
          stage.count(grown(leaf.box, 3), [](int r, int g, int b) { return r < 90 && g < 70 && b < 120; });
      EXPECT_GT(dark, length) << "the side at " << leaf.box.center().x << ", " << leaf.box.center().y;
    }
  });
  EXPECT_GE(sides, 3);
}

// A waiting fruit's number is what the child reads to choose it: a single digit's white body stands
// at least 15 units tall (16 at its full size; at the in-basket size, 13). In a basket the numbers
// are smaller, so that four lying side by side keep apart.
TEST(Marks, FruitNumbersReadWhileWaitingAndKeepApartInABasket) {
  Stage stage;
  stage.open("scripts.play_21", 6);
  stage.renderer.draw();
  auto discs = [&](bool inBaskets) {
    std::vector<engine::Box> out;
    for (const auto& leaf : stage.h.look())
      if (leaf.picture == "imgs/shape/circle.png" && (leaf.box.center().y > 200) == inBaskets)
        out.push_back(leaf.box);
    return out;
  };
  const auto waiting = discs(false);
  ASSERT_EQ(waiting.size(), 5u);
  for (const auto& disc : waiting) {
    std::vector<engine::Box> own;
    for (const auto& leaf : stage.h.look())
      if (leaf.picture.rfind("imgs/number/small/", 0) == 0 && disc.contains(leaf.box.center()))
        own.push_back(leaf.box);
    if (own.size() != 1) continue;  // two digits stand smaller in the same disc
    // The middle half across, clear of the disc's pale ring.
    const engine::Box& digit = own[0];
    const double quarter = digit.width() / 4;
    int rows = 0;
    for (int y = static_cast<int>(digit.top); y < static_cast<int>(digit.bottom); ++y)
      rows += stage.count(engine::Box::of(digit.left + quarter, y, digit.right - quarter, y + 1),
                          [](int r, int g, int b) { return r > 190 && g > 190 && b > 190; }) > 0;
    EXPECT_GE(rows, 15) << "the number at " << disc.center().x;
  }

  // Four fruits into the left basket, each taken by its picture below its number.
  Player player{stage.h, {}};
  for (std::size_t k = 0; k < 4; ++k) {
    const engine::Point fruit{waiting[k].center().x, waiting[k].center().y + 35};
    player.dragAndWait(fruit, {310, 320});
  }
  const auto lying = discs(true);
  ASSERT_EQ(lying.size(), 4u);
  for (std::size_t i = 0; i < lying.size(); ++i)
    for (std::size_t j = i + 1; j < lying.size(); ++j) {
      const auto& a = lying[i];
      const auto& b = lying[j];
      const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
      const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      EXPECT_FALSE(across > 0.5 && down > 0.5) << "numbers at " << a.center().x << " and " << b.center().x;
    }
}

}  // namespace
