/*
 * Runs coroutine scripts whose waits are timers on a clock that the test advances by hand. Each
 * step appends to a log, so the log shows how far a script has come.
 */
#include "engine/script.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "support/fakes.hpp"

using namespace engine;

namespace {

Until waitFor(Clock& clock, Duration d) {
  return Until([&clock, d](const Resume& resume) { clock.after(d, resume); });
}

// The parameters are references held across the waits, so clock and log must outlive the script.
// The first step runs at the call, before any time passes.
Script steps(Clock& clock, std::vector<int>& log) {
  log.push_back(1);
  co_await waitFor(clock, 100ms);
  log.push_back(2);
  co_await waitFor(clock, 100ms);
  log.push_back(3);
}

Script outer(Clock& clock, std::vector<int>& log) {
  co_await steps(clock, log);
  log.push_back(4);
  co_await Until([](const Resume& r) { r(); });  // a wait that is over at once does not suspend
  log.push_back(5);
}

}  // namespace

TEST(Script, RunsItsWaitsInOrderAndNestsScripts) {
  Clock clock;
  std::vector<int> log;
  Script s = outer(clock, log);
  EXPECT_EQ(log, (std::vector<int>{1}));
  clock.advance(150ms);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  clock.advance(100ms);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(s.done());
}

TEST(Script, DestroyingAScriptStopsItForGood) {
  Clock clock;
  std::vector<int> log;
  {
    Script s = outer(clock, log);
    // The second wait, due at 200 ms, is still pending when the script is destroyed.
    clock.advance(150ms);
  }
  clock.advance(10s);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST(Script, AResumeCalledTwiceResumesOnce) {
  Clock clock;
  int after = 0;
  Resume kept;
  // The captures live in this closure, not in the coroutine, so it must stay alive until the
  // script ends.
  auto body = [&]() -> Script {
    std::function<void(Resume)> keep = [&](Resume r) {
      kept = std::move(r);
    };  // a named local, not a temporary
    co_await Until(keep);
    ++after;
  };
  Script s = body();
  kept();
  kept();
  EXPECT_EQ(after, 1);
}
