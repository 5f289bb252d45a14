/*
 * Checks when the audio reports that a sound has ended and which channel a sound gets, using fake
 * sounds and a clock moved on by run. The end of a sound is tied to its length, not to whether it
 * is still heard.
 */
#include <gtest/gtest.h>

#include "support/fakes.hpp"

using namespace engine;
using testing_support::EngineFixture;

TEST(Sound, CompletionComesOnceWhenDueEvenIfStoppedReplacedOrMissing) {
  EngineFixture f;
  auto& audio = f.engine.audio;
  std::vector<std::pair<std::string, Time>> done;
  auto note = [&](const std::string& what) { return [&, what] { done.emplace_back(what, f.engine.now()); }; };
  audio.play(audio.load("a.mp3"), {.channel = 1}, note("stopped"));
  audio.play(audio.load("b.mp3"), {.channel = 2}, note("replaced"));
  audio.play(audio.load("c.mp3"), {.channel = 2}, note("replacer"));
  audio.play(audio.load("missing.mp3"), {.channel = 3}, note("missing"));
  f.run(200ms);
  // Stopped at 200 ms, the sound still reports its end at 1 s.
  audio.stop(1);
  f.run(5s);
  ASSERT_EQ(done.size(), 4u);
  // Started last but reported first, at time zero, as there is nothing to wait for.
  EXPECT_EQ(done[0], (std::pair<std::string, Time>{"missing", Time{}}));
  EXPECT_EQ(done[1].second, Time{1s});
  EXPECT_EQ(done[3].second, Time{1s});
  EXPECT_EQ(audio.takeMissing(), (std::vector<std::string>{"missing.mp3"}));
}

TEST(Sound, CompletionNeverComesAfterItsOwnerHasGone) {
  EngineFixture f;
  int calls = 0;
  {
    Life page;
    f.engine.audio.play(
        f.engine.audio.load("a.mp3"), {.channel = 1}, [&] { ++calls; }, page.watch());
  }
  f.run(5s);
  EXPECT_EQ(calls, 0);
}

// The tune has a channel of its own, so it takes none from the free ones. Both short sounds end at
// 1 s, which makes 16 the lowest free channel again at 1.5 s.
TEST(Sound, FreeChannelsFromSixteenAndEndlessLoopRunsOn) {
  EngineFixture f;
  auto& audio = f.engine.audio;
  auto tune = audio.load("tune.mp3");
  EXPECT_EQ(audio.play(audio.load("a.mp3")), 16);
  EXPECT_EQ(audio.play(audio.load("b.mp3")), 17);
  audio.play(tune, {.channel = 6, .loops = -1});
  audio.play(tune, {.channel = 6, .loops = -1});  // asked for again: not restarted
  EXPECT_EQ(f.sounds.plays.size(), 3u);
  f.run(1500ms);
  EXPECT_EQ(audio.play(audio.load("c.mp3")), 16);  // 16 and 17 are free again
}
