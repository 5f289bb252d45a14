// Players of the thirty-second quizzes: tile sums, result cards and true or false. Each answers a
// few questions right after a wrong try and waits for the count; a second set of cases lets the
// clock run out with no right answer and checks that the page moves on without praise.

#include <gtest/gtest.h>

#include <optional>

#include "app/quiz_eyes.hpp"
#include "sources/imgs.hpp"

using namespace std::chrono_literals;

namespace testing_support {
namespace {

// The result: the count said, then its caption's voice, then the page is solved. The caption stands
// under the count's middle: just below it, or with its centre lower by `centreBelow` than the
// count's lower edge.
void awaitCount(Player& p, int count, int channel, std::optional<double> centreBelow = {}) {
  for (int i = 0; i < 1000 && !p.solved(); ++i) p.h.run(50ms);
  engine::Box number, caption;
  for (const auto& l : p.look())  // the count's digits; the tiles of the board have shrunk away
    if (digitOf(l.picture) && l.alpha > 0.99 && l.box.height() > 20) number.join(l.box);
  for (const auto& l : p.pictures(p.h.app->imgs().alph1)) caption.join(l.box);
  ASSERT_FALSE(number.empty || caption.empty) << "the count and its caption are shown";
  EXPECT_GT(caption.top, number.bottom);
  if (centreBelow)
    EXPECT_NEAR(caption.center().y, number.bottom + *centreBelow, 2);
  else
    EXPECT_LT(caption.top - number.bottom, 70) << "the caption sits close under the count";
  EXPECT_NEAR(caption.center().x, number.center().x, 20);
  p.listen();
  EXPECT_TRUE(heard(p, std::to_string(count), channel)) << "the count is said";
  EXPECT_TRUE(heard(p, count == 1 ? "_correct1" : "_correct2", channel));
}

// --- Tile sums -----------------------------------------------------------------------------------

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
  // The caption stands in the board at the y that the count's lower edge has on the stage; the board
  // stands 135 down.
  awaitCount(p, 2, 1, 135);
}

// --- Result cards ---------------------------------------------------------------------------------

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
  ASSERT_TRUE(h.openUntilUnlocked(scene));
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
