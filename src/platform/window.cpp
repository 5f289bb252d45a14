/*
 * Opens an SDL window with a renderer, turns SDL's events into touches and lifecycle callbacks,
 * and paces the frame loop. open() settles the video driver first, then the window, then the
 * renderer, undoing the earlier steps when a later one fails. run() passes each event to handle(),
 * which sets the quit and suspended flags that the loop reads before it calls the frame function
 * and draws.
 */
#include "platform/window.hpp"

#include <algorithm>

#include "draw/renderer.hpp"
#include "platform/renderer_choice.hpp"

namespace platform {
namespace {

std::chrono::microseconds sinceStart() {
  // Whole seconds and the remainder are converted apart, so that multiplying the full tick count
  // by a million cannot overflow. At 1,000 ticks a second, 2,500 ticks give 2,000,000 + 500,000
  // microseconds.
  const Uint64 ticks = SDL_GetPerformanceCounter();
  const Uint64 rate = SDL_GetPerformanceFrequency();
  return std::chrono::microseconds{
      static_cast<std::int64_t>(ticks / rate * 1'000'000 + ticks % rate * 1'000'000 / rate)};
}

// True when the renderer draws through GL on one of Mesa's software rasterisers. SDL's GL renderers
// leave their context current, so GL can be asked its renderer's name.
bool rasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  // Searching from position 0 matches only a prefix, so both "opengl" and "opengles2" go on to the
  // GL query.
  if (std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && isSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // A touch is a finger, not also a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // Without a display server only a console's display is left to try. SDL would otherwise settle on
  // its offscreen driver, and the app would run where nobody sees it.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A variable that is set but empty counts as no choice.
  const bool chosen = asked && *asked;
  const bool server = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  // The override is in force only around the init call and is lifted right after it, whether or
  // not init succeeded.
  if (!chosen && !server) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "KMSDRM", SDL_HINT_OVERRIDE);
  const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!chosen && !server) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
  if (!up && !chosen && !server)
    SDL_SetError("DISPLAY and WAYLAND_DISPLAY are unset, and no console display");
  if (!up) return fail("no display");
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Set after the subsystem is shut down, so that this is the message fail() reads.
    SDL_SetError("only SDL's %s driver is there", driver.c_str());
    return fail("no display");
  }
  // SDL's software renderer would hand each finished frame to OpenGL to be shown, which on a machine
  // without a GPU means a second software rasteriser and its memory. X shows the pixels as they are.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  draw::WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, std::max(options.width, 1),
                                          std::max(options.height, 1), flags));
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("cannot open a window");
  }
  GraphicsFacts facts;
  facts.videoDriver = driver;
  const char* named = SDL_getenv("SDL_RENDER_DRIVER");
  facts.driverNamed = named && *named;
  facts.renderNode = hasRenderNode();
  const RendererPlan plan = planRenderer(options.renderer, facts);
  draw::RendererPtr renderer;
  if (plan != RendererPlan::Software)
    renderer.reset(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // The accelerated renderer has to be destroyed before the software one is made, since SDL allows
  // one renderer per window.
  if (renderer && plan == RendererPlan::AcceleratedIfHardware && rasterisesInSoftware(renderer.get()))
    renderer.reset();
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  // The software renderer never waits for the display, whatever its flags say: run() paces it.
  SDL_RendererInfo info{};
  const bool vsync = renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
                     !(info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("cannot draw into the window");
  }
  SDL_DisableScreenSaver();
  return std::unique_ptr<Window>(new Window(options, std::move(window), std::move(renderer), vsync));
}

Window::Window(const Options& options, draw::WindowPtr window, draw::RendererPtr renderer, bool vsync)
    : options_(options), window_(std::move(window)), renderer_(std::move(renderer)), vsync_(vsync) {}

