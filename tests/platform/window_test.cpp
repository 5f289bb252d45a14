/*
 * Feeds made-up SDL events to a platform window and checks what reaches its handlers, then checks
 * how opening fails when there is no display. All input is queued before the loop starts, so run
 * has it waiting, and the frame callback ends the loop by calling quit on its third call. SDL
 * picks its video driver from environment variables, so both tests set these before they call
 * open.
 */
#include "platform/window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <tuple>

#include "draw/renderer.hpp"
#include "support/fixtures.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

void push(SDL_Event e) {
  SDL_PushEvent(&e);
}
SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, and motion and button events keep their coordinates in different
  // members, so the type decides which one is filled.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
  }
  return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
  // mouse.
  e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Runs with a stand-in for a display: SDL's dummy video driver.
struct DummyDisplay {
  // Must exist before open is called, since SDL reads the variable when video starts.
  DummyDisplay() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~DummyDisplay() { unsetenv("SDL_VIDEODRIVER"); }
};

}  // namespace

TEST(Window, TurnsMouseAndFingersIntoStageTouchesAndReportsTheWindowsLife) {
  DummyDisplay display;
  std::string error;
  auto window = platform::Window::open({.width = 400, .height = 240}, &error);
  ASSERT_TRUE(window) << error;
  std::vector<std::tuple<Phase, int, Point>> touches;
  std::vector<std::string> events;
  window->setHandlers({.touch = [&](Phase ph, int f, Point p) { touches.emplace_back(ph, f, p); },
                       .focusLost = [&] { events.emplace_back("focus"); },
                       .suspend = [&] { events.emplace_back("suspend"); },
                       .resume = [&] { events.emplace_back("resume"); }});
  test_fixtures::TempFolder res;
  draw::Pictures pictures(res.path());
  SilentAudio silent;
  Engine engine(pictures, silent, 1);
  draw::Renderer renderer(window->renderer(), engine.root(), pictures);

  push(mouse(SDL_MOUSEBUTTONDOWN, 200, 120));
  push(mouse(SDL_MOUSEMOTION, 100, 60));
  push(mouse(SDL_MOUSEBUTTONUP, 100, 60));
  push(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  push(finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));
  push(finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
  push(finger(SDL_FINGERDOWN, 55, 1.0f, 1.0f));  // takes the number freed
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  push(windowEvent(SDL_WINDOWEVENT_RESTORED));

  std::vector<Duration> steps;
  std::vector<std::chrono::steady_clock::time_point> calls;  // when each frame was called
  window->run(
      [&](Duration dt) {
        steps.push_back(dt);
        calls.push_back(std::chrono::steady_clock::now());
        // The stall falls in the first frame so that the second step measures it and has to be cut
        // to kMaxStep.
        if (steps.size() == 1) SDL_Delay(250);  // a stall
        if (steps.size() == 3) window->quit();
      },
      renderer);

  using T = std::tuple<Phase, int, Point>;
  // The window is half the size of the stage, so mouse pixels double: 200, 120 becomes 400, 240.
  // Fingers scale by the whole stage: 0.25, 0.5 becomes 200, 240. The mouse is touch 0; finger ids
  // 77 and 99 become 1 and 2, and 55 gets 1 after 77 lifts.
  const std::vector<T> expected = {T{Phase::Began, 0, {400, 240}}, T{Phase::Moved, 0, {200, 120}},
                                   T{Phase::Ended, 0, {200, 120}}, T{Phase::Began, 1, {200, 240}},
                                   T{Phase::Began, 2, {400, 240}}, T{Phase::Ended, 1, {200, 240}},
                                   T{Phase::Began, 1, {800, 480}}};
  EXPECT_EQ(touches, expected);
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "suspend", "resume"}));
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1], platform::Window::kMaxStep);
  // The frame after the stall is given the time since the one before it began, not the stall again:
  // on a busy machine that may itself reach the longest step.
  using Ms = std::chrono::duration<double, std::milli>;
  // The clock is read inside the callback, not where run takes its own time, hence the 5 ms of
  // tolerance below.
  const Ms between = std::min<Duration>(std::chrono::duration_cast<Duration>(calls[2] - calls[1]),
                                        platform::Window::kMaxStep);
  EXPECT_NEAR(Ms(steps[2]).count(), between.count(), 5.0);
}

TEST(Window, FailsWithOneLineWhenThereIsNoDisplay) {
  const char* display = std::getenv("DISPLAY");
  // Copied because the text getenv points to may not outlive the unsetenv below; afterwards the
  // pointer only tells whether the variable was set.
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Asked for, or left for SDL to choose: it would find its offscreen driver, which is no display.
  for (const char* driver : {"x11", ""}) {
    if (*driver)
      setenv("SDL_VIDEODRIVER", driver, 1);
    else
      unsetenv("SDL_VIDEODRIVER");
    std::string error;
    EXPECT_EQ(platform::Window::open({}, &error), nullptr) << driver;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  unsetenv("SDL_VIDEODRIVER");
  if (display) setenv("DISPLAY", saved.c_str(), 1);
}
