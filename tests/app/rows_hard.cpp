// Players of the drag pages of the hard series, and of the shell game.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

using engine::Point;

// Polls in steps of 50 ms, at most 200 of them, so about ten seconds of run time. Running out of
// steps is not reported here: it returns the same way whether or not the page was solved.
void waitSolved(Player& p) {
  for (int i = 0; i < 200 && !p.solved(); ++i) p.h.run(std::chrono::milliseconds(50));
}

// Takes its own copy to sort, so index 0 is the leftmost leaf. Slots, pans and baskets are all
// matched by this index.
std::vector<engine::Leaf> byX(std::vector<engine::Leaf> leaves) {
  std::sort(leaves.begin(), leaves.end(),
            [](const engine::Leaf& a, const engine::Leaf& b) { return a.box.center().x < b.box.center().x; });
  return leaves;
}

// The centre of the number of that value among those resting in the band.
Point numberAt(Player& p, double top, double bottom, std::size_t count, int value) {
  // The count is how many numbers should still rest in the band, so callers lower it after each
  // tile that stays in a slot. Positions are read afresh on every call.
  for (const auto& n : p.settledNumbers(top, bottom, count))
    if (n.value == value) return n.box.center();
  // A fatal assertion cannot be used in a function that returns a value, so the failure is
  // recorded and the caller goes on with a default point.
  ADD_FAILURE() << "no number " << value << " in the band";
  return {};
}

// Number tiles resting in a band above a row of slots joined by signs.
struct SlotRow {
  std::vector<SeenNumber> tiles;
  std::vector<engine::Leaf> slots;  // left to right
  bool less = false;                // less-than signs, else greater-than
};
SlotRow readSlotRow(Player& p, double top, double bottom, std::size_t count) {
  const auto& imgs = p.h.app->imgs();
  SlotRow row{p.settledNumbers(top, bottom, count), byX(p.pictures({imgs.xephinh[1]})),
              !p.pictures({imgs.be}).empty()};
  // These checks do not stop the test, so callers assert both sizes again before they index.
  EXPECT_EQ(row.tiles.size(), count);
  EXPECT_EQ(row.slots.size(), count);
  // Exactly one kind of sign must be on the page: both kinds together, or none at all, make the
  // two sides equal and fail.
  EXPECT_NE(row.less, !p.pictures({imgs.lon}).empty()) << "one kind of sign";
  return row;
}

// Sorts the values to suit the signs, tries one wrong slot, then fills the slots from the left.
// Tiles 7, 3, 5 go in as 3, 5, 7 between less-than signs and as 7, 5, 3 between greater-than
// signs.
void signedSlots(Player& p) {
  const auto row = readSlotRow(p, 120, 280, 3);
  ASSERT_EQ(row.tiles.size(), 3u);
  ASSERT_EQ(row.slots.size(), 3u);
  const bool increasing = row.less;
  const auto& slots = row.slots;
  std::vector<int> order;
  for (const auto& t : row.tiles) order.push_back(t.value);
  std::sort(order.begin(), order.end());
  if (!increasing) std::reverse(order.begin(), order.end());
  EXPECT_EQ(order[1] - order[0], order[2] - order[1]) << "the numbers count by one step";

  p.dragAndWait(numberAt(p, 120, 280, 3, order[0]), slots[1].box.center());
  ASSERT_FALSE(p.solved()) << "a tile on another's slot flies home";
  // Each tile placed leaves the band, so the expected count falls 3, 2, 1. The first round also
  // needs the misplaced tile back in the band.
  for (std::size_t i = 0; i < 3; ++i)
    p.dragAndWait(numberAt(p, 120, 280, 3 - i, order[i]), slots[i].box.center());
  waitSolved(p);
}

// Fills both slots the wrong way round, then the right way. With 4 and 9 around a greater-than
// sign, 9 belongs on the left.
void compareDrag(Player& p) {
  const auto row = readSlotRow(p, 100, 240, 2);
  ASSERT_EQ(row.tiles.size(), 2u);
  ASSERT_EQ(row.slots.size(), 2u);
  const auto& tiles = row.tiles;
  const auto& slots = row.slots;
  const bool greater = !row.less;
  const int big = std::max(tiles[0].value, tiles[1].value), small = std::min(tiles[0].value, tiles[1].value);
  const int left = greater ? big : small, right = greater ? small : big;
  const Point leftSlot = slots[0].box.center(), rightSlot = slots[1].box.center();

  p.dragAndWait(numberAt(p, 100, 240, 2, right), leftSlot);
  // Only one number is expected in the band now: a single wrong tile stays in its slot until the
  // pair is complete. After the false pair both must be back, hence the count of 2 next.
  p.dragAndWait(numberAt(p, 100, 240, 1, left), rightSlot);
  ASSERT_FALSE(p.solved()) << "a false comparison is not solved";
  p.dragAndWait(numberAt(p, 100, 240, 2, left), leftSlot);
  p.dragAndWait(numberAt(p, 100, 240, 1, right), rightSlot);
  waitSolved(p);
}