// The renderer goes before the window it draws into, and both before the video subsystem they
// depend on is shut down.
Window::~Window() {
  renderer_.reset();
  window_.reset();
  SDL_EnableScreenSaver();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// In pixels, which on a high-DPI display can be more than the window's own units; 0 by 0 if SDL
// cannot tell.
SDL_Point Window::outputSize() const {
  SDL_Point p{0, 0};
  SDL_GetRendererOutputSize(renderer_.get(), &p.x, &p.y);
  return p;
}

// Mouse positions come in window units, so they are scaled by the window size and not by
// outputSize(). In a window 800 wide with a stage 400 wide, x = 200 becomes 100. The lower bound
// of 1 keeps a zero size from dividing.
engine::Point Window::toStage(double x, double y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return {x * options_.stage.width / std::max(w, 1), y * options_.stage.height / std::max(h, 1)};
}

// Gives a finger the lowest number from 1 that no other finger holds; 0 is left to the mouse. With
// 1 and 2 down, lifting 1 lets the next finger take 1 again. An unknown finger that is not going
// down gets -1, which handle() does not report.
int Window::fingerNumber(SDL_FingerID id, bool down) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!down) return -1;
  int n = 1;
  for (bool taken = true; taken; ++n) {
    taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == n; });
    if (!taken) break;
  }
  fingers_[id] = n;
  return n;
}

void Window::handle(const SDL_Event& e, draw::Renderer& renderer) {
  auto touch = [&](engine::Phase phase, int finger, engine::Point p) {
    if (handlers_.touch && finger >= 0) handlers_.touch(phase, finger, p);
  };
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      touch(engine::Phase::Began, 0, toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Movement counts as a touch only between a press and its release.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      touch(engine::Phase::Moved, 0, toStage(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // After a loss of focus the press is already forgotten, so its late release is not reported
      // as an end.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      touch(engine::Phase::Ended, 0, toStage(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates are fractions of the window.
      const engine::Point p{e.tfinger.x * options_.stage.width, e.tfinger.y * options_.stage.height};
      const int n = fingerNumber(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (e.type == SDL_FINGERDOWN) touch(engine::Phase::Began, n, p);
      if (e.type == SDL_FINGERMOTION) touch(engine::Phase::Moved, n, p);
      if (e.type == SDL_FINGERUP) {
        touch(engine::Phase::Ended, n, p);
        // Frees the number for the next finger, after the end was reported under it.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          mouseDown_ = false;
          // Fingers still on the glass become unknown, so their later moves and lifts get -1 and
          // are dropped until they touch down anew.
          fingers_.clear();
          if (handlers_.focusLost) handlers_.focusLost();
          break;
        // Not HIDDEN and SHOWN: SDL sends those while it sets a window up.
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag is shared with the background events below, so when both kinds arrive suspend
          // is called once, and resume only after a suspension.
          if (!suspended_ && handlers_.suspend) handlers_.suspend();
          suspended_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (suspended_ && handlers_.resume) handlers_.resume();
          suspended_ = false;
          renderer.invalidate();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The size is asked of the renderer because the handler gets output pixels, while the
          // event carries window units.
          const auto size = outputSize();
          if (handlers_.resized) handlers_.resized(size.x, size.y);
          renderer.invalidate();
          break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
          renderer.invalidate();
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (!suspended_ && handlers_.suspend) handlers_.suspend();
      suspended_ = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (suspended_ && handlers_.resume) handlers_.resume();
      suspended_ = false;
      renderer.invalidate();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      renderer.resetTextures();
      break;
    default:
      break;
  }
}

void Window::run(const std::function<void(engine::Duration)>& frame, draw::Renderer& renderer) {
  constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
  quit_ = false;
  auto last = sinceStart();
  while (!quit_) {
    SDL_Event e;
    if (suspended_) {
      // Nothing runs while minimised; wait for the window to come back.
      if (SDL_WaitEventTimeout(&e, 100)) handle(e, renderer);
      // Time spent suspended is left out of the next frame's step.
      last = sinceStart();
      continue;
    }
    while (SDL_PollEvent(&e)) handle(e, renderer);
    // An event just handled may have ended or suspended the loop, so no frame runs after it.
    if (quit_ || suspended_) continue;
    const auto start = sinceStart();
    // The step is measured from start to start, so it includes the last frame's work and wait. The
    // clamp keeps a long stall from reaching the page as one huge step.
    frame(std::clamp<engine::Duration>(start - last, engine::Duration::zero(), kMaxStep));
    last = start;
    const bool drew = renderer.drawIfChanged();
    // A presented frame waits for the display; otherwise wait here, so an idle page costs little.
    if (!drew || !vsync_) {
      const auto spent = sinceStart() - start;
      // Rounded to the nearest millisecond: after 4,000 microseconds of work, 16,666 - 4,000 + 500
      // = 13,166 gives a delay of 13. A frame that overran does not wait.
      if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent).count() + 500) / 1000);
    }
  }
}

}  // namespace platform
