// The reward board played through the stage: what a child sees of it and what a drag does.

#include <gtest/gtest.h>

#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// The comparisons are strict, so boxes that only share an edge, such as 0 to 90 and 90 to 180, do
// not overlap.
bool overlap(const engine::Box& a, const engine::Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Brings the app to the menu with picture sizes set, but does not open the board. Tests change the
// app's globals between construction and open, so that the board is built from them.
struct Board {
  explicit Board(std::uint64_t seed = 3) : h(seed) {
    // The sizes of the real pictures, so that the layout is the one a child sees.
    for (const auto& w : h.app->imgs().win) h.pictures.sizes[w] = {true, 90, 90};
    for (const auto& c : h.app->imgs().mangbi) h.pictures.sizes[c] = {true, 800, 670};
    h.runUntilScene("scripts.menu");
    h.app->func().oneasy();
  }
  // Can be called again for a later visit. A failed ASSERT leaves only this function, and the
  // calling test carries on.
  void open() {
    h.engine.scenes.go("scripts.win");
    ASSERT_TRUE(h.runUntilUnlocked());
  }
  // The last picture of the list is the empty slot; those before it are stickers.
  const std::string& empty() const { return h.app->imgs().win.back(); }
  bool isSticker(const std::string& p) const {
    const auto& w = h.app->imgs().win;
    // The search stops before the last entry, so not found is end() - 1 here, and the empty slot's
    // picture never counts as a sticker.
    return std::find(w.begin(), w.end() - 1, p) != w.end() - 1;
  }
  // The stickers the child can pick up.
  std::vector<engine::Leaf> strip() const {
    std::vector<engine::Leaf> out;
    for (const auto& l : h.look())
      if (isSticker(l.picture) && l.touch) out.push_back(l);
    return out;
  }
  std::vector<engine::Leaf> slots() const {
    // A filled slot no longer draws this picture, so the count is twelve less the stickers placed.
    std::vector<engine::Leaf> out;
    for (const auto& l : h.look())
      if (l.picture == empty()) out.push_back(l);
    return out;
  }
  // Moves in five equal steps: from x 100 to 200 the finger passes 120, 140, 160, 180 and 200. No
  // time runs after the finger lifts, so the caller sees the state right at the drop and must run
  // on to see animations end.
  void drag(engine::Point from, engine::Point to, int finger = 0) {
    h.engine.touch.down(finger, from);
    h.run(50ms);
    for (int i = 1; i <= 5; ++i) {
      h.engine.touch.move(finger, {from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
      h.run(20ms);
    }
    h.engine.touch.up(finger, to);
  }
  AppHarness h;
};

TEST(RewardBoard, FirstVisitShowsTwelveEmptySlotsAndTheFirstFourStickersInTheOpen) {
  Board b;
  b.open();
  EXPECT_EQ(b.slots().size(), 12u);
  auto strip = b.strip();
  ASSERT_EQ(strip.size(), 4u);
  std::set<std::string> seen;
  for (const auto& s : strip) seen.insert(s.picture);
  const auto& w = b.h.app->imgs().win;
  EXPECT_EQ(seen, (std::set<std::string>{w[0], w[1], w[2], w[3]}));
  // Both curtains are out of the way: none covers a sticker.
  for (const auto& l : b.h.look()) {
    // This depends on the curtain size set in Board: with another size the boxes compared would
    // not be those of the real layout.
    if (l.picture != b.h.app->imgs().mangbi[0]) continue;
    for (const auto& s : strip) EXPECT_FALSE(overlap(l.box, s.box)) << "a curtain hides a sticker";
  }
  EXPECT_EQ(b.h.app->global.curpage, "scripts.win");
}

// Up to four stickers stand 89 apart from x 444, on the strip's baseline.
TEST(RewardBoard, FourStickersStandEightyNineApartFromTheMiddleRightwards) {
  Board b;
  b.open();
  auto strip = b.strip();
  ASSERT_EQ(strip.size(), 4u);
  // Sorted by left edge so that the index matches the place: centres at 444, 533, 622 and 711.
  std::sort(strip.begin(), strip.end(), [](const auto& a, const auto& c) { return a.box.left < c.box.left; });
  for (std::size_t i = 0; i < strip.size(); ++i) {
    EXPECT_NEAR(strip[i].box.center().x, 444 + 89.0 * static_cast<double>(i), 0.01);
    EXPECT_NEAR(strip[i].box.bottom, strip[0].box.bottom, 0.01);
  }
}

TEST(RewardBoard, NineStickersEachStandOnTheStageApartAndCanBeTouched) {
  for (std::uint64_t seed : {1, 2, 3}) {
    Board b(seed);
    // Nine ones unlock all nine stickers; this has to come before open, which builds the strip.
    b.h.app->global.activewin.assign(9, 1);
    b.open();
    auto strip = b.strip();
    ASSERT_EQ(strip.size(), 9u);
    for (std::size_t i = 0; i < strip.size(); ++i) {
      const auto& box = strip[i].box;
      EXPECT_GE(box.left, 0);
      EXPECT_LE(box.right, 800);
      EXPECT_LE(box.bottom, 480);
      // Nine stickers may be drawn smaller to fit, but a picture 90 wide must keep at least 36 for
      // a finger to hit.
      EXPECT_GE(box.width(), 36);
      for (std::size_t j = i + 1; j < strip.size(); ++j) EXPECT_FALSE(overlap(box, strip[j].box));
      auto top = b.h.engine.touch.listenersAt(box.center());
      ASSERT_FALSE(top.empty());
      // The first listener at the sticker's centre must be the sticker itself, so that nothing
      // else gets the touch ahead of it.
      EXPECT_EQ(top.front().get(), strip[i].object);
    }
  }
}

TEST(RewardBoard, OneDropOnAFreeSlotPlacesOneStickerAndTheNextActivityOpens) {
  Board b;
  b.open();
  auto strip = b.strip();
  auto slots = b.slots();
  const std::string picked = strip[1].picture;
  // A second finger on another sticker while the first drags makes no second copy.
  b.h.engine.touch.down(0, strip[1].box.center());
  // Board::drag finishes one finger before it returns, so the two overlapping drags are written
  // out by hand.
  b.h.engine.touch.down(1, strip[2].box.center());
  b.h.run(50ms);
  b.h.engine.touch.move(0, slots[3].box.center());
  b.h.engine.touch.move(1, slots[5].box.center());
  b.h.run(50ms);
  b.h.engine.touch.up(0, slots[3].box.center());
  b.h.engine.touch.up(1, slots[5].box.center());
  b.h.run(100ms);
  auto& g = b.h.app->global;
  EXPECT_EQ(g.slwin, 1);
  int filled = 0;
  for (const auto& s : g.mauwin) filled += s.filled;
  EXPECT_EQ(filled, 1);
  EXPECT_TRUE(g.isTouch);
  // Slot 3 on the stage is the fourth slot down the columns.
  EXPECT_EQ(g.mauwin[3].sticker, picked);
  // Nothing more can be placed on this visit.
  b.drag(b.strip()[0].box.center(), slots[7].box.center());
  // Slot 7 is free and the drag is a full one, yet the count stays at 1, because isTouch has been
  // true since the first drop.
  EXPECT_EQ(g.slwin, 1);
  b.h.run(6s);
  // Any play scene will do, so only the start of the name is compared.
  EXPECT_EQ(b.h.scene().rfind("scripts.play", 0), 0u) << b.h.scene();
  // The next visit shows the sticker where it was put.
  b.open();
  EXPECT_EQ(b.slots().size(), 11u);
}

TEST(RewardBoard, ADropOutsideOrOnATakenSlotFadesAndTheChildMayTryAgain) {
  Board b;
  auto& g = b.h.app->global;
  // The filled slot and slwin are set together, since the board's count has to agree with its
  // slots.
  g.mauwin[0] = {true, b.h.app->imgs().win[2]};
  g.slwin = 1;
  b.open();
  // Both points lie on one row, yet they are slots 0 and 2, as slot numbers run down the columns.
  const engine::Point taken{75, 138}, free{205, 138};
  b.drag(b.strip()[0].box.center(), taken);
  b.drag(b.strip()[0].box.center(), {400, 60});
  b.h.run(400ms);
  EXPECT_EQ(g.slwin, 1);
  EXPECT_FALSE(g.isTouch);
  b.drag(b.strip()[0].box.center(), free);
  EXPECT_EQ(g.slwin, 2);
  EXPECT_TRUE(g.mauwin[2].filled);
}

TEST(RewardBoard, TheTwelfthStickerClearsTheBoardAndUnlocksOneMoreUpToNine) {
  for (bool allUnlocked : {false, true}) {
    Board b;
    auto& g = b.h.app->global;
    if (allUnlocked) g.activewin.assign(9, 1);
    // Eleven filled slots leave a single empty one, which is why slots().at(0) below is sure to be
    // the last.
    for (int k = 0; k < 11; ++k) g.mauwin[static_cast<std::size_t>(k)] = {true, b.h.app->imgs().win[0]};
    g.slwin = 11;
    b.open();
    b.drag(b.strip()[0].box.center(), b.slots().at(0).box.center());
    // While the full board shrinks, the empty slot under the sticker just placed stays hidden.
    b.h.run(1200ms);
    EXPECT_TRUE(b.slots().empty()) << "an empty slot shows behind the last sticker";
    b.h.run(500ms);
    EXPECT_EQ(g.slwin, 0);
    for (const auto& s : g.mauwin) EXPECT_FALSE(s.filled);
    const auto unlocked = std::count(g.activewin.begin(), g.activewin.end(), 1);
    // Four stickers are unlocked at the start, so clearing the board gives 4 + 1 = 5; with nine
    // already unlocked the number stays at nine.
    EXPECT_EQ(unlocked, allUnlocked ? 9 : 5);
    if (!allUnlocked) {
      bool fifth = false;
      for (const auto& l : b.h.look()) fifth |= l.picture == b.h.app->imgs().win[4] && l.alpha > 0.5;
      EXPECT_TRUE(fifth) << "the new sticker shows";
    }
    b.h.run(6s);
    b.open();
    EXPECT_EQ(b.strip().size(), allUnlocked ? 9u : 5u);
  }
}

TEST(RewardBoard, TheRewardMusicPlaysEvenWithMusicOffAndStopsWhenTheBoardGoes) {
  Board b;
  b.h.app->global.music = false;
  // Empties the record, so that only sounds played from here on are counted.
  b.h.engine.audio.takePlayed();
  b.open();
  bool music = false;
  for (const auto& p : b.h.engine.audio.takePlayed()) music |= p.name == "_win" && p.channel == 6;
  EXPECT_TRUE(music);
  // Forgets earlier stops, so that the stop of channel 6 found below must come from leaving the
  // board.
  b.h.sounds.stops.clear();
  b.h.engine.scenes.go("scripts.menu");
  b.h.run(500ms);
  EXPECT_NE(std::find(b.h.sounds.stops.begin(), b.h.sounds.stops.end(), 6), b.h.sounds.stops.end());
}

}  // namespace
