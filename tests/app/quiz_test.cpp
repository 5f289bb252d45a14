// The thirty-second quizzes at the moments a play-through does not reach: the clock's last second,
// a voice that outlasts time-up, a second finger, a tile tapped as it is replaced.

#include <gtest/gtest.h>

#include "app/quiz_eyes.hpp"
#include "sources/imgs.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// A quiz page open with its questions started; `start` is when they did.
struct Quiz {
  explicit Quiz(std::uint64_t seed = 5) : h(seed) {}
  AppHarness h;
  Player p{h, {}};
  engine::Time start{};

  void open(const std::string& scene) {
    ASSERT_TRUE(h.openUntilUnlocked(scene));
    p.listen();
    for (const auto& s : p.heard)
      if (s.name == "_go") start = s.time + 1000ms;
    ASSERT_GT(start.count(), 0) << "Go was said";
  }
  void runTo(engine::Duration sinceStart) {
    if (start + sinceStart > h.engine.now()) h.run(start + sinceStart - h.engine.now());
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : h.look())
      if (!l.text.empty()) out.push_back(l.text);
    return out;
  }
  std::vector<std::string> saidOn(int channel) {
    p.listen();
    std::vector<std::string> out;
    for (const auto& s : p.heard)
      if (s.channel == channel) out.push_back(s.name);
    return out;
  }
};

bool shows(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(Quiz, TheBoxCountsThirtySecondsDownAndVanishesASecondLater) {
  Quiz q;
  q.open("scripts.play_22");
  EXPECT_TRUE(shows(q.texts(), "0:30"));
  q.runTo(1010ms);
  EXPECT_TRUE(shows(q.texts(), "0:29"));
  q.runTo(30010ms);
  EXPECT_TRUE(shows(q.texts(), "0:00"));
  EXPECT_FALSE(q.p.numbersIn(kBubble).empty()) << "the target still stands";
  q.runTo(31010ms);
  EXPECT_TRUE(q.texts().empty()) << "box gone at time-up";
  EXPECT_TRUE(q.p.numbersIn(kBubble).empty()) << "and the target with it";
  EXPECT_TRUE(q.h.app->global.isTouch);
}

TEST(Quiz, ARightCardTappedInTimeCountsThoughItsVoiceOutlastsTheResultDelay) {
  Quiz q;
  for (int n = 1; n <= 10; ++n) q.h.sounds.lengths["audio/common/" + std::to_string(n) + ".mp3"] = 3s;
  q.open("scripts.play_29");
  q.runTo(30s);
  const int target = readCardTarget(q.p);
  auto cards = readCards(q.p);
  ASSERT_EQ(cards.size(), 2u);
  q.runTo(30600ms);  // the voice ends 2.1 s after time-up; the result was due 0.5 s after it
  q.h.tap(cards[0].result == target ? cards[0].at : cards[1].at);
  for (int i = 0; i < 400 && !q.h.app->global.win; ++i) q.h.run(50ms);
  EXPECT_TRUE(q.h.app->global.win);
  const auto said = q.saidOn(15);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0], "1");
  EXPECT_EQ(said[1], "_correct1");
}

TEST(Quiz, ACardTappedOnItsWayInIsNotStranded) {
  Quiz q;
  q.open("scripts.play_22");
  q.runTo(250ms);  // the first card is sliding in from the left
  const engine::Leaf* face = nullptr;
  std::vector<engine::Leaf> leaves = q.h.look();
  for (const auto& l : leaves)
    if (l.kind == engine::DisplayObject::Kind::Rect && l.alpha > 0.99 &&
        std::abs(l.box.center().y - 200) < 5 && std::abs(l.box.width() - 350) < 5)
      face = &l;
  ASSERT_NE(face, nullptr);
  ASSERT_LT(face->box.center().x, 400) << "still on its way";
  q.h.tap(face->box.center());
  q.h.run(1s);
  auto cards = readCards(q.p);
  ASSERT_EQ(cards.size(), 2u);
  for (const auto& n : q.p.numbersIn(engine::Box::of(kBubbleRight, 150, 800, 250)))
    EXPECT_NEAR(std::abs(n.box.center().x - 460), 60, 40) << "the card's terms stand round its place";
  EXPECT_FALSE(q.h.app->global.isTouch) << "the tap was not taken";
}

