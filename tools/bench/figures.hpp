#pragma once
// What the benchmark counts with: a stopwatch and percentiles.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace bench {

// Milliseconds since the watch was made: of real time, and of this thread's time on a core, which a
// busy machine does not stretch.
class Stopwatch {
 public:
  double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }
  double cpuMs() const { return (threadNs() - cpuStart_) / 1e6; }

 private:
  static double threadNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
  }
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
  double cpuStart_ = threadNs();
};

// The p-th percentile (0 to 100) by the nearest rank; 0 for no values.
inline double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline double largest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace bench