void shellGame(Player& p) {
  const auto& imgs = p.h.app->imgs();
  const auto animal = p.pictures(imgs.animal);
  ASSERT_EQ(animal.size(), 1u);
  const auto covers = p.pictures({imgs.xephinh[1]});
  ASSERT_EQ(covers.size(), 3u);
  const engine::Leaf* right = nullptr;
  const engine::Leaf* wrong = nullptr;
  // The conditional picks which pointer to set. Two covers are empty, and the later one in the
  // list ends up as the wrong choice.
  for (const auto& c : covers) (c.box.contains(animal[0].box.center()) ? right : wrong) = &c;
  ASSERT_NE(right, nullptr) << "the animal lies under a cover";
  const Point rightAt = right->box.center(), wrongAt = wrong->box.center();
  p.tapAndWait(wrongAt);
  ASSERT_FALSE(p.solved()) << "an empty cover";
  p.h.run(std::chrono::milliseconds(500));
  p.tapAndWait(rightAt);
  waitSolved(p);
}

void ruler(Player& p) {
  const auto& imgs = p.h.app->imgs();
  std::optional<engine::Box> bar;
  for (const auto& l : p.look())
    if (l.kind == engine::DisplayObject::Kind::Rect && l.box.center().y < 200 && l.box.width() > 100)
      bar = l.box;
  ASSERT_TRUE(bar) << "the bar";
  auto rulers = p.pictures({imgs.thuoc});
  ASSERT_EQ(rulers.size(), 1u);
  const engine::Box r = rulers[0].box;
  const double scale = p.h.app->global.dxSacle;  // the ruler's 0 mark stands 16.5 units in, stretched
  // The ruler is dragged by its centre, so the target is where the centre must be for the 0 mark
  // to meet the bar's left end. With the bar at 100, a width of 400 and scale 1, the centre goes
  // to 283.5, the left edge to 83.5 and the mark to 100.
  const Point snap{bar->left + r.width() / 2 - 16.5 * scale, 260};

  p.dragAndWait(r.center(), {r.center().x + 150, r.center().y - 60});
  ASSERT_FALSE(p.solved()) << "let go short of the bar, the ruler goes home";
  rulers = p.pictures({imgs.thuoc});
  ASSERT_EQ(rulers.size(), 1u);
  EXPECT_NEAR(rulers[0].box.center().y, 380, 0.5) << "home";
  p.dragAndWait(rulers[0].box.center(), snap);
  waitSolved(p);
}

