// Players of the pages where the child finds pairs, joins or drags: pairs of cards, number words,
// connect the dots, and tiles dragged into order.

#include <gtest/gtest.h>

#include <map>

#include "app/playthrough.hpp"
#include "help/gfunc.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using engine::Point;

void waitFree(Player& p) {
  for (int i = 0; i < 400 && p.h.app->global.isTouch && !p.solved(); ++i) p.h.run(50ms);
}

std::size_t count(const std::vector<engine::Leaf>& leaves, engine::DisplayObject::Kind kind) {
  return static_cast<std::size_t>(
      std::count_if(leaves.begin(), leaves.end(), [&](const engine::Leaf& l) { return l.kind == kind; }));
}

// Pairs: the player waits until every card lies face down, then turns cards two at a time,
// remembering what each showed; a card's key is what is drawn on its face.
enum class Key { Text, Number, Picture, FirstLetter };

std::string faceOf(Player& p, const engine::Box& card, Key key) {
  const auto& imgs = p.h.app->imgs();
  // What belongs to the card: the leaves that answer to the same touch as its face.
  const auto leaves = p.look();
  const engine::DisplayObject* owner = nullptr;
  for (const auto& l : leaves)
    if (l.picture == imgs.xephinh[0] && l.box == card) owner = l.touch;
  std::vector<engine::Leaf> inside;
  for (const auto& l : leaves)
    if (owner && l.touch == owner && l.alpha > 0.5 && l.picture != imgs.xephinh[0] &&
        l.picture != imgs.xephinh[1])
      inside.push_back(l);
  for (const auto& l : inside) {
    if (key == Key::Text || key == Key::FirstLetter)
      if (!l.text.empty())
        return key == Key::Text ? l.text : std::string(1, static_cast<char>(std::tolower(l.text[0])));
    if (key == Key::Picture && !l.picture.empty()) return l.picture;
    if (key == Key::FirstLetter)
      for (std::size_t i = 0; i < imgs.alph1.size(); ++i)
        if (l.picture == imgs.alph1[i]) return imgs.namealph[i];
  }
  if (key == Key::Number)
    for (const auto& n : readNumbers(inside)) return std::to_string(n.value);
  return "";
}

void pairs(Player& p, std::size_t cards, Key key) {
  const auto& back = p.h.app->imgs().xephinh[1];
  std::vector<engine::Box> boxes;
  for (int i = 0; i < 200 && boxes.size() != cards; ++i) {
    boxes.clear();
    for (const auto& l : p.pictures({back})) boxes.push_back(l.box);
    p.h.run(50ms);
  }
  ASSERT_EQ(boxes.size(), cards) << "every card lies face down";
  p.h.run(1000ms);  // the last ones settle
  boxes.clear();
  for (const auto& l : p.pictures({back})) boxes.push_back(l.box);
  std::map<std::size_t, std::string> seen;
  std::vector<bool> found(cards, false);
  auto open = [&](std::size_t i) {
    p.h.tap(boxes[i].center());
    p.h.run(600ms);
    if (!seen.count(i)) seen[i] = faceOf(p, boxes[i], key);
    EXPECT_NE(seen[i], "") << "the turned card shows its face";
    waitFree(p);
  };
  auto pick = [&](std::size_t a, auto good) {
    for (std::size_t i = 0; i < cards; ++i)
      if (i != a && !found[i] && good(i)) return i;
    return cards;
  };
  bool wrongTried = false;
  while (!p.solved()) {
    const std::size_t a = pick(cards, [](std::size_t) { return true; });
    ASSERT_LT(a, cards) << "cards are left";
    open(a);
    std::size_t b = pick(a, [&](std::size_t i) { return wrongTried && seen.count(i) && seen[i] == seen[a]; });
    if (b == cards) b = pick(a, [&](std::size_t i) { return !seen.count(i); });
    if (b == cards) b = pick(a, [](std::size_t) { return true; });
    open(b);
    if (seen[b] == seen[a]) {
      found[a] = found[b] = true;
    } else {
      wrongTried = true;
      ASSERT_FALSE(p.solved()) << "two cards that differ solve nothing";
      p.h.run(1000ms);  // both turn back
    }
    if (std::all_of(found.begin(), found.end(), [](bool f) { return f; }))
      for (int i = 0; i < 60 && !p.solved(); ++i) p.h.run(50ms);
  }
}

