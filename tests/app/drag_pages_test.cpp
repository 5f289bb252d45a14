// The hard series' drag pages and shell game at moments a play-through does not reach: a ruler that
// must read true, touches that come as early as input allows, a second finger, an unlock that must not
// follow a win, and a cover that must come down after a short instruction.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Page {
  AppHarness h;
  Player p{h, {}};
  Page(const std::string& scene, bool silent, double sx = 1, double sy = 1) : h(7) {
    h.sounds.allMissing = silent;
    h.pictures.sizes[h.app->imgs().thuoc] = {true, 563, 100};       // the ruler as drawn: 53 a mark from 16.5
    h.pictures.sizes[h.app->imgs().xephinh[1]] = {true, 170, 170};  // the tile as drawn
    h.pictures.sizes[h.app->imgs().basket] = {true, 440, 310};      // the basket as drawn, its handle on top
    h.app->setContentScale(sx, sy);
    EXPECT_TRUE(h.openUntilUnlocked(scene));
  }
  void down(engine::Point at, int finger = 0) { h.engine.touch.down(finger, at), h.run(20ms); }
  void move(engine::Point at, int finger = 0) { h.engine.touch.move(finger, at), h.run(20ms); }
  void up(engine::Point at, int finger = 0) { h.engine.touch.up(finger, at), h.run(20ms); }
  bool locked() const { return h.app->global.isTouch; }
};

// A screen, by its content scale factors.
struct Screen {
  double scaleX, scaleY;
};

void PrintTo(const Screen& s, std::ostream* os) {
  *os << 800 / s.scaleX << "x" << 480 / s.scaleY << " screen";
}

class RulerReads : public testing::TestWithParam<Screen> {};

