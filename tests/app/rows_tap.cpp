// Players of the pages where the child taps what is named or what comes next: name and tap, the
// ordinal pages and the ordered taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/playthrough.hpp"
#include "help/gfunc.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

// A child looks once the item just found has shrunk away.
constexpr auto kSettle = 400ms;

// What a child can make out: fully shown and not shrunk to a speck.
bool seen(const engine::Leaf& l) {
  return l.alpha > 0.99 && l.box.height() > 10 && l.box.width() > 10;
}
bool inside(engine::Point p, const engine::Box& b) {
  return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom;
}

// Waits (at most a few seconds) until the predicate holds.
template <class F>
bool waitFor(Player& p, F ready) {
  for (int i = 0; i < 100; ++i) {
    if (ready()) return true;
    p.h.run(50ms);
  }
  return ready();
}

std::vector<SeenNumber> tiles(Player& p, double top, double bottom) {
  std::vector<SeenNumber> out;
  for (const auto& n : p.numbers(top, bottom))
    if (n.box.height() > 20) out.push_back(n);
  return out;
}

// The bubble shows a number word; six numbers stand on tiles. A wrong tile once, then the right one
// each turn.
int askedNumber(Player& p);
void numberNamed(Player& p) {
  for (int turn = 0; turn < 6; ++turn) {
    p.h.run(kSettle);
    const int asked = askedNumber(p);
    ASSERT_NE(asked, 0) << "the bubble names a number";
    std::vector<SeenNumber> shown;
    ASSERT_TRUE(waitFor(p, [&] { return (shown = tiles(p, 100, 450)).size() == 6u - turn; }))
        << "the tiles not found yet stand on the grid";
    auto right =
        std::find_if(shown.begin(), shown.end(), [&](const SeenNumber& n) { return n.value == asked; });
    ASSERT_NE(right, shown.end()) << asked << " is on a tile";
    if (turn == 0) {
      const auto wrong = shown[right == shown.begin() ? 1 : 0].box.center();
      p.tapAndWait(wrong);
      ASSERT_FALSE(p.solved());
    }
    p.tapAndWait(right->box.center());
  }
}

// The number the bubble names, once it shows one.
int askedNumber(Player& p) {
  const auto& names = p.h.app->imgs().namenum;
  int asked = 0;
  waitFor(p, [&] {
    for (const auto& l : p.look())
      for (int n = 1; n <= 20; ++n)
        if (l.alpha > 0.99 && l.text == mirevo::gfunc::upperFirst(names[static_cast<std::size_t>(n)]))
          asked = n;
    return asked != 0;
  });
  return asked;
}

// The bubble shows a small copy of a shape or a picture; the same one stands on a tile.
void sampleNamed(Player& p) {
  const auto& imgs = p.h.app->imgs();
  for (int turn = 0; turn < 6; ++turn) {
    p.h.run(kSettle);
    std::vector<std::string> sample;
    engine::Box bubble;
    ASSERT_TRUE(waitFor(p, [&] {
      sample.clear();
      const auto leaves = p.look();
      for (const auto& l : leaves)
        if (l.picture == imgs.kthoai && l.alpha > 0.99) bubble = l.box;
      for (const auto& l : leaves)
        if (seen(l) && l.picture != imgs.kthoai && inside(l.box.center(), bubble))
          sample.push_back(l.picture);
      return !sample.empty();
    })) << "the bubble shows what to find";
    std::vector<engine::Point> right, wrong;
    for (const auto& l : p.look()) {
      if (!seen(l) || inside(l.box.center(), bubble) || l.box.center().y < 100) continue;
      if (std::find(sample.begin(), sample.end(), l.picture) != sample.end())
        right.push_back(l.box.center());
      else if (l.picture == imgs.xephinh[0])
        wrong.push_back(l.box.center());
    }
    ASSERT_FALSE(right.empty()) << "the asked item stands on a tile";
    if (turn == 0) {
      auto other = std::find_if(wrong.begin(), wrong.end(), [&](engine::Point w) {
        return std::hypot(w.x - right[0].x, w.y - right[0].y) > 50;
      });
      ASSERT_NE(other, wrong.end());
      p.tapAndWait(*other);
      ASSERT_FALSE(p.solved());
    }
    p.tapAndWait(right[0]);
  }
}

