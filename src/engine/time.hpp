#pragma once
// Virtual time. Everything in the engine runs on the clock that advance() moves; nothing reads the
// wall clock, so a run is the same every time for the same seed and the same touches.

#include <chrono>
#include <cstdint>

namespace engine {

using Time = std::chrono::microseconds;  // a point on the virtual clock, counted from start-up
using Duration = std::chrono::microseconds;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

// Frame animations step at this rate whatever the display does.
inline constexpr int kFramesPerSecond = 60;

// The due time of frame tick n, exact, so ticks never drift.
constexpr Time frameTick(std::int64_t n) {
  return Time{n * 1'000'000 / kFramesPerSecond};
}

constexpr double toMs(Duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}
constexpr Duration fromMs(double ms) {
  return Duration{static_cast<std::int64_t>(ms * 1000.0 + (ms >= 0 ? 0.5 : -0.5))};
}

}  // namespace engine
