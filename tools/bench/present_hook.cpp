// Loaded before SDL into a program under measurement: appends the monotonic time of every presented
// frame, in nanoseconds, to the file named by MIREVO_PRESENT_LOG, one a line, each followed by 1 when
// the frame shows a picture (anything but one flat colour) and 0 when it is blank. Frames are looked
// at only until the first picture, and the time spent looking is taken off their times. The program
// itself is left as it is, so the app and the empty window are timed the same way.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

int logFile() {
  static const int fd = [] {
    const char* path = getenv("MIREVO_PRESENT_LOG");
    return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  return fd;
}

long long nowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

template <class F>
F sdl(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// Whether the frame about to be presented holds more than one colour.
bool showsPicture(SDL_Renderer* renderer) {
  static const auto outputSize = sdl<int (*)(SDL_Renderer*, int*, int*)>("SDL_GetRendererOutputSize");
  static const auto readPixels =
      sdl<int (*)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int)>("SDL_RenderReadPixels");
  int w = 0, h = 0;
  if (!outputSize || !readPixels || outputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return true;
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
  if (readPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return true;
  for (Uint32 p : pixels)
    if ((p & 0xffffff) != (pixels[0] & 0xffffff)) return true;
  return false;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool pictureSeen = false;
  const long long lookFrom = nowNs();
  const bool picture = pictureSeen || showsPicture(renderer);
  const long long looked = pictureSeen ? 0 : nowNs() - lookFrom;
  pictureSeen = picture;
  next(renderer);
  if (const int fd = logFile(); fd >= 0) {
    char line[48];
    const int n = std::snprintf(line, sizeof line, "%lld %d\n", nowNs() - looked, picture ? 1 : 0);
    if (n > 0) [[maybe_unused]]
      auto written = write(fd, line, static_cast<std::size_t>(n));
  }
}
