/*
 * Plays movie clips on a stepped engine clock and compares the frame on show after every display
 * frame with a written-out sequence. The fixture puts a clip on the scenes layer, advances time
 * and reads the frame from the visibility of the clip's children, so a wrong picture is noticed
 * even when the clip's own counter is right. The tests go from plain runs to speeds, counted runs
 * with an end function, stepping, labels and dragging. Frame numbers start at 1 throughout.
 */
#include "help/movieclip.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "help/gfunc.hpp"
#include "support/fakes.hpp"

using namespace mirevo;
using namespace std::chrono_literals;

namespace {

struct ClipFixture : testing_support::EngineFixture {
  // The clip goes onto the scenes layer but is also returned as a shared reference, so a test can
  // still look at it after a run has taken it off its parent.
  MovieClipRef clip(int frames) {
    auto c = movieclip::newAnim(engine, gfunc::createPathImage("imgs/clip/f.png", frames));
    engine.scenesLayer().insert(c);
    return c;
  }
  // The frame on show now and after each of n display frames; exactly one picture is ever visible.
  std::vector<int> frames(MovieClip& c, int n) {
    // The state before any time passes comes first, so the result holds n + 1 entries.
    std::vector<int> seen{shown(c)};
    for (int i = 0; i < n; ++i) {
      // 16667 microseconds is about a sixtieth of a second, one display frame.
      play(16667us);
      seen.push_back(shown(c));
    }
    return seen;
  }
  // Child i is the picture of frame i + 1. With several pictures visible the last would be
  // returned, but the first expectation has failed by then; with none the result is 0.
  static int shown(const MovieClip& c) {
    int visible = 0, at = 0;
    for (std::size_t i = 0; i < c.numChildren(); ++i)
      if (c.child(i)->isVisible) ++visible, at = static_cast<int>(i) + 1;
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(at, c.currentFrame());
    return at;
  }
};

}  // namespace

TEST(MovieClip, FrameSequencesOfRuns) {
  struct Case {
    const char* name;
    int frames;
    std::function<void(MovieClip&)> start;
    std::vector<int> seen;
  };
  const std::vector<Case> cases = {
      {"play", 4, [](MovieClip& c) { c.play(); }, {1, 2, 3, 4, 1, 2}},
      {"start past the end",
       5,
       [](MovieClip& c) { c.play({.startFrame = 3, .endFrame = 2}); },
       {3, 4, 5, 1, 2, 3, 4}},  // wraps at the frame count, restarts past the end frame
      {"out-of-range range", 3, [](MovieClip& c) { c.play({.startFrame = 0, .endFrame = 9}); }, {1, 2, 3, 1}},
      {"reverse", 5, [](MovieClip& c) { c.reverse(); }, {5, 4, 3, 2, 1, 5, 4}},
      {"reverse range",
       5,
       [](MovieClip& c) { c.reverse({.startFrame = 2, .endFrame = 4}); },
       {2, 1, 5, 4, 2}},
      {"fast",
       5,
       [](MovieClip& c) {
         // The speed is set before the run and stays in force through play: it is the clip's own
         // setting, not one of the run's options.
         c.setSpeed(2);
         c.play({.endFrame = 3});
       },
       {1, 3, 5, 1, 3}},  // 5 + 2 leaps over 4 and wraps to 1 without counting a pass
      {"play at frame",
       6,
       [](MovieClip& c) {
         // The run from frame 4 goes on through the whole clip, 4, 5, 6, then 1, so frame 4 is
         // where it begins and not a bound it returns to.
         c.stopAtFrame(1);
         c.playAtFrame(4);
       },
       {4, 5, 6, 1, 2}},
      {"play at a bad frame",
       4,
       [](MovieClip& c) {
         // Moves to frame 2 first, to show that an out-of-range number does not jump: the run
         // simply goes on from the current frame, 2, 3, 4, 1.
         c.nextFrame();
         c.playAtFrame(9);
       },
       {2, 3, 4, 1}},
  };
  for (const auto& c : cases) {
    // A new engine and clip for each case, since a clip remembers its speed and last options.
    ClipFixture f;
    auto clip = f.clip(c.frames);
    c.start(*clip);
    // One less than the expected length, because the starting frame is already in the result.
    EXPECT_EQ(f.frames(*clip, static_cast<int>(c.seen.size()) - 1), c.seen) << c.name;
  }
}

