// Faults of the pairs, dot board, number-word and drag-into-order pages that a play-through does not
// meet: a second finger, a tap as early as input allows, a partner already joined, the picture cycle;
// and what the dot board writes to the console, and when the vehicle's page is won.

#include <gtest/gtest.h>

#include <set>

#include "sources/connect_dots.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;
using engine::Point;

namespace {

struct Page : testing::Test {
  AppHarness h{7};
  void open(const std::string& scene, bool silent = false) {
    h.sounds.allMissing = silent;
    ASSERT_TRUE(h.openUntilUnlocked(scene));
  }
  // Slides finger f from a to b in small steps.
  void slide(int f, Point a, Point b) {
    for (int s = 1; s <= 20; ++s) {
      h.engine.touch.move(f, {a.x + (b.x - a.x) * s / 20, a.y + (b.y - a.y) * s / 20});
      h.run(16ms);
    }
  }
  std::size_t lines() const {
    std::size_t n = 0;
    for (const auto& l : h.look()) n += l.kind == engine::DisplayObject::Kind::Line;
    return n;
  }
  std::vector<SeenNumber> numbers(double top, double bottom) const {
    std::vector<SeenNumber> out;
    for (const auto& n : readNumbers(h.look()))
      if (n.alpha > 0.99 && n.box.center().y >= top && n.box.center().y <= bottom) out.push_back(n);
    return out;
  }
};

TEST_F(Page, ASecondFingerOnTheDotBoardDrawsNothing) {
  open("scripts.play11");
  auto dots = numbers(80, 470);
  std::sort(dots.begin(), dots.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
  const Point first = dots[0].box.center(), second = dots[1].box.center();
  h.engine.touch.down(0, first);
  h.engine.touch.down(1, first);  // a second finger on the same dot
  slide(1, first, second);
  h.engine.touch.up(1, second);
  h.engine.touch.up(0, first);
  EXPECT_EQ(lines(), 1u) << "only the closing line stands: the second finger joined nothing";
  h.engine.touch.down(0, first);
  slide(0, first, second);
  h.engine.touch.up(0, second);
  EXPECT_EQ(lines(), 2u) << "the first finger still can";
}

TEST_F(Page, TheDotBoardWritesItsCaptionToTheConsoleAsItIsBuilt) {
  h.engine.log.keepLines(true);
  open("scripts.play11");
  const auto& lines = h.engine.log.lines();
  const auto page = std::find(lines.begin(), lines.end(), "scripts.play11: a new page");
  ASSERT_NE(page, lines.end());
  ASSERT_NE(page + 1, lines.end());
  EXPECT_EQ(page[1], "noi cac diem so");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "noi cac diem so"), 1);
}