// Number words: a number is dragged to a word; the line stays only on the right one.
void numberWords(Player& p) {
  std::vector<Point> circles, cards;
  for (const auto& n : p.numbers(100, 450))
    if (n.box.center().x < 300) circles.push_back(n.box.center());
  for (const auto& l : p.look())
    if (l.kind == engine::DisplayObject::Kind::Rect && l.alpha > 0.99 && l.box.center().x > 430 &&
        l.box.width() < 400)
      cards.push_back(l.box.center());
  ASSERT_EQ(circles.size(), 2u);
  ASSERT_EQ(cards.size(), 2u);
  auto joined = [&] { return count(p.look(), engine::DisplayObject::Kind::Line); };
  p.slide({circles[0], cards[0]});
  waitFree(p);
  std::size_t partner = 0;
  if (joined() == 0) {
    partner = 1;
    p.slide({circles[0], cards[1]});
    waitFree(p);
  }
  ASSERT_EQ(joined(), 1u) << "the number reached its word";
  p.slide({cards[1 - partner], circles[1]});  // from the word side, let go on the number
  waitFree(p);
  for (int i = 0; i < 100 && !p.solved(); ++i) p.h.run(50ms);
}

// Connect the dots: one stroke through the dots in number order, lifted once halfway.
void connectDots(Player& p) {
  auto dots = p.numbers(80, 470);
  ASSERT_GE(dots.size(), 4u);
  std::sort(dots.begin(), dots.end(),
            [](const SeenNumber& a, const SeenNumber& b) { return a.value < b.value; });
  std::vector<Point> first, second;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (i <= 2) first.push_back(dots[i].box.center());
    if (i >= 2) second.push_back(dots[i].box.center());
  }
  p.slide(first);
  ASSERT_FALSE(p.solved());
  p.slide(second);
  for (int i = 0; i < 100 && !p.solved(); ++i) p.h.run(50ms);
}

// Drag into order: the title says up or down; each tile goes to its slot, after one wrong drop.
void dragOrder(Player& p) {
  const auto& imgs = p.h.app->imgs();
  const bool down = !p.pictures({imgs.title.at("27-2")}).empty();
  std::vector<Point> slots;
  for (const auto& l : p.pictures({imgs.xephinh[1]}))
    if (l.box.center().y > 270) slots.push_back(l.box.center());
  std::sort(slots.begin(), slots.end(), [](Point a, Point b) { return a.x < b.x; });
  auto tiles = p.numbers(0, 270);
  ASSERT_EQ(tiles.size(), slots.size());
  std::sort(tiles.begin(), tiles.end(), [&](const SeenNumber& a, const SeenNumber& b) {
    return down ? a.value > b.value : a.value < b.value;
  });
  // Over at the tile's own height, then down onto the slot: the tile passes over no other slot.
  auto carry = [&](const SeenNumber& tile, Point slot) {
    const Point from = tile.box.center();
    p.slide({from, {slot.x, from.y}, slot});
    waitFree(p);
  };
  carry(tiles[0], slots[1]);
  ASSERT_FALSE(p.solved());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto now = p.numbers(0, 270);
    auto it =
        std::find_if(now.begin(), now.end(), [&](const SeenNumber& n) { return n.value == tiles[i].value; });
    ASSERT_NE(it, now.end()) << "tile " << tiles[i].value << " is back in its place";
    carry(*it, slots[i]);
  }
  for (int i = 0; i < 100 && !p.solved(); ++i) p.h.run(50ms);
  p.h.run(1100ms);  // the vehicle's page is won at the last drop and closes a second later
}

AddPlayRows rows({
    {"scripts.play10", numberWords},
    {"scripts.play11", connectDots},
    {"scripts.play12", [](Player& p) { pairs(p, 6, Key::Text); }},
    {"scripts.play13", [](Player& p) { pairs(p, 6, Key::Number); }},
    {"scripts.play27", dragOrder},
    {"scripts.play36", dragOrder},
    {"scripts.play_17", [](Player& p) { pairs(p, 8, Key::Picture); }},
    {"scripts.play_25", [](Player& p) { pairs(p, 8, Key::FirstLetter); }},
});

}  // namespace
}  // namespace testing_support
