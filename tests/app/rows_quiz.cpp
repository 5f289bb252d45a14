// Players of the thirty-second quizzes: tile sums, result cards and true or false. Each answers a
// few questions right after a wrong try and waits for the count; a second set of cases lets the
// clock run out with no right answer and checks that the page moves on without praise.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"

using namespace std::chrono_literals;

namespace testing_support {
namespace {

constexpr double kBubbleRight = 260;  // the mascot's bubble lies left of this; the questions right of it

bool heard(const Player& p, const std::string& name, int channel = -1) {
  for (const auto& s : p.heard)
    if (s.name == name && (channel < 0 || s.channel == channel)) return true;
  return false;
}

const engine::Box kBubble = engine::Box::of(0, 150, kBubbleRight, 480);

// The result: the count said, then its caption's voice, then the page is solved.
void awaitCount(Player& p, int count, int channel) {
  for (int i = 0; i < 1000 && !p.solved(); ++i) p.h.run(50ms);
  p.listen();
  EXPECT_TRUE(heard(p, std::to_string(count), channel)) << "the count is said";
  EXPECT_TRUE(heard(p, count == 1 ? "_correct1" : "_correct2", channel));
}

// --- Tile sums -----------------------------------------------------------------------------------

struct Tile {
  engine::Point at;
  int value;
};

// Tiles, none of them in `not`, that add up to sum.
bool pickSum(const std::vector<Tile>& tiles, int sum, std::vector<std::size_t>& chosen,
             const std::vector<std::size_t>& not_ = {}, std::size_t from = 0) {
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

int readTarget(Player& p) {
  auto target = p.settledNumbersIn(kBubble, 1);
  EXPECT_EQ(target.size(), 1u) << "a target in the bubble";
  return target.empty() ? 0 : target[0].value;
}

void tapAll(Player& p, const std::vector<Tile>& tiles, const std::vector<std::size_t>& which) {
  for (auto i : which) p.tapAndWait(tiles[i].at);
}

// Goes over the target once: the last tile is taken back, the others stay chosen. Gives the sum left.
int goOver(Player& p, const std::vector<Tile>& tiles, int target, std::vector<std::size_t>& chosen) {
  for (int below : {target - 1, target - 2}) {
    chosen.clear();
    if (!pickSum(tiles, below, chosen)) continue;
    for (std::size_t over = 0; over < tiles.size(); ++over) {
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

void tileSums(Player& p) {
  // First target: over it once, then on to it. Second: straight to it.
  int target = readTarget(p);
  auto tiles = readTiles(p);
  ASSERT_EQ(tiles.size(), 16u);
  std::vector<std::size_t> chosen;
  const int below = goOver(p, tiles, target, chosen);
  ASSERT_GT(below, 0) << "some tiles go over " << target;
  std::vector<std::size_t> rest;
  ASSERT_TRUE(pickSum(tiles, target - below, rest, chosen));
  tapAll(p, tiles, rest);

  target = readTarget(p);
  tiles = readTiles(p);
  ASSERT_EQ(tiles.size(), 16u) << "the used tiles were replaced";
  chosen.clear();
  ASSERT_TRUE(pickSum(tiles, target, chosen));
  tapAll(p, tiles, chosen);
  awaitCount(p, 2, 1);
}

// --- Result cards ---------------------------------------------------------------------------------

struct SeenCard {
  engine::Point at;
  int result = 0;
  int a = 0, b = 0;
};

std::vector<SeenCard> readCards(Player& p) {
  const auto& imgs = p.h.app->imgs();
  std::vector<SeenCard> cards;
  for (double y : {200.0, 360.0}) {
    auto terms = p.settledNumbersIn(engine::Box::of(kBubbleRight, y - 50, 800, y + 50), 2);
    if (terms.size() != 2) continue;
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

// What the bubble asks for: a number, or a sum written as text.
int readCardTarget(Player& p) {
  for (int i = 0; i < 40; ++i) {
    for (const auto& l : p.look()) {
      int a = 0, b = 0;
      if (l.alpha > 0.99 && !l.text.empty() && std::sscanf(l.text.c_str(), "%d + %d", &a, &b) == 2)
        return a + b;
    }
    if (auto n = p.numbersIn(kBubble); n.size() == 1) return n[0].value;
    p.h.run(50ms);
  }
  ADD_FAILURE() << "nothing in the bubble";
  return 0;
}

void answerCards(Player& p, bool wrongFirst) {
  const int target = readCardTarget(p);
  auto cards = readCards(p);
  ASSERT_EQ(cards.size(), 2u);
  ASSERT_NE(cards[0].result, cards[1].result) << "the two cards differ";
  const SeenCard& right = cards[0].result == target ? cards[0] : cards[1];
  const SeenCard& wrong = cards[0].result == target ? cards[1] : cards[0];
  ASSERT_EQ(right.result, target);
  if (wrongFirst) p.tapAndWait(wrong.at);
  p.tapAndWait(right.at);
}

void resultCards(Player& p) {
  answerCards(p, true);
  answerCards(p, false);
  awaitCount(p, 2, 15);
}

// --- True or false ---------------------------------------------------------------------------------

// Reads a + b = c or a - b = c across the middle and tells whether it holds.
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

engine::Point button(Player& p, bool yes) {
  const auto& imgs = p.h.app->imgs();
  auto found = p.pictures({yes ? imgs.btntrue[0] : imgs.btnfalse[0]});
  EXPECT_EQ(found.size(), 1u);
  return found.empty() ? engine::Point{} : found[0].box.center();
}

void pressAnswer(Player& p, bool right) {
  const bool holds = statementHolds(p);
  p.tapAndWait(button(p, right ? holds : !holds));
}

void trueFalse(Player& p) {
  pressAnswer(p, false);
  for (int i = 0; i < 3; ++i) pressAnswer(p, true);
  awaitCount(p, 3, 15);
}

AddPlayRows rows({
    {"scripts.play_12", tileSums},
    {"scripts.play_22", resultCards},
    {"scripts.play_29", resultCards},
    {"scripts.play_32", trueFalse},
});

// --- Running out of time ----------------------------------------------------------------------------

// A wrong try that counts nothing.
void tilesOver(Player& p) {
  const int target = readTarget(p);
  auto tiles = readTiles(p);
  std::vector<std::size_t> chosen;
  EXPECT_GT(goOver(p, tiles, target, chosen), 0);
}
void wrongCard(Player& p) {
  const int target = readCardTarget(p);
  for (const auto& c : readCards(p))
    if (c.result != target) return p.tapAndWait(c.at);
}
void wrongPress(Player& p) {
  pressAnswer(p, false);
}

// Runs the quiz out after one wrong try: no praise, nothing solved, the next page opens.
void runOut(const std::string& scene, const std::function<void(Player&)>& wrongTry, bool silent = false) {
  AppHarness h(7);
  h.sounds.allMissing = silent;
  h.openActivity(scene);
  ASSERT_TRUE(h.runUntilScene(scene, 5s));
  ASSERT_TRUE(h.runUntilUnlocked(30s));
  Player p{h, {}};
  p.listen();
  wrongTry(p);
  for (int i = 0; i < 1000 && h.scene() == scene; ++i) h.run(50ms);
  p.listen();
  EXPECT_FALSE(h.app->global.win) << "nothing was solved";
  EXPECT_TRUE(heard(p, "_try", 1)) << "try again, on the instruction channel";
  EXPECT_FALSE(heard(p, "_bgwin1")) << "no jingle";
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(heard(p, "_dung" + std::to_string(i))) << "no praise";
  EXPECT_FALSE(heard(p, "_correct1"));
  EXPECT_FALSE(heard(p, "_correct2"));
  EXPECT_EQ(h.app->global.slwwin, 1) << "counted for the advert pacing";
  EXPECT_NE(h.scene(), scene);
  EXPECT_TRUE(h.scene().starts_with("scripts.play_")) << "the next page opened: " << h.scene();
}

TEST(QuizRunsOut, TileSums) {
  runOut("scripts.play_12", tilesOver);
}
TEST(QuizRunsOut, ResultCards) {
  runOut("scripts.play_22", wrongCard);
}
TEST(QuizRunsOut, SwappedSumCardsWithEverySoundMissing) {
  runOut("scripts.play_29", wrongCard, true);
}
TEST(QuizRunsOut, TrueFalse) {
  runOut("scripts.play_32", wrongPress);
}

}  // namespace
}  // namespace testing_support
