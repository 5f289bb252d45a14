// Loaded before SDL into a program under measurement: appends the monotonic time of every presented
// frame, in nanoseconds, one a line, to the file named by MIREVO_PRESENT_LOG. The program itself is
// left as it is, so the app and the empty window are timed the same way.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

int logFile() {
  static const int fd = [] {
    const char* path = getenv("MIREVO_PRESENT_LOG");
    return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return fd;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  next(renderer);
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  if (const int fd = logFile(); fd >= 0) {
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n",
                                static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec);
    if (n > 0) [[maybe_unused]]
      auto written = write(fd, line, static_cast<std::size_t>(n));
  }
}