TEST(Quiz, ASecondFingerOnALetGoTileTakesNothingMoreFromTheSum) {
  Quiz q;
  q.open("scripts.play_12");
  const int target = readTarget(q.p);
  auto tiles = readTiles(q.p);
  ASSERT_EQ(tiles.size(), 16u);
  ASSERT_GE(target, 4) << "every tile (1 to 3) lies below every target";
  const std::size_t a = 0, b = 1;
  q.p.tapAndWait(tiles[a].at);  // chosen, below the target
  ASSERT_FALSE(q.h.app->global.isTouch);

  q.h.engine.touch.down(0, tiles[a].at);  // let go again...
  q.h.engine.touch.down(1, tiles[a].at);  // ...and a second finger on it
  q.h.run(50ms);
  q.h.engine.touch.up(1, tiles[a].at);
  q.h.engine.touch.up(0, tiles[a].at);
  q.h.run(50ms);
  q.p.tapAndWait(tiles[b].at);
  const auto said = q.saidOn(2);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), std::to_string(tiles[b].value)) << "the sum is the one tile chosen now";
}

TEST(Quiz, AReplacedTileTakesNoTapWhileItShrinks) {
  Quiz q;
  q.open("scripts.play_12");
  const int target = readTarget(q.p);
  auto tiles = readTiles(q.p);
  std::vector<std::size_t> chosen;
  ASSERT_TRUE(pickSum(tiles, target, chosen));
  const std::size_t last = chosen.back();
  chosen.pop_back();
  tapAll(q.p, tiles, chosen);
  const std::size_t before = q.saidOn(2).size();
  const engine::Point beside{tiles[last].at.x + 10, tiles[last].at.y + 10};
  q.h.tap(beside);  // reaches the target: the tile is replaced
  q.h.tap(beside);  // the old one is still shrinking there
  q.h.run(2s);
  EXPECT_EQ(q.saidOn(2).size(), before + 1) << "only the sum that reached the target was said";
}

// A wrong press just before time-up: neither the end of the mascot's reaction (after true) nor the
// false button's 600 ms restore brings the dimmed statement back, before or over the result.
TEST(Quiz, AWrongPressJustBeforeTimeUpBringsNoStatementBack) {
  for (bool onTrue : {true, false}) {
    SCOPED_TRACE(onTrue ? "true pressed" : "false pressed");
    Quiz q;
    q.open("scripts.play_32");
    const auto& imgs = q.h.app->imgs();
    while (statementHolds(q.p) == onTrue) q.p.tapAndWait(button(q.p, onTrue));  // right, until it is wrong
    q.runTo(30900ms);
    q.h.tap(button(q.p, onTrue));
    q.runTo(31700ms);  // past time-up and the false button's restore, before the result
    for (const auto& l : q.h.look()) {
      if (l.picture == imgs.bang) {
        EXPECT_LT(l.alpha, 0.5) << "the statement stays dimmed";
      }
    }
    q.runTo(34s);
    EXPECT_TRUE(q.p.pictures({imgs.bang}).empty()) << "no statement over the result";
    for (const auto& b : q.p.pictures({imgs.btntrue[0]})) EXPECT_LE(b.box.right, 0) << "the true button left";
  }
}

// Two fingers on the right card, every frame from the moment the cards begin to come in: one
// judgement and one count. A twin page of the same seed tells where the right card will stand.
TEST(Quiz, TwoFingersOnTheRightCardAsItComesInCountOnce) {
  engine::Point right;
  {
    Quiz twin;
    twin.open("scripts.play_22");
    const int target = readCardTarget(twin.p);
    const auto cards = readCards(twin.p);
    ASSERT_EQ(cards.size(), 2u);
    right = cards[0].result == target ? cards[0].at : cards[1].at;
  }
  Quiz q;
  q.open("scripts.play_22");
  for (int frame = 0; frame < 40; ++frame) {
    q.h.engine.touch.down(0, right);
    q.h.engine.touch.down(1, right);
    q.h.run(16ms);
    q.h.engine.touch.up(0, right);
    q.h.engine.touch.up(1, right);
  }
  q.runTo(40s);
  const auto said = q.saidOn(15);
  ASSERT_FALSE(said.empty()) << "the result was said";
  EXPECT_EQ(said[0], "1");
}

}  // namespace