// A finger rests on the dot it has reached, now the current one: another finger there, or on the dot
// after it, joins nothing.
TEST_F(Page, TwoFingersNeverHoldTwoDots) {
  open("scripts.play11");
  auto dots = numbers(80, 470);
  std::sort(dots.begin(), dots.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
  ASSERT_GE(dots.size(), 4u);
  auto at = [&](std::size_t i) { return dots[i].box.center(); };
  const std::size_t closing = lines();
  h.engine.touch.down(0, at(0));
  slide(0, at(0), at(1));
  ASSERT_EQ(lines(), closing + 2) << "one line fixed, and the band under finger 0";
  for (int f : {1, 2}) {
    h.engine.touch.down(f, at(static_cast<std::size_t>(f)));
    slide(f, at(static_cast<std::size_t>(f)), at(static_cast<std::size_t>(f) + 1));
    h.engine.touch.up(f, at(static_cast<std::size_t>(f) + 1));
  }
  EXPECT_EQ(lines(), closing + 2) << "no other finger drew while finger 0 holds its dot";
  slide(0, at(1), at(2));
  h.engine.touch.up(0, at(2));
  h.run(16ms);
  EXPECT_EQ(lines(), closing + 2) << "finger 0 drew on: two lines fixed, its band gone";
}

TEST_F(Page, SevenBoardsShowSixPicturesThenANewCycle) {
  open("scripts.play11");
  auto& page = *h.engine.scenes.current();
  mirevo::ControlPanel panel;
  std::vector<std::string> shown;
  for (int i = 0; i < 12; ++i) {
    auto board = mirevo::connectdot(*h.app, page, panel, {}, [] {});
    shown.push_back(board->hinh->path);
    const int f = board->arrnum.front().disc->num, n = board->tong;
    EXPECT_EQ(board->arrnum.back().disc->num, f + n - 1);
    EXPECT_GE(f, 10);
    EXPECT_LE(f + n - 1, (f / 10) * 10 + 10) << "the numbers lie within one decade and its next ten";
  }
  // The page's own board began the first cycle; the next boards finish it and run a whole one.
  std::set<std::string> cycle(shown.begin() + 5, shown.begin() + 11);
  EXPECT_EQ(cycle.size(), 6u);
}

TEST_F(Page, ACardOpenedBeforeTheBacksFadeInStaysOpen) {
  open("scripts.play12", /*silent=*/true);  // no instruction: input is free as the page opens
  const auto& imgs = h.app->imgs();
  std::vector<engine::Leaf> faces;
  for (const auto& l : h.look())
    if (l.picture == imgs.xephinh[0]) faces.push_back(l);
  ASSERT_EQ(faces.size(), 6u);
  h.tap(faces[0]);
  h.run(3s);
  int backs = 0;
  for (const auto& l : h.look())
    if (l.picture == imgs.xephinh[1] && l.alpha > 0.5) {
      ++backs;
      EXPECT_NE(l.box, faces[0].box) << "the open card is not covered";
    }
  EXPECT_EQ(backs, 5);
}

TEST_F(Page, ASecondFingerCannotDragAnotherTile) {
  open("scripts.play27");
  h.run(500ms);  // every tile has settled in its place
  auto tiles = numbers(0, 270);
  ASSERT_EQ(tiles.size(), 6u);
  const Point a = tiles[0].box.center(), b = tiles[1].box.center();
  h.engine.touch.down(0, a);
  h.engine.touch.down(1, b);
  slide(1, b, {b.x, 400});
  h.engine.touch.up(1, {b.x, 400});
  bool stayed = false;
  for (const auto& n : numbers(0, 270)) stayed |= n.value == tiles[1].value && n.box == tiles[1].box;
  EXPECT_TRUE(stayed) << "the tile under the second finger did not move";
  h.engine.touch.up(0, a);
}

// The vehicle's page is won the moment its last tile drops in; the next page is drawn a second later.
TEST_F(Page, TheVehicleIsWonAtTheLastDropAndTheNextPageDrawnASecondLater) {
  open("scripts.play36");
  h.run(1s);  // the tiles have settled in their row
  const auto& imgs = h.app->imgs();
  bool down = false;
  std::vector<Point> slots;
  for (const auto& l : h.look()) {
    down |= l.picture == imgs.title.at("27-2");
    if (l.picture == imgs.xephinh[1] && l.box.center().y > 270) slots.push_back(l.box.center());
  }
  std::sort(slots.begin(), slots.end(), [](Point a, Point b) { return a.x < b.x; });
  auto tiles = numbers(0, 270);
  ASSERT_EQ(tiles.size(), 5u);
  ASSERT_EQ(slots.size(), 5u);
  std::sort(tiles.begin(), tiles.end(),
            [&](const auto& a, const auto& b) { return down ? a.value > b.value : a.value < b.value; });
  auto& g = h.app->global;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    ASSERT_FALSE(g.win);
    const Point from = tiles[i].box.center();
    h.engine.touch.down(0, from);
    slide(0, from, {slots[i].x, from.y});  // over at the tile's own height, then down onto its slot
    slide(0, {slots[i].x, from.y}, slots[i]);
    h.engine.touch.up(0, slots[i]);
  }
  EXPECT_TRUE(g.win) << "won at the last drop";
  EXPECT_EQ(g.slwwin, 0) << "the next page is not drawn yet";
  h.run(900ms);
  EXPECT_EQ(g.slwwin, 0);
  h.run(200ms);
  EXPECT_EQ(g.slwwin, 1) << "drawn a second after the drop";
}

TEST_F(Page, ANumberLetGoOverAJoinedWordHearsThatWordAndJoinsNothing) {
  open("scripts.play10");
  std::vector<SeenNumber> circles;
  for (const auto& n : numbers(100, 450))
    if (n.box.center().x < 300) circles.push_back(n);
  std::vector<Point> cards;
  for (const auto& l : h.look())
    if (l.kind == engine::DisplayObject::Kind::Rect && l.box.center().x > 430 && l.box.width() < 400)
      cards.push_back(l.box.center());
  ASSERT_EQ(circles.size(), 2u);
  ASSERT_EQ(cards.size(), 2u);
  // Join the first number to whichever card is its word.
  std::size_t word = 0;
  for (; word < 2 && lines() == 0; ++word) {
    h.engine.touch.down(0, circles[0].box.center());
    slide(0, circles[0].box.center(), cards[word]);
    h.engine.touch.up(0, cards[word]);
    h.run(3s);
  }
  ASSERT_EQ(lines(), 1u);
  const Point joinedCard = cards[word - 1];
  h.engine.audio.takePlayed();
  h.engine.touch.down(0, circles[1].box.center());
  slide(0, circles[1].box.center(), joinedCard);
  h.engine.touch.up(0, joinedCard);
  h.run(3s);
  bool said = false;
  for (const auto& p : h.engine.audio.takePlayed()) said |= p.name == std::to_string(circles[0].value);
  EXPECT_TRUE(said) << "the joined word says its number";
  EXPECT_EQ(lines(), 1u) << "and is not joined again";
  EXPECT_FALSE(h.app->global.isTouch) << "input is free again";
}

}  // namespace
