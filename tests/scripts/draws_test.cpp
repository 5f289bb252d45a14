// The two draws the pages share: the wrong answers of a choice page, and a bag's round of values.

#include <gtest/gtest.h>

#include <set>

#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"

using namespace mirevo;

TEST(DrawDistinct, TwoWrongValuesOtherThanTheRightOneAndEachOther) {
  // Many seeds, because a single lucky draw could miss the 4 or a repeat by chance.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random random(seed);
    const auto wrong = drawDistinct(random, upTo(10), 4);
    ASSERT_EQ(wrong.size(), 2u);
    EXPECT_NE(wrong[0], wrong[1]);
    for (int w : wrong) {
      EXPECT_NE(w, 4);
      EXPECT_GE(w, 1);
      EXPECT_LE(w, 10);
    }
  }
  engine::Random random(1);
  // Without the right answer 3, only 5 is left, so the result is one value long and nothing is
  // repeated to fill it.
  EXPECT_EQ(drawDistinct(random, {3, 5}, 3), std::vector<int>{5}) << "a short pool gives what it has";
}

TEST(DrawFromBag, EachValueOnceARoundThenANewRound) {
  Global global;
  engine::Random random(9);
  std::set<int> round;
  // Five draws fill a set of five only if no value comes twice; the order stays free.
  for (int i = 0; i < 5; ++i) round.insert(drawFromBag(global, random, "lv8", upTo(5)));
  EXPECT_EQ(round, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(global.bags.contains("lv8")) << "an emptied bag is cleared";
  drawFromBag(global, random, "lv8", upTo(5));
  // The draw that refills the bag also takes from it: 5 - 1 = 4.
  EXPECT_EQ(global.bags.at("lv8").size(), 4u) << "and filled again on the next draw";
}
