// The two clock pages that draw their hour from one bag: twelve visits between them show twelve
// different hours, and the thirteenth starts a new round.

#include <gtest/gtest.h>

#include <set>

#include "sources/func.hpp"
#include "state/app.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

TEST(HourBag, TheClockPagesShareOneRoundOfTwelveHours) {
  AppHarness h(5);
  ASSERT_TRUE(h.runUntilScene("scripts.menu"));
  auto& bags = h.app->global.bags;
  auto left = [&] {
    const auto it = bags.find("lv24");
    return it == bags.end() ? std::set<int>{} : std::set<int>(it->second.begin(), it->second.end());
  };
  for (int i = 1; i <= 12; ++i) {
    const std::string scene = i % 2 ? "scripts.play24" : "scripts.play37";
    h.app->func().openAtOnce(scene);
    ASSERT_TRUE(h.runUntilScene(scene, 5s));
    EXPECT_EQ(left().size(), static_cast<std::size_t>(12 - i))
        << "each visit takes one more hour out, on visit " << i;
  }
  EXPECT_EQ(bags.count("lv24"), 0u) << "the emptied bag is gone";
  h.app->func().openAtOnce("scripts.play24");
  ASSERT_TRUE(h.runUntilScene("scripts.play24", 5s));
  EXPECT_EQ(left().size(), 11u) << "a new round of twelve";
}
