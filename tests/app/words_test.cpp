// The word pages where a play-through does not reach: the drag under two fingers and outside its
// box, a letter tapped while it is still fading in, and the bags that keep words from coming back.

#include <gtest/gtest.h>

#include <set>

#include "help/gfunc.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "support/app_harness.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// The pink tiles' letters that stand above the slot row, by their centres.
std::vector<engine::Point> tiles(AppHarness& h) {
  const auto& alph1 = h.app->imgs().alph1;
  std::vector<engine::Point> out;
  for (const auto& l : h.look())
    if (l.alpha > 0.99 && l.box.center().y < 380 &&
        std::find(alph1.begin(), alph1.end(), l.picture) != alph1.end())
      out.push_back(l.box.center());
  return out;
}

// Both axes must differ by less than one unit, which absorbs rounding in a tile's centre; a gap of
// exactly 1 counts as apart.
bool near(engine::Point a, engine::Point b) {
  return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
}

// Each test starts from home, the tile centres recorded once the page has unlocked and run one
// more second. A failed assertion in SetUp keeps the test body from running.
struct DragPage : testing::Test {
  AppHarness h{3};
  std::vector<engine::Point> home;
  void SetUp() override {
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play17"));
    h.run(1s);
    home = tiles(h);
    // The tests index home[0] and home[1] directly.
    ASSERT_GE(home.size(), 2u);
  }
  // Time advances after each report, so a tile is looked at only after the page has had a frame to
  // follow the finger.
  void move(int finger, engine::Point to) {
    h.engine.touch.move(finger, to);
    h.run(16ms);
  }
};

TEST_F(DragPage, ASecondFingerMakesNoSecondDrag) {
  h.engine.touch.down(0, home[0]);
  h.engine.touch.down(1, home[1]);
  h.run(16ms);
  move(0, {home[0].x + 30, home[0].y + 20});
  move(1, {home[1].x - 30, home[1].y - 20});
  const auto now = tiles(h);
  // A tile counts as moved when it is near none of the recorded centres, so the order in which
  // tiles are listed does not matter.
  const auto moved = std::count_if(now.begin(), now.end(), [&](auto p) {
    return std::none_of(home.begin(), home.end(), [&](auto q) { return near(p, q); });
  });
  EXPECT_EQ(moved, 1) << "only the first finger drags";
  EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](auto p) { return near(p, home[1]); }));
  h.engine.touch.up(0, {home[0].x + 30, home[0].y + 20});
  h.engine.touch.up(1, home[1]);
}

TEST_F(DragPage, ATileLeavingTheBoxFliesHomeAndTheRestOfTheTouchIsIgnored) {
  h.engine.touch.down(0, home[0]);
  h.run(16ms);
  // Steps of 10 lead left while x is above 60: from 200 the last move goes to 70.
  for (double x = home[0].x; x > 60; x -= 10) move(0, {x, home[0].y});
  EXPECT_FALSE(h.app->global.isTouch) << "input is free again while the finger is still down";
  h.run(400ms);
  // The same finger is still down here; had the drag survived, this move would pull the tile away
  // from home.
  move(0, {300, 300});
  const auto now = tiles(h);
  EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](auto p) { return near(p, home[0]); }));
  h.engine.touch.up(0, {300, 300});
}

TEST(TracingWord, ALetterTappedWhileFadingInDrawsAtFullStrength) {
  AppHarness h(2);
  h.sounds.allMissing = true;
  ASSERT_TRUE(h.openUntilUnlocked("scripts.play38"));
  h.run(50ms);
  // This points into seen, so seen has to outlive it.
  const engine::Leaf* glyph = nullptr;
  const auto seen = h.look();
  for (const auto& l : seen)
    if (l.touch && l.picture.rfind("trace/stroke", 0) == 0) glyph = &l;
  ASSERT_NE(glyph, nullptr);
  EXPECT_LT(glyph->alpha, 0.99) << "still fading in";
  // Each look returns new leaves; the object's address is what finds the same letter again after
  // the tap.
  const auto* object = glyph->object;
  h.tap(glyph->box.center());
  h.run(300ms);
  for (const auto& l : h.look())
    if (l.object == object) {
      EXPECT_GT(l.alpha, 0.99);
    }
}

// A page opened again and again does not repeat what its bag gives until the bag is empty.
struct BagCase {
  const char* scene;
  const char* bag;
  // Visits times perVisit must equal one whole filling of the bag, or the final check that it is
  // emptied fails.
  int visits;
  int perVisit;
};

void PrintTo(const BagCase& c, std::ostream* os) {
  *os << c.scene;
}

class Bags : public testing::TestWithParam<BagCase> {};

TEST_P(Bags, NothingComesTwiceInOneFilling) {
  const auto& c = GetParam();
  // One harness serves all the visits, because the bags live in the app's global state and must
  // carry over between them.
  AppHarness h(7);
  const auto& imgs = h.app->imgs();
  std::set<std::string> known;
  for (const auto& pair : imgs.voc) known.insert(pair.begin(), pair.end());
  for (const auto& pair : imgs.shape) known.insert(pair[0]);
  std::set<std::string> seen;
  for (int v = 0; v < c.visits; ++v) {
    // Going back to the menu makes each visit a fresh opening of the page.
    h.app->func().openAtOnce("scripts.menu");
    ASSERT_TRUE(h.runUntilScene("scripts.menu", 5s));
    h.run(500ms);
    ASSERT_TRUE(h.openUntilUnlocked(c.scene));
    int found = 0;
    for (const auto& l : h.look())
      if (known.count(l.picture)) ++found, seen.insert(l.picture);
    EXPECT_EQ(found, c.perVisit);
  }
  // The set drops repeats: for 13 visits of 4 the total is 52, and a single repeat would leave 51.
  EXPECT_EQ(static_cast<int>(seen.size()), c.visits * c.perVisit);
  EXPECT_FALSE(h.app->global.bags.count(c.bag)) << "emptied, to be filled again on the next visit";
}

INSTANTIATE_TEST_SUITE_P(WordPages, Bags,
                         testing::Values(BagCase{"scripts.play16", "lv16", 13, 4},
                                         BagCase{"scripts.play18", "lv18", 8, 1},
                                         BagCase{"scripts.play38", "lv38", 11, 1}),
                         CaseName{});

}  // namespace