// The card at the top: tap it until the row of ten is labelled.
void ordinalRow(Player& p) {
  for (int n = 1; n <= 10; ++n) {
    engine::Box card;
    ASSERT_TRUE(waitFor(p,
                        [&] {
                          card = {};
                          // The card that listens: the one before it may still be leaving. The
                          // blind's strips, open beside the stage after a same-colour change, listen too.
                          for (const auto& l : p.look())
                            if (seen(l) && l.touch && l.box.left >= 0 && l.box.right <= 800 &&
                                l.box.center().y > 80 && l.box.center().y < 190)
                              card.join(l.box);
                          return !card.empty;
                        }))
        << "card " << n << " is shown";
    p.tapAndWait(card.center());
  }
}

// The row has scrolled so that the question mark stands third; the ordinal before it tells the gap.
void ordinalGap(Player& p) {
  const auto& imgs = p.h.app->imgs();
  EXPECT_EQ(tiles(p, 350, 470).size(), 3u) << "the answers are fully in once input unlocks";
  engine::Point mark{};
  for (const auto& l : p.look())
    if (l.picture == imgs.alph[32] && seen(l)) mark = l.box.center();
  EXPECT_NEAR(mark.x, 650, 5) << "the gap stands third";
  int before = 0;
  for (const auto& n : tiles(p, 0, 340))
    if (std::abs(n.box.center().x - (mark.x - 250)) < 40) before = n.value;
  ASSERT_GT(before, 0) << "the ordinal before the gap is read";
  p.answerNumber(before + 1, 350, 470);
}

// Three consecutive ordinals; tap each.
void ordinalCards(Player& p) {
  auto cards = tiles(p, 200, 360);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards[1].value == cards[0].value + 1 && cards[2].value == cards[1].value + 1);
  for (const auto& c : cards) p.tapAndWait(c.box.center());
  // Input is free again as the last number ends; the page is won a moment later.
  for (int i = 0; i < 100 && !p.solved(); ++i) p.h.run(50ms);
}

// Six numbers; the instruction says which way. One out of turn first.
void orderedTaps(Player& p) {
  bool up = false, down = false;
  for (const auto& s : p.heard) up |= s.name == "title_31-1", down |= s.name == "title_31-2";
  ASSERT_NE(up, down) << "the instruction says one direction";
  std::vector<SeenNumber> cards;
  ASSERT_TRUE(waitFor(p, [&] { return (cards = tiles(p, 100, 450)).size() == 6u; }));
  std::sort(cards.begin(), cards.end(), [&](const SeenNumber& a, const SeenNumber& b) {
    return up ? a.value < b.value : a.value > b.value;
  });
  EXPECT_LE(std::abs(cards.front().value - cards.back().value), 18) << "one window of 19 numbers";
  p.tapAndWait(cards[1].box.center());
  ASSERT_FALSE(p.solved());
  for (const auto& c : cards) p.tapAndWait(c.box.center());
  // Input is free again as the last number ends; the page is won a moment later.
  for (int i = 0; i < 100 && !p.solved(); ++i) p.h.run(50ms);
}