// Balance: adds the largest weight that keeps the object's side down, watching the beam; a weight
// that tips it the other way is lifted off again.
void balance(Player& p) {
  const auto& imgs = p.h.app->imgs();
  auto object = p.pictures({imgs.quacanlon});
  for (int i = 0; i < 40 && object.empty(); ++i)
    p.h.run(std::chrono::milliseconds(50)), object = p.pictures({imgs.quacanlon});
  p.h.run(std::chrono::milliseconds(800));  // the object lands and the tray rises in
  ASSERT_EQ(object.size(), 1u);
  const auto pans = byX(p.pictures({imgs.can[2]}));
  ASSERT_EQ(pans.size(), 2u);
  const double objectX = object[0].box.center().x;
  // The weights go on the pan farther from the object. As pans are sorted by x, the object's own
  // pan is 1 - mine.
  const std::size_t mine =
      std::abs(pans[0].box.center().x - objectX) > std::abs(pans[1].box.center().x - objectX) ? 0 : 1;
  auto label = [](int kl) { return std::to_string(kl) + (kl == 1 ? " Lb" : " Lbs"); };
  // The same label can be on the tray or on a pan; the height of 380 tells them apart, and faded
  // copies are skipped.
  auto textAt = [&](const std::string& text, bool onTray) -> std::optional<Point> {
    for (const auto& l : p.look())
      if (l.text == text && l.alpha > 0.99 && (l.box.center().y > 380) == onTray) return l.box.center();
    return std::nullopt;
  };
  // Read again on each call, because the pans move with the beam. A smaller y is higher on the
  // stage, so the lighter side has the smaller value.
  auto panY = [&](std::size_t i) { return byX(p.pictures({imgs.can[2]}))[i].box.center().y; };
  for (int placed = 0; placed < 3 && !p.solved(); ++placed) {
    // Every round starts again from 5, so the tray must still offer a weight already used. For an
    // object of 8, the 5 stays; then 5 and 4 tip the beam and are lifted off, and 3 balances it.
    for (int kl = 5; kl >= 1 && !p.solved(); --kl) {
      const auto tray = textAt(label(kl), true);
      ASSERT_TRUE(tray) << "the tray holds " << label(kl);
      const auto pan = byX(p.pictures({imgs.can[2]}))[mine].box.center();
      p.dragAndWait(*tray, {pan.x, pan.y + 30});
      p.h.run(std::chrono::milliseconds(400));
      if (p.solved() || !p.pictures({imgs.can[4]}).empty()) break;
      if (panY(mine) < panY(1 - mine)) break;  // still lighter: keep it
      // If two equal weights lie on the pan, either may be lifted, since the same total remains.
      const auto lifted = textAt(label(kl), false);
      ASSERT_TRUE(lifted) << "the weight lies on the pan";
      p.dragAndWait(*lifted, {150, 120});
      p.h.run(std::chrono::milliseconds(400));
      ASSERT_FALSE(p.solved());
    }
  }
  waitSolved(p);
}

void fruitBaskets(Player& p) {
  const auto& imgs = p.h.app->imgs();
  const auto fruits = p.settledNumbers(60, 230, 5);
  ASSERT_EQ(fruits.size(), 5u);
  auto targets = p.settledNumbers(370, 475, 2);
  ASSERT_EQ(targets.size(), 2u);
  std::vector<engine::Leaf> baskets;  // shown a little see-through
  for (const auto& l : p.look())
    if (l.picture == imgs.basket && l.alpha > 0.5) baskets.push_back(l);
  baskets = byX(baskets);
  ASSERT_EQ(baskets.size(), 2u);
  // Each fruit in basket 0, basket 1 or neither (2), until both totals come right.
  std::vector<int> plan;
  // The code is read as five base-three digits, one per fruit, giving 3^5 = 243 plans. Code 5 puts
  // fruit 0 in neither basket, fruit 1 in basket 1 and the others in basket 0. The first plan that
  // fits ends the search.
  for (int code = 0; code < 243 && plan.empty(); ++code) {
    std::vector<int> where;
    int total[3] = {0, 0, 0};
    for (int i = 0, c = code; i < 5; ++i, c /= 3)
      where.push_back(c % 3), total[c % 3] += fruits[static_cast<std::size_t>(i)].value;
    if (total[0] == targets[0].value && total[1] == targets[1].value) plan = where;
  }
  ASSERT_FALSE(plan.empty()) << "the fruits can fill both baskets";
  // Where the child grips a fruit: its picture, right under its number.
  auto fruitAt = [&](const SeenNumber& n) {
    // Picks the fruit picture closest in x to the number, ignoring height.
    Point best{};
    double gap = 1e9;
    for (const auto& l : p.pictures(imgs.fruitcong))
      if (double d = std::abs(l.box.center().x - n.box.center().x); d < gap) gap = d, best = l.box.center();
    return best;
  };
  p.dragAndWait(fruitAt(fruits[0]), {460, 300});
  ASSERT_FALSE(p.solved()) << "a fruit let go outside the baskets goes home";
  p.h.run(std::chrono::milliseconds(300));
  // Fruits planned as 2 are left where they lie.
  for (std::size_t i = 0; i < 5; ++i)
    if (plan[i] < 2)
      p.dragAndWait(fruitAt(fruits[i]), baskets[static_cast<std::size_t>(plan[i])].box.center());
  waitSolved(p);
}

AddPlayRows rows({
    {"scripts.play_13", signedSlots},
    {"scripts.play_14", compareDrag},
    {"scripts.play_16", shellGame},
    {"scripts.play_18", ruler},
    {"scripts.play_19", balance},
    {"scripts.play_20", balance},
    {"scripts.play_21", fruitBaskets},
});

}  // namespace
}  // namespace testing_support
