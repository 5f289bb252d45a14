/*
 * Runs a command as a child process with a hook library preloaded, and learns of its frames from a
 * log file that the hook appends to. The parent polls that log until a wanted frame appears, the
 * child ends or the time runs out. It may then let the program settle and measure its processor
 * use and frames over a quiet stretch. At the end the child is stopped and reaped, which is also
 * where its peak memory comes from.
 */
#include "start.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {
namespace {

// Reads the same clock as the hook's timestamps, so times from the two processes can be subtracted
// directly.
long long monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct Presented {
  long long ns = 0;
  bool picture = false;
};
// Rereads the whole log on each call; a log not yet created gives an empty list.
std::vector<Presented> presented(const std::filesystem::path& log) {
  std::vector<Presented> frames;
  std::ifstream in(log);
  for (Presented f; in >> f.ns >> f.picture;) frames.push_back(f);
  return frames;
}

// Nanoseconds the process has run on a core, all its threads together (a GL rasteriser's among
// them), from the scheduler's own count.
long long cpuNs(pid_t pid) {
  long long total = 0;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    long long ns = 0;
    if (in >> ns) total += ns;
  }
  return total;
}

void pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

StartFigures measureStart(const StartOptions& o) {
  StartFigures f;
  const auto log = std::filesystem::temp_directory_path() / ("mirevo-bench-" + std::to_string(getpid()));
  std::filesystem::remove(log);
  std::vector<char*> argv;
  for (const auto& a : o.command) argv.push_back(const_cast<char*>(a.c_str()));
  // execvp needs the closing null. The other pointers lead into o.command, which must stay alive
  // until the exec.
  argv.push_back(nullptr);

  const long long start = monotonicNs();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("LD_PRELOAD", o.hook.c_str(), 1);
    setenv("MIREVO_PRESENT_LOG", log.c_str(), 1);
    // Returns only on failure; _exit then leaves without running the parent's exit handlers in the
    // copy.
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) return f.error = "cannot fork", f;

  bool alive = true;
  // With WNOHANG, wait4 returns 0 while the child runs, so nothing changes until it has ended.
  // ru_maxrss is in KiB on Linux.
  auto reap = [&](int options) {
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, options, &use) == pid) {
      alive = false;
      f.peakMiB = static_cast<double>(use.ru_maxrss) / 1024;
    }
  };
  std::vector<Presented> frames;
  auto shown = [&] {
    if (!o.picture) return !frames.empty();
    return std::any_of(frames.begin(), frames.end(), [](const Presented& p) { return p.picture; });
  };
  while (alive && !shown() && monotonicNs() - start < o.timeoutSeconds * 1e9) {
    // The polling interval does not blur the results, since the times come from the log.
    pause(0.0005);
    frames = presented(log);
    reap(WNOHANG);
  }
  if (!shown()) {
    f.error = alive ? "no picture was presented in time" : "the program ended before its first picture";
  } else {
    f.firstFrameMs = static_cast<double>(frames.front().ns - start) / 1e6;
    const auto first =
        std::find_if(frames.begin(), frames.end(), [](const Presented& p) { return p.picture; });
    f.firstPictureMs = first == frames.end() ? f.firstFrameMs : static_cast<double>(first->ns - start) / 1e6;
    if (o.stillSeconds > 0) {
      pause(o.settleSeconds);
      const long long from = monotonicNs(), cpuFrom = cpuNs(pid);
      pause(o.stillSeconds);
      const long long to = monotonicNs(), cpuTo = cpuNs(pid);
      // Processor time over elapsed time: 20 ms of work in 2 s gives 0.01, and several busy
      // threads can exceed 1.
      f.stillCpu = static_cast<double>(cpuTo - cpuFrom) / static_cast<double>(to - from);
      for (const auto& p : presented(log)) f.stillFrames += p.ns >= from && p.ns < to;
    }
    f.ok = alive;
    if (!alive) f.error = "the program ended while it was watched";
  }
  if (alive) {
    kill(pid, SIGTERM);
    // Allows about 3 s for an orderly exit, then kills and waits without WNOHANG so that no zombie
    // is left.
    for (int i = 0; i < 300 && alive; ++i) pause(0.01), reap(WNOHANG);
    if (alive) kill(pid, SIGKILL), reap(0);
  }
  std::filesystem::remove(log);
  return f;
}

}  // namespace bench
