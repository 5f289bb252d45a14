// What a player of the quizzes reads off the stage, and a few moves it makes.

#include "app/quiz_eyes.hpp"

#include <gtest/gtest.h>

#include "sources/imgs.hpp"

using namespace std::chrono_literals;

namespace testing_support {

// A negative channel matches every channel. This searches only what `p.heard` has already
// gathered, so the caller must run `p.listen()` first.
bool heard(const Player& p, const std::string& name, int channel) {
  for (const auto& s : p.heard)
    if (s.name == name && (channel < 0 || s.channel == channel)) return true;
  return false;
}

// Depth-first search that backs out of dead ends: each call takes one tile and looks for the rest
// of the sum among later tiles, so no tile is used twice. It appends to `chosen` without clearing
// it, and on failure leaves it as it came. With values 3, 3, 2 and sum 5 it takes the first 3,
// skips the second as more than the 2 left, and ends with indices 0 and 2.
bool pickSum(const std::vector<Tile>& tiles, int sum, std::vector<std::size_t>& chosen,
             const std::vector<std::size_t>& not_, std::size_t from) {
  if (sum == 0) return true;
  for (std::size_t i = from; i < tiles.size(); ++i) {
    if (tiles[i].value > sum || std::find(not_.begin(), not_.end(), i) != not_.end()) continue;
    chosen.push_back(i);
    if (pickSum(tiles, sum - tiles[i].value, chosen, not_, i + 1)) return true;
    chosen.pop_back();
  }
  return false;
}

std::vector<Tile> readTiles(Player& p) {
  std::vector<Tile> tiles;
  for (const auto& n : p.settledNumbersIn(engine::Box::of(kBubbleRight, 90, 700, 450), 16))
    tiles.push_back({n.box.center(), n.value});
  return tiles;
}

// Without a number the expectation fails and 0 comes back, so the caller goes on with a target
// that `pickSum` meets with no tiles.
int readTarget(Player& p) {
  auto target = p.settledNumbersIn(kBubble, 1);
  EXPECT_EQ(target.size(), 1u) << "a target in the bubble";
  return target.empty() ? 0 : target[0].value;
}

void tapAll(Player& p, const std::vector<Tile>& tiles, const std::vector<std::size_t>& which) {
  for (auto i : which) p.tapAndWait(tiles[i].at);
}

// For target 7 it first tries tiles adding up to 6, and needs a separate set worth the missing 1
// before it taps anything. If neither 6 nor 5 works out, it gives 0 with `chosen` empty and no
// tile tapped.
int goOver(Player& p, const std::vector<Tile>& tiles, int target, std::vector<std::size_t>& chosen) {
  for (int below : {target - 1, target - 2}) {
    chosen.clear();
    if (!pickSum(tiles, below, chosen)) continue;
    // The rest of the sum must still be there among the tiles left.
    std::vector<std::size_t> rest;
    if (!pickSum(tiles, target - below, rest, chosen)) continue;
    for (std::size_t over = 0; over < tiles.size(); ++over) {
      // A tile equal to the gap would land on the target instead of passing it, so only a bigger,
      // unchosen one will do.
      if (tiles[over].value <= target - below ||
          std::find(chosen.begin(), chosen.end(), over) != chosen.end())
        continue;
      tapAll(p, tiles, chosen);
      p.tapAndWait(tiles[over].at);
      return below;
    }
  }
  chosen.clear();
  return 0;
}

// A row without exactly two settled terms is left out, so callers check the size before they
// index.
std::vector<SeenCard> readCards(Player& p) {
  const auto& imgs = p.h.app->imgs();
  std::vector<SeenCard> cards;
  for (double y : {200.0, 360.0}) {
    auto terms = p.settledNumbersIn(engine::Box::of(kBubbleRight, y - 50, 800, y + 50), 2);
    if (terms.size() != 2) continue;
    // Left to right matters for a difference: 5 - 2 must not be read as 2 - 5.
    std::sort(terms.begin(), terms.end(),
              [](const SeenNumber& l, const SeenNumber& r) { return l.box.left < r.box.left; });
    bool minus = false;
    for (const auto& l : p.look())
      if (l.picture == imgs.tru && std::abs(l.box.center().y - y) < 30) minus = true;
    const int a = terms[0].value, b = terms[1].value;
    cards.push_back({{460, y}, minus ? a - b : a + b, a, b});
  }
  return cards;
}

// A written sum such as "3 + 4" gives 7 at once. A plain number must show the same box and value
// in two looks running, 50 ms apart, with at most 40 looks.
int readCardTarget(Player& p) {
  std::optional<SeenNumber> last;
  for (int i = 0; i < 40; ++i) {
    for (const auto& l : p.look()) {
      int a = 0, b = 0;
      if (l.alpha > 0.99 && !l.text.empty() && std::sscanf(l.text.c_str(), "%d + %d", &a, &b) == 2)
        return a + b;
    }
    // The question may still be coming in when input unlocks: a card's number passes the bubble.
    auto n = p.numbersIn(kBubble);
    const bool still = n.size() == 1 && last && last->box == n[0].box && last->value == n[0].value;
    if (still) return n[0].value;
    // No number, or several, breaks the run, so the comparison starts afresh.
    last = n.size() == 1 ? std::optional<SeenNumber>(n[0]) : std::nullopt;
    p.h.run(50ms);
  }
  ADD_FAILURE() << "nothing in the bubble";
  return 0;
}

// Also false when three terms can't be read, after a failed expectation. The minus is looked for
// on the whole stage, not in one row as in `readCards`.
bool statementHolds(Player& p) {
  const auto& imgs = p.h.app->imgs();
  auto terms = p.settledNumbersIn(engine::Box::of(100, 170, 800, 250), 3);
  EXPECT_EQ(terms.size(), 3u);
  if (terms.size() != 3) return false;
  std::sort(terms.begin(), terms.end(),
            [](const SeenNumber& l, const SeenNumber& r) { return l.box.left < r.box.left; });
  const bool minus = !p.pictures({imgs.tru}).empty();
  return (minus ? terms[0].value - terms[1].value : terms[0].value + terms[1].value) == terms[2].value;
}

// Gives a default point when the button is not showing.
engine::Point button(Player& p, bool yes) {
  const auto& imgs = p.h.app->imgs();
  auto found = p.pictures({yes ? imgs.btntrue[0] : imgs.btnfalse[0]});
  EXPECT_EQ(found.size(), 1u);
  return found.empty() ? engine::Point{} : found[0].box.center();
}

}  // namespace testing_support
