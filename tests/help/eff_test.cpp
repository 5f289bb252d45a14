// The effects and the mascot's reactions, on the whole app.

#include <gtest/gtest.h>

#include "help/eff.hpp"
#include "sources/mascot.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;
using mirevo::Attention;
using mirevo::Hide;
using mirevo::Show;

// The entrance has two stages: 0.001 to 0.7 in 300 ms, then back to 0.5 in another 100. ms() gives
// the first stage alone, while then() waits for both, so done is still false at 300 ms.
TEST(Eff, ZoomInGrowsPastTheRestScaleSettlesAndGivesItsFirstStage) {
  AppHarness h;
  auto img = h.engine.display.image(&h.engine.overlay(), "a.png", 400, 240);
  img->setScale(0.5);
  bool done = false;
  const auto effect = h.app->eff().show(img, Show::ZoomIn, {.time = 300});
  effect.then([&] { done = true; });
  EXPECT_DOUBLE_EQ(effect.ms(), 300);
  EXPECT_NEAR(img->xScale, 0.001, 1e-9);
  h.engine.advance(300ms);
  EXPECT_NEAR(img->xScale, 0.7, 1e-9);
  EXPECT_FALSE(done);
  h.engine.advance(100ms);
  EXPECT_NEAR(img->xScale, 0.5, 1e-9);
  EXPECT_TRUE(done);
}

TEST(Eff, APressBounceStopsAnEntranceWhoseCompletionThenNeverRuns) {
  AppHarness h;
  auto img = h.engine.display.image(&h.engine.overlay(), "a.png", 400, 240);
  // dxScale and dyScale give the rest scale, so the bounce starts from 0.6 and not from the 0.3
  // set next. In the test above they are left unset and the scale at the call serves instead.
  img->dxScale = 0.6, img->dyScale = 0.6;
  img->setScale(0.3);
  bool shown = false;
  h.app->eff().show(img, Show::ZoomIn, {.time = 300}).then([&] { shown = true; });
  h.engine.advance(150ms);
  h.app->eff().click(img, {.time = 50});
  EXPECT_NEAR(img->xScale, 0.6, 1e-9) << "the bounce starts at the rest scale";
  h.engine.advance(200ms);
  EXPECT_NEAR(img->xScale, 0.6, 1e-9);
  h.engine.advance(1s);
  EXPECT_FALSE(shown);
}

// ToRight first draws back from 100 to 90 during a third of its time, then runs out past the edge.
// Pop's first stage is half of its time, so 300 gives 150.
TEST(Eff, ExitsLeaveTheObjectUnlessRemoveIsAsked) {
  AppHarness h;
  auto kept = h.engine.display.image(&h.engine.overlay(), "a.png", 100, 240);
  auto gone = h.engine.display.image(&h.engine.overlay(), "b.png", 100, 240);
  const auto step = h.app->eff().hide(kept, Hide::ToRight, {.time = 300});
  h.app->eff().hide(gone, Hide::ZoomOut, {.time = 300, .remove = true});
  EXPECT_DOUBLE_EQ(step.ms(), 100);
  h.engine.advance(100ms);
  EXPECT_NEAR(kept->x, 90, 1e-9);
  h.engine.advance(1s);
  EXPECT_NEAR(kept->x, 900, 1e-9);  // 800 + its width
  EXPECT_FALSE(kept->removed());
  EXPECT_TRUE(gone->removed());
  EXPECT_DOUBLE_EQ(h.app->eff().animation(kept, Attention::Pop, {.time = 300}).ms(), 150);
}

TEST(Mascot, TheLastReactionWinsAndAnIdleCancelsAPendingOne) {
  AppHarness h;
  // The mascot is built on the current scene, which is dereferenced below, so a scene must be up
  // first.
  h.runUntilScene("scripts.menu");
  auto mascot = mirevo::vobli1(*h.app, *h.engine.scenes.current());
  h.engine.overlay().insert(mascot);
  int first = 0, second = 0;
  // takePlayed empties the record, so sounds from before this point are not counted. The loop
  // below drains it again for the second count.
  h.engine.audio.takePlayed();
  mascot->flose({}, [&] { ++first; });
  h.run(200ms);
  mascot->flose({}, [&] { ++second; });
  h.run(5s);
  int tries = 0;
  for (const auto& p : h.engine.audio.takePlayed()) tries += p.name == "_try";
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  int late = 0;
  mascot->flose({}, [&] { ++late; });
  // The pending reaction has not yet played its sound at 300 ms, so fnormal can still cancel both
  // the sound and the completion.
  h.run(300ms);
  mascot->fnormal();
  h.run(5s);
  tries = 0;
  for (const auto& p : h.engine.audio.takePlayed()) tries += p.name == "_try";
  EXPECT_EQ(tries, 0);
  EXPECT_EQ(late, 0);
}

TEST(Eff, APulseCountsItsCyclesAndAPressEndsAnEndlessOneForGood) {
  AppHarness h;
  auto img = h.engine.display.image(&h.engine.overlay(), "a.png", 400, 240);
  auto& eff = h.app->eff();
  // A loop of 2 means two repeats after the first pulse. One pulse is 100 ms down and 100 ms back,
  // so the third spans 400 to 600 ms; at 550 it is on its way back to 1.
  eff.effScale(img, {.time = 100, .scale = engine::Point{0.8, 0.8}, .loop = 2});
  h.engine.advance(100ms);
  EXPECT_NEAR(img->xScale, 0.8, 1e-9);
  h.engine.advance(450ms);
  EXPECT_LT(img->xScale, 0.8 + 0.2 * 0.6) << "the third pulse is under way";
  h.engine.advance(50ms);
  EXPECT_NEAR(img->xScale, 1, 1e-9);
  h.engine.advance(150ms);
  EXPECT_NEAR(img->xScale, 1, 1e-9) << "three pulses, then it rests";

  // Without a loop count the pulse has no end. At 2050 ms ten pulses are over and the eleventh is
  // half way down.
  eff.effScale(img, {.time = 100, .scale = engine::Point{0.8, 0.8}});
  h.engine.advance(2050ms);
  EXPECT_LT(img->xScale, 0.95) << "an endless pulse goes on";
  eff.click(img, {.time = 50});
  h.engine.advance(150ms);
  EXPECT_NEAR(img->xScale, 1, 1e-9);
  h.engine.advance(1s);
  EXPECT_NEAR(img->xScale, 1, 1e-9) << "the press ended the pulse";
}
