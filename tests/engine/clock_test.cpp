#include "engine/clock.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(Clock, FiresInOrderOfDueTimeWhateverTheStepSize) {
  Clock clock;
  std::vector<int> order;
  clock.after(30ms, [&] { order.push_back(3); });
  clock.after(10ms, [&] { order.push_back(1); });
  clock.after(20ms, [&] { order.push_back(2); });
  clock.after(20ms, [&] { order.push_back(22); });  // equal due times keep their order
  clock.advance(1s);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 22, 3}));
}

TEST(Clock, ChainedWaitsDoNotDrift) {
  Clock clock;
  std::vector<Time> fired;
  std::function<void()> again = [&] {
    fired.push_back(clock.now());
    if (fired.size() < 5) clock.after(35ms, again);
  };
  clock.after(35ms, again);
  for (int i = 0; i < 20; ++i) clock.advance(17ms);  // frames that never line up with the waits
  ASSERT_EQ(fired.size(), 5u);
  EXPECT_EQ(fired.back(), Time{175ms});
}

TEST(Clock, CancelledAndOrphanedTimersStaySilent) {
  Clock clock;
  int calls = 0;
  auto t = clock.after(10ms, [&] { ++calls; });
  t->cancel();
  {
    Life owner;
    clock.after(
        10ms, [&] { ++calls; }, owner.watch());
  }  // the owner has gone
  auto self = clock.every(
      5ms, [&] { ++calls; }, 0);
  clock.advance(12ms);
  self->cancel();
  clock.advance(1s);
  EXPECT_EQ(calls, 2);  // the repeating timer fired at 5 and 10 ms, nothing else did
  t->cancel();          // cancelling twice does nothing
}

TEST(Clock, FrameTicksAreSixtyASecondOnAnyStep) {
  Clock clock;
  int ticks = 0;
  auto listener = clock.everyFrame([&] { ++ticks; });
  for (int i = 0; i < 144; ++i) clock.advance(Duration{1'000'000 / 144});
  EXPECT_NEAR(ticks, 60, 1);
  clock.advance(250ms);  // one long step still ticks through
  EXPECT_NEAR(ticks, 75, 1);
}
