// What a quick or a second finger must not do on the board and shape pages: draw a second stroke,
// cut a trail that another finger is drawing, leave an answer faint by tapping it as it comes in, or
// stop the shapes from coming in by pressing the sample during its entrance. Every sound is missing,
// so input unlocks as early as it ever can.

#include <gtest/gtest.h>

#include <set>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

void openSilent(AppHarness& h, const std::string& scene) {
  h.sounds.allMissing = true;
  ASSERT_TRUE(h.openUntilUnlocked(scene, 10s));
}

std::size_t lines(const AppHarness& h) {
  std::size_t n = 0;
  // The drawn lines themselves, not the dark edges under them.
  for (const auto& l : h.look())
    n += l.kind == engine::DisplayObject::Kind::Line &&
         static_cast<const engine::Line*>(l.object)->color == engine::Color{1, 0, 0};
  return n;
}

void slide(AppHarness& h, int finger, engine::Point from, engine::Point to) {
  for (int s = 1; s <= 10; ++s) {
    h.engine.touch.move(finger, {from.x + (to.x - from.x) * s / 10, from.y + (to.y - from.y) * s / 10});
    h.run(16ms);
  }
}

TEST(Boards, ASecondFingerDrawsNoSecondSide) {
  AppHarness h(2);
  openSilent(h, "scripts.play_30");
  h.engine.touch.down(0, {300, 300});
  h.run(20ms);
  h.engine.touch.down(1, {600, 200});
  slide(h, 1, {600, 200}, {600, 400});
  h.engine.touch.up(1, {600, 400});
  slide(h, 0, {300, 300}, {450, 300});
  h.engine.touch.up(0, {450, 300});
  h.run(100ms);
  EXPECT_EQ(lines(h), 1u) << "the first side alone";
  EXPECT_EQ(readNumbers(h.look()).size(), 2u + 1u) << "its two corners beside the title's count";
}

TEST(Boards, ASecondFingerPullsNoSecondCorner) {
  AppHarness h(2);
  openSilent(h, "scripts.play_30");
  const engine::Point a{300, 300}, b{450, 300};
  h.engine.touch.down(0, a);
  slide(h, 0, a, b);
  h.engine.touch.up(0, b);
  h.run(100ms);
  ASSERT_EQ(lines(h), 1u);
  h.engine.touch.down(0, b);  // one finger on each end of the chain
  h.engine.touch.down(1, a);
  h.run(20ms);
  slide(h, 1, a, {300, 180});
  slide(h, 0, b, {450, 180});
  h.engine.touch.up(1, {300, 180});
  h.engine.touch.up(0, {450, 180});
  h.run(100ms);
  const bool closes = h.app->global.titleNumber == 3;
  EXPECT_EQ(lines(h), closes ? 3u : 2u) << "one corner pulled out, by the first finger";
  EXPECT_EQ(readNumbers(h.look()).size(), 3u + 1u) << "three corners beside the title's count";
}

TEST(Boards, ASecondFingerCutsNoTrail) {
  AppHarness h(3);
  openSilent(h, "scripts.play_23");
  const auto& imgs = h.app->imgs();
  Player p{h, {}};
  const auto tiles = p.settledTileNumbers(p.h.app->imgs().shape[4][0], 28);
  ASSERT_EQ(tiles.size(), 28u);
  auto bear = [&] { return p.pictures({imgs.daugau}).at(0).box.center(); };
  const engine::Point mark{bear().x - 30, bear().y - 30};
  const SeenNumber* start = nullptr;
  for (const auto& t : tiles)
    if (std::hypot(t.box.center().x - mark.x, t.box.center().y - mark.y) < 20) start = &t;
  ASSERT_NE(start, nullptr);
  const SeenNumber* next = nullptr;
  for (const auto& t : tiles)
    if (t.value == start->value + 1 &&
        std::abs(std::hypot(t.box.center().x - mark.x, t.box.center().y - mark.y) - 90) < 10)
      next = &t;
  ASSERT_NE(next, nullptr) << "the path goes on beside the start";

  h.engine.touch.down(0, start->box.center());
  slide(h, 0, start->box.center(), next->box.center());
  const auto reached = bear();
  h.engine.touch.down(1, start->box.center());
  h.run(50ms);
  h.engine.touch.up(1, start->box.center());
  h.run(50ms);
  EXPECT_EQ(bear(), reached) << "the second finger did not press the start tile";
  h.engine.touch.up(0, next->box.center());
}

// Input is free as the answers begin to drop in, whatever the instruction; an answer tapped on its
// way stands whole at once. (With its word to say, the answer is judged only when the word ends.)
TEST(Boards, AnAnswerTappedAsItDropsInStandsWholeInItsPlace) {
  AppHarness h(1);
  ASSERT_TRUE(h.openUntilUnlocked("scripts.play_24", 10s));
  const auto& big = h.app->imgs().bigvoc;
  std::set<const engine::DisplayObject*> row;
  auto answers = [&] {
    std::vector<engine::Leaf> out;
    for (const auto& l : h.look())
      if (std::find(big.begin(), big.end(), l.picture) != big.end() && !row.count(l.object)) out.push_back(l);
    return out;
  };
  for (const auto& l : answers()) row.insert(l.object);
  EXPECT_EQ(row.size(), 5u) << "only the row stands when input unlocks, its covered card hidden";
  h.run(200ms);
  const auto coming = answers();
  ASSERT_EQ(coming.size(), 3u);
  for (const auto& a : coming) EXPECT_LT(a.alpha, 0.5) << "the answers are still dropping in";
  h.tap(coming[0].box.center());
  bool whole = false;
  for (const auto& l : answers())
    if (l.object == coming[0].object) whole = l.alpha > 0.99 && std::abs(l.box.center().y - 404) < 1;
  EXPECT_TRUE(whole) << "the tapped answer stands at full strength on its place";
}

TEST(Boards, PressingTheSampleAsItComesInLetsTheShapesIn) {
  AppHarness h(1);
  openSilent(h, "scripts.play_26");
  Player p{h, {}};
  std::vector<std::string> outlines;
  for (const auto& s : h.app->imgs().shape) outlines.push_back(s[0]);
  const engine::Point sample{300, 135};
  h.run(100ms);
  h.tap(sample);
  EXPECT_EQ(p.shownPictures(outlines, 10).size(), 10u) << "the sample and the nine shapes";
}

}  // namespace