TEST(MovieClip, SlowSpeedHoldsEachFrameTwoOrThreeDisplayFrames) {
  ClipFixture f;
  auto clip = f.clip(3);
  // At 0.4 frames per display frame a picture lasts 1 / 0.4 = 2.5 display frames on average, hence
  // runs of two and three.
  clip->setSpeed(0.4);
  clip->play();
  const auto seen = f.frames(*clip, 40);
  std::vector<std::pair<int, int>> runs;  // (frame, display frames)
  for (int frame : seen)
    if (!runs.empty() && runs.back().first == frame)
      ++runs.back().second;
    else
      runs.emplace_back(frame, 1);
  runs.pop_back();  // cut off by the end of the sample
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // With three frames the runs must go 1, 2, 3, 1 and so on; a skipped or repeated frame would
    // shift every later comparison.
    EXPECT_EQ(runs[i].first, static_cast<int>(i % 3) + 1);
    EXPECT_TRUE(runs[i].second == 2 || runs[i].second == 3) << i;
  }
}

TEST(MovieClip, ACountedRunRestsOnItsEndFrameThenEnds) {
  ClipFixture f;
  auto clip = f.clip(4);
  int calls = 0;
  // By the time the end function is called the clip has stopped, left its parent and taken the
  // alpha, so the function may rely on that final state.
  clip->play({.loop = 2, .remove = true, .alpha = 0.5}, [&] {
    ++calls;
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(clip->alpha, 0.5);
  });
  // Two passes of four frames make eight entries, the starting one included.
  EXPECT_EQ(f.frames(*clip, 7), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
  // One more display frame brings the end itself; the clip still shows frame 4 rather than
  // wrapping to 1.
  f.play(16667us);
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_EQ(calls, 1);
  f.play(1s);
  EXPECT_EQ(calls, 1);
}

TEST(MovieClip, PlayWithoutOptionsReusesTheLastOnesUntilAStep) {
  ClipFixture f;
  auto clip = f.clip(5);
  int calls = 0;
  clip->play({.startFrame = 2, .endFrame = 3, .loop = 1}, [&] { ++calls; });
  EXPECT_EQ(f.frames(*clip, 3), (std::vector<int>{2, 3, 3, 3}));
  clip->play();  // the same range and count again, counted afresh
  EXPECT_EQ(f.frames(*clip, 3), (std::vector<int>{2, 3, 3, 3}));
  EXPECT_EQ(calls, 2);

  clip->nextFrame();  // forgets them
  EXPECT_EQ(clip->currentFrame(), 4);
  clip->play();
  EXPECT_EQ(f.frames(*clip, 5), (std::vector<int>{1, 2, 3, 4, 5, 1}));
  // Stepping dropped the end function together with the range, so the count stays at 2 while the
  // new run covers all five frames.
  EXPECT_EQ(calls, 2);
}

TEST(MovieClip, StoppingAndSteppingByNumberOrLabel) {
  ClipFixture f;
  auto clip = f.clip(5);
  clip->play();
  f.frames(*clip, 2);
  clip->stop();  // on frame 3
  EXPECT_EQ(f.frames(*clip, 2), (std::vector<int>{3, 3, 3}));
  clip->play();  // frame 3 is hidden, the run starts at 1
  EXPECT_EQ(f.frames(*clip, 1), (std::vector<int>{1, 2}));

  // The second label names a frame beyond the clip's five, which makes it a label without a
  // target.
  clip->setLabels({{"two", 2}, {"nowhere", 9}});
  clip->stopAtFrame(std::string("two"));
  EXPECT_FALSE(clip->playing());
  EXPECT_EQ(f.frames(*clip, 1), (std::vector<int>{2, 2}));

  clip->play();
  clip->stopAtFrame(std::string("nowhere"));  // no frame carries it: nothing happens
  EXPECT_TRUE(clip->playing());
  clip->stopAtFrame(9);  // out of range: only stops
  EXPECT_FALSE(clip->playing());
  // The play above had already gone to frame 1, and no display frame has passed since.
  EXPECT_EQ(clip->currentFrame(), 1);

  // Stepping wraps at both ends: back from 1 to 5, then forward from 5 to 1.
  clip->previousFrame();
  EXPECT_EQ(clip->currentFrame(), 5);
  clip->nextFrame();
  EXPECT_EQ(f.frames(*clip, 0), (std::vector<int>{1}));
  EXPECT_EQ(clip->totalFrames(), 5);
}

TEST(MovieClip, PicturesStopAtTheFirstGapAndTakeTheSize) {
  testing_support::EngineFixture f;
  auto clip = movieclip::newAnim(f.engine, {"a.png", "b.png", "", "c.png"}, engine::Point{30, 40});
  // The list ends after b.png, so c.png makes no frame although it has a name.
  EXPECT_EQ(clip->totalFrames(), 2);
  const auto& first = static_cast<const engine::Image&>(*clip->child(0));
  EXPECT_EQ(first.width, 30);
  EXPECT_EQ(first.height, 40);
  EXPECT_FALSE(clip->playing());
}

TEST(MovieClip, DragFollowsItsFingerWithinBounds) {
  ClipFixture f;
  auto clip = f.clip(2);
  clip->moveTo({150, 50});
  std::vector<engine::Phase> heard;
  auto note = [&](const engine::TouchEvent& e) { heard.push_back(e.phase); };
  clip->setDrag({.drag = true,
                 .bounds = DragBounds{100, 50, 200, 0},
                 .onPress = note,
                 .onDrag = note,
                 .onRelease = note});
  // The press lands on the clip's own position, so the clip follows the finger without an offset.
  // The bounds are left, top, width and height: x may run from 100 to 300 while y is fixed at 50.
  f.engine.touch.down(0, {150, 50});
  f.engine.touch.move(0, {500, 90});  // far off the clip: it holds the finger
  EXPECT_EQ(clip->position(), (engine::Point{300, 50}));
  f.engine.touch.move(0, {20, 10});
  EXPECT_EQ(clip->position(), (engine::Point{100, 50}));
  f.engine.touch.move(0, {170, 200});
  EXPECT_EQ(clip->position(), (engine::Point{170, 50}));
  f.engine.touch.up(0, {170, 200});
  EXPECT_EQ(heard,
            (std::vector<engine::Phase>{engine::Phase::Began, engine::Phase::Moved, engine::Phase::Moved,
                                        engine::Phase::Moved, engine::Phase::Ended}));
  EXPECT_FALSE(f.engine.touch.hasFocus(clip.get(), 0));

  // A quarter turn: x follows the finger's y, y the finger's x backward; the bounds do not hold.
  clip->setDrag({.drag = true, .limitY = true, .transpose = true});
  f.engine.touch.down(0, {170, 50});
  // The finger has gone 80 down since the press, so x becomes 170 + 80 = 250; limitY holds y at
  // 50.
  f.engine.touch.move(0, {200, 130});
  EXPECT_EQ(clip->position(), (engine::Point{250, 50}));
  // Changing the options in the middle of a drag keeps the finger and its starting point: 60 to
  // the right of the press gives y = 50 - 60 = -10.
  clip->setDrag({.drag = true, .transpose = true});
  f.engine.touch.move(0, {230, 130});
  EXPECT_EQ(clip->position(), (engine::Point{250, -10}));
  f.engine.touch.up(0, {230, 130});

  clip->setDrag({.drag = false});
  EXPECT_FALSE(clip->listens());
  // Five calls from the first drag and four from the second: a press, two moves and a release.
  EXPECT_EQ(heard.size(), 9u);  // the press, drag and release functions were kept
}