AddPlayRows rows({
    {"scripts.play23", ordinalRow},
    {"scripts.play25", ordinalGap},
    {"scripts.play28", numberNamed},
    {"scripts.play29", sampleNamed},
    {"scripts.play30", sampleNamed},
    {"scripts.play35", ordinalCards},
    {"scripts.play_31", orderedTaps},
});

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// A tile once found is out of the game: a tap where it stood is no answer, right or wrong.
TEST(NameAndTap, AFoundTileTakesNoFurtherTouch) {
  AppHarness h(7);
  ASSERT_TRUE(h.openUntilUnlocked("scripts.play28"));
  Player p{h, {}};
  const int asked = askedNumber(p);
  std::vector<SeenNumber> shown;
  ASSERT_TRUE(waitFor(p, [&] { return (shown = tiles(p, 100, 450)).size() == 6u; }));
  const auto found =
      std::find_if(shown.begin(), shown.end(), [&](const SeenNumber& n) { return n.value == asked; });
  ASSERT_NE(found, shown.end());
  p.tapAndWait(found->box.center());
  ASSERT_FALSE(h.app->global.isTouch) << "the next turn asks";
  h.run(kSettle);
  h.tap(found->box.center());
  EXPECT_FALSE(h.app->global.isTouch) << "nothing took the tap";
  h.run(2s);
  p.listen();
  for (const auto& s : p.heard) EXPECT_NE(s.channel, 9) << "no wrong-answer reaction";
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// After the sixth card input is free again as its number ends, and the page is won 200 ms later.
TEST(OrderedTaps, AfterTheLastCardInputIsFreeAsItsNumberEndsThenThePageIsWon) {
  AppHarness h(4);
  ASSERT_TRUE(h.openUntilUnlocked("scripts.play_31"));
  Player p{h, {}};
  bool up = false;
  for (const auto& l : p.look()) up |= l.picture == h.app->imgs().title.at("_31-1");
  std::vector<SeenNumber> cards;
  ASSERT_TRUE(waitFor(p, [&] { return (cards = tiles(p, 100, 450)).size() == 6u; }));
  std::sort(cards.begin(), cards.end(),
            [&](const auto& a, const auto& b) { return up ? a.value < b.value : a.value > b.value; });
  for (std::size_t i = 0; i + 1 < cards.size(); ++i) p.tapAndWait(cards[i].box.center());
  auto& g = h.app->global;
  h.tap(cards.back().box.center());  // its number lasts a second
  h.run(850ms);
  EXPECT_TRUE(g.isTouch) << "locked while the number is said";
  h.run(150ms);
  EXPECT_FALSE(g.isTouch) << "free as it ends";
  EXPECT_FALSE(g.win);
  h.run(200ms);
  EXPECT_TRUE(g.win);
}

// The pictures of the picture member come from a bag that lasts for the run: eight visits show 48
// different pictures, and the four left over are dropped so that the ninth visit starts afresh.
TEST(NameAndTap, EightPictureVisitsEmptyTheBag) {
  AppHarness h(3);
  const auto& imgs = h.app->imgs();
  std::set<std::string> voc;
  for (const auto& pair : imgs.voc) voc.insert(pair.begin(), pair.end());
  std::set<std::string> shown;
  for (int visit = 1; visit <= 8; ++visit) {
    h.openActivity("scripts.play29");  // another page between two visits
    ASSERT_TRUE(h.runUntilScene("scripts.play29", 5s));
    h.run(1s);  // the page before has been removed
    h.app->func().openAtOnce("scripts.play30");
    ASSERT_TRUE(h.runUntilScene("scripts.play30", 5s));
    h.run(1s);
    std::set<std::string> tiles;
    for (const auto& l : h.look())
      if (voc.count(l.picture) && l.box.center().y > 100) tiles.insert(l.picture);
    EXPECT_EQ(tiles.size(), 6u) << "six different pictures";
    shown.insert(tiles.begin(), tiles.end());
    const auto bag = h.app->global.bags.find("lv30");
    if (visit < 8) {
      ASSERT_NE(bag, h.app->global.bags.end());
      EXPECT_EQ(bag->second.size(), 52u - 6u * static_cast<unsigned>(visit));
    } else {
      EXPECT_EQ(bag, h.app->global.bags.end()) << "the four left over are dropped";
    }
  }
  EXPECT_EQ(shown.size(), 48u) << "no picture twice within a pass of the bag";
}

}  // namespace
}  // namespace testing_support