TEST_P(RulerReads, TheMarksMeetTheBarAtBothEnds) {
  Page page("scripts.play_18", false, GetParam().scaleX, GetParam().scaleY);
  const auto& imgs = page.h.app->imgs();
  engine::Box bar;
  for (const auto& l : page.h.look())
    if (l.kind == engine::DisplayObject::Kind::Rect && l.box.center().y < 200 && l.box.width() > 100)
      bar = l.box;
  const double s = page.h.app->global.dxSacle;
  const auto start = page.p.pictures({imgs.thuoc}).at(0).box;
  page.p.dragAndWait(start.center(), {bar.left + start.width() / 2 - 16.5 * s + 4, 262});
  for (int i = 0; i < 100 && !page.h.app->global.win; ++i) page.h.run(50ms);
  ASSERT_TRUE(page.h.app->global.win);
  const auto ruler = page.p.pictures({imgs.thuoc}).at(0).box;
  const auto shown = page.p.numbers(330, 430);
  ASSERT_EQ(shown.size(), 1u) << "the length is shown";
  const int n = shown[0].value;
  EXPECT_NEAR(ruler.left + 16.5 * s, bar.left, 0.01) << "0 at the bar's left end";
  EXPECT_NEAR(ruler.left + (16.5 + 53 * n) * s, bar.right, 0.01) << n << " at its right end";
  EXPECT_NEAR(ruler.top, bar.bottom, 0.01) << "the ruler lies against the bar";
  EXPECT_FALSE(page.p.pictures({imgs.inches}).empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, RulerReads, testing::Values(Screen{1, 1}, Screen{0.625, 1}), CaseName{});

// Silent, so the comparison page unlocks while its tiles are still growing in.
TEST(CompareDrag, ATileTouchedWhileGrowingComesToFullSizeAndTheOtherFingerDragsNothing) {
  Page page("scripts.play_14", true);
  page.h.run(450ms);
  auto growing = readNumbers(page.h.look());
  ASSERT_EQ(growing.size(), 2u);
  const auto a = growing[0].box, b = growing[1].box;
  page.down(a.center());
  page.move({a.center().x + 30, 200});  // past the trail step: input unlocks mid-drag
  EXPECT_FALSE(page.locked());
  page.down(b.center(), 1);
  page.move({b.center().x, 120}, 1);
  page.up({b.center().x, 120}, 1);
  page.up({a.center().x + 30, 200});
  page.h.run(1s);
  auto now = readNumbers(page.h.look());
  ASSERT_EQ(now.size(), 2u);
  EXPECT_NEAR(now[0].box.height(), now[1].box.height(), 0.01) << "both at full size";
  std::sort(now.begin(), now.end(), [](auto& x, auto& y) { return x.box.center().y < y.box.center().y; });
  EXPECT_NEAR(now[0].box.center().y, 170, 0.5) << "the other tile went home, untouched by the second finger";
  EXPECT_NEAR(now[1].box.center().y, 200, 0.5) << "the held tile stays where it was let go";
}

// The two tiles and slots of the comparison page, in the order that reads true.
struct Comparison {
  engine::Box left, right;          // the tile that belongs left, the one that belongs right
  engine::Box leftSlot, rightSlot;  //
};
Comparison readComparison(Page& page) {
  const auto& imgs = page.h.app->imgs();
  auto tiles = page.p.settledNumbers(100, 240, 2);
  auto slots = page.p.pictures({imgs.xephinh[1]});
  EXPECT_EQ(tiles.size(), 2u);
  EXPECT_EQ(slots.size(), 2u);
  if (tiles.size() != 2 || slots.size() != 2) return {};
  const bool greater = !page.p.pictures({imgs.lon}).empty();
  const bool firstLeft = (tiles[0].value > tiles[1].value) == greater;
  if (slots[0].box.center().x > slots[1].box.center().x) std::swap(slots[0], slots[1]);
  return {firstLeft ? tiles[0].box : tiles[1].box, firstLeft ? tiles[1].box : tiles[0].box, slots[0].box,
          slots[1].box};
}
// A drag of two moves, as quick as a child's flick.
void flick(Page& page, engine::Point from, engine::Point to) {
  page.down(from);
  page.move({(from.x + to.x) / 2, (from.y + to.y) / 2});
  page.move(to);
  page.up(to);
}

// With sounds of one second, the first drop leaves an unlock pending; a win must not be reopened.
TEST(CompareDrag, AStaleUnlockDoesNotReopenAWonPage) {
  Page page("scripts.play_14", false);
  const auto c = readComparison(page);
  flick(page, c.left.center(), c.leftSlot.center());
  flick(page, c.right.center(), c.rightSlot.center());
  EXPECT_TRUE(page.locked()) << "judged";
  page.h.run(1500ms);
  EXPECT_TRUE(page.h.app->global.win);
  EXPECT_TRUE(page.locked()) << "the first drop's unlock was dropped by the verdict";
  flick(page, c.leftSlot.center(), {400, 150});
  page.h.run(1s);
  EXPECT_EQ(page.h.app->global.slwwin, 1) << "solved once";
}

TEST(CompareDrag, NoTileIsTakenWhileTheWrongVerdictSendsThemHome) {
  Page page("scripts.play_14", false);
  const auto c = readComparison(page);
  flick(page, c.right.center(), c.leftSlot.center());
  flick(page, c.left.center(), c.rightSlot.center());
  EXPECT_TRUE(page.locked()) << "the wrong verdict holds input";
  page.h.run(100ms);
  flick(page, c.rightSlot.center(), {400, 150});  // grabs at a tile on its way home
  page.p.waitUnlocked();
  const auto home = readComparison(page);
  EXPECT_EQ(home.left, c.left) << "both tiles are home";
  EXPECT_EQ(home.right, c.right);
  page.p.dragAndWait(c.left.center(), c.leftSlot.center());
  page.p.dragAndWait(c.right.center(), c.rightSlot.center());
  for (int i = 0; i < 40 && !page.h.app->global.win; ++i) page.h.run(50ms);
  EXPECT_TRUE(page.h.app->global.win) << "the freed slots take the right tiles";
}

// Silent: input unlocks before the tray weights have risen in.
TEST(Balance, ACopyOfAWeightTouchedWhileRisingStandsWhereTheWeightRests) {
  Page page("scripts.play_19", true);
  page.h.run(560ms);
  std::optional<engine::Box> rising;
  for (const auto& l : page.h.look())
    if (l.text == "3 Lbs") rising = l.box;
  ASSERT_TRUE(rising);
  page.down(rising->center());
  page.move({150, 120});
  page.up({150, 120});
  page.h.run(1500ms);
  std::vector<double> ys;
  for (const auto& l : page.h.look())
    if (l.text.find(" Lb") != std::string::npos && l.alpha > 0.99 && l.box.center().y > 380)
      ys.push_back(l.box.center().y);
  ASSERT_EQ(ys.size(), 5u) << "the tray is full";
  for (double y : ys) EXPECT_NEAR(y, ys[0], 0.01) << "every weight on the tray's line";
}

// Silent: input unlocks while the baskets still drop in from above. A fruit flicked into one there
// lies in it once it has landed, its number inside the handle's arch (the bar is the picture's top
// tenth), not left in the air where the basket passed by.
TEST(FruitBaskets, AFruitDroppedWhileTheBasketsComeInLiesInItsBasketWithItsNumberInView) {
  Page page("scripts.play_21", true);
  const auto& imgs = page.h.app->imgs();
  auto pictures = [&](const std::vector<std::string>& among) {
    std::vector<engine::Leaf> out;
    for (const auto& l : page.h.look())
      if (std::find(among.begin(), among.end(), l.picture) != among.end()) out.push_back(l);
    return out;
  };
  std::optional<engine::Leaf> fruit;
  for (int i = 0; i < 40 && !fruit; ++i) {
    page.h.run(10ms);
    for (const auto& l : pictures(imgs.fruitcong))
      if (l.box.width() > 8) fruit = l;
  }
  ASSERT_TRUE(fruit);
  const auto coming = pictures({imgs.basket});
  ASSERT_EQ(coming.size(), 2u);
  ASSERT_LT(coming[0].alpha, 0.5) << "the baskets still come in";
  const engine::Point into = coming[0].box.center();
  page.down(fruit->box.center());
  page.move(into);
  page.up(into);
  page.h.run(1s);
  engine::Box basket;
  for (const auto& b : pictures({imgs.basket}))
    if (b.box.left <= into.x && into.x <= b.box.right) basket = b.box;
  const engine::Leaf* moved = nullptr;
  const auto fruits = pictures(imgs.fruitcong);
  for (const auto& l : fruits)
    if (l.touch == fruit->touch) moved = &l;
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(basket.contains(moved->box.center())) << "the fruit lies in the basket";
  bool numberSeen = false;
  for (const auto& n : readNumbers(page.h.look()))  // its number stands right above it
    if (std::abs(n.box.center().x - moved->box.center().x) < 5 && n.box.center().y < moved->box.center().y) {
      numberSeen = true;
      EXPECT_GT(n.box.top, basket.top + 0.1 * basket.height()) << "its number below the handle's bar";
    }
  EXPECT_TRUE(numberSeen);
}

}  // namespace

namespace {

// Silent: the instruction ends before the cover has risen; it must come down all the same.
TEST(ShellGame, AfterAShortInstructionEveryCoverIsDownForTheShuffle) {
  Page page("scripts.play_16", true);
  const auto covers = page.p.pictures({page.h.app->imgs().xephinh[1]});
  ASSERT_EQ(covers.size(), 3u);
  for (const auto& c : covers) EXPECT_NEAR(c.box.top, covers[0].box.top, 0.01) << "no cover left up";
}

// The frame's top edge runs at y 80: a cover lifted off the animal stays wholly below it.
TEST(ShellGame, ALiftedCoverStaysBelowTheFrame) {
  Page page("scripts.play_16", true);
  const auto& imgs = page.h.app->imgs();
  const auto animal = page.p.pictures(imgs.animal);
  ASSERT_EQ(animal.size(), 1u);
  page.p.tapAndWait(animal[0].box.center());
  double top = 480;
  for (const auto& c : page.p.pictures({imgs.xephinh[1]})) top = std::min(top, c.box.top);
  EXPECT_LT(top, animal[0].box.top) << "the cover is up";
  EXPECT_GE(top, 80);
  EXPECT_TRUE(page.h.app->global.win);
}

}  // namespace
