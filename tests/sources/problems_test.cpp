// The problem generators over many draws: every term and result stays in range and adds up.

#include <gtest/gtest.h>

#include <set>

#include "sources/func.hpp"
#include "support/app_fixture.hpp"

using testing_support::AppFixture;

// The numbers are drawn at random, so the rules are checked over 500 rounds rather than against
// fixed answers.
TEST(Problems, EveryDrawAddsUpWithEveryNumberAtLeastOne) {
  AppFixture f;
  auto& func = f.app.func();
  for (int i = 0; i < 500; ++i) {
    const auto add = func.cong(2, 10);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->sh1 + add->sh2, add->kq);
    EXPECT_TRUE(add->kq >= 2 && add->kq <= 10 && add->sh1 >= 1 && add->sh2 >= 1);
    const auto take = func.tru(2, 10);
    EXPECT_EQ(take->sh1 - take->sh2, take->kq);
    EXPECT_TRUE(take->sh1 >= 2 && take->sh1 <= 10 && take->kq >= 1);
    const auto three = func.cong3so(3, 6);
    EXPECT_EQ(three->sh1 + three->sh2 + three->sh3, three->kq);
    EXPECT_TRUE(three->sh1 >= 1 && three->sh2 >= 1 && three->sh3 >= 1);
    const auto less = func.tru3so(3, 6);
    EXPECT_EQ(less->sh1 - less->sh2 - less->sh3, less->kq);
    EXPECT_TRUE(less->sh1 >= 3 && less->sh1 <= 6 && less->kq >= 1 && less->sh3 >= 1);
    const auto tens = func.congchuc(1, 9);
    // The first term is a whole ten and the sum is not, as in 30 + 4 = 34.
    EXPECT_NE(tens->kq % 10, 0);
    EXPECT_EQ(tens->sh1 % 10, 0);
    const auto run = func.daysocap1(4, 1, 10);
    // Four numbers in a row within 1 to 10 can start at 7 at the latest: 7, 8, 9, 10.
    EXPECT_LE(run.front(), 7);
    EXPECT_EQ(run.back(), run.front() + 3);
    const auto steps = func.dayso(1, 100);
    // The step is read from the first two terms and must also lead to the fourth. With a step of 5
    // the start can be 85 at most, since 85 + 15 = 100.
    const int step = steps[1] - steps[0];
    EXPECT_TRUE(step == 2 || step == 5);
    EXPECT_EQ(steps[3], steps[0] + 3 * step);
    EXPECT_LE(steps[3], 100);
  }
  // The narrowest bounds have one answer; reversed bounds have none.
  EXPECT_EQ(func.cong(2, 2)->sh1, 1);
  // The smallest number taken away is 1, so 2 - 1 = 1 is the one problem left.
  EXPECT_EQ(func.tru(2, 2)->kq, 1);
  EXPECT_EQ(func.cong3so(3, 3)->sh3, 1);
  EXPECT_FALSE(func.cong(10, 5));
  EXPECT_EQ(f.console().back(), "Error: min > max");
}

TEST(Problems, RannumDrawsEachValueOfItsRangeAsANumberPictureOfItsSize) {
  AppFixture f;
  std::set<int> seen;
  // With five values drawn evenly, the chance that 200 draws miss a given one is 0.8 to the power
  // 200, so the full set below can be expected on every run.
  for (int i = 0; i < 200; ++i) {
    const auto n = f.app.func().rannum(4, 8, 60);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->num >= 4 && n->num <= 8) << n->num;
    EXPECT_DOUBLE_EQ(n->xScale, 0.6 * f.app.global.dxSacle);
    EXPECT_DOUBLE_EQ(n->yScale, 0.6 * f.app.global.dySacle);
    seen.insert(n->num);
  }
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7, 8}));
}
