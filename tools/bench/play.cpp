#include "play.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <random>
#include <thread>

#include "draw/preload.hpp"
#include "draw/renderer.hpp"
#include "engine/inspect.hpp"
#include "figures.hpp"
#include "launch.hpp"
#include "platform/window.hpp"
#include "scripts/activities.hpp"
#include "sources/func.hpp"
#include "sources/page_frame.hpp"

namespace bench {
namespace {

constexpr engine::Duration kFrame{1'000'000 / engine::kFramesPerSecond};
constexpr double kBusMs = 2000;  // the bus leaving the menu
// More than the praise (3 s) and the curtains' closing (1.7 s) take.
constexpr int kMostClosingFrames = 6 * engine::kFramesPerSecond;

double peakMiB() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_maxrss) / 1024;
}

std::size_t countObjects(const engine::DisplayObject& node) {
  std::size_t n = 1;
  if (node.kind() == engine::DisplayObject::Kind::Group)
    for (const auto& c : static_cast<const engine::Group&>(node).children()) n += countObjects(*c);
  return n;
}

// One app in one window, stepped a frame at a time.
struct Stage {
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<mirevo::Launch> launch;
  std::unique_ptr<draw::Renderer> renderer;
  std::unique_ptr<draw::Preloader> preloader;
  std::mt19937 taps{7};  // the benchmark's own, so the app's random draws stay as they are
  bool closed = false;

  engine::Engine& engine() { return *launch->engine; }

  void pump() {
    for (SDL_Event e; SDL_PollEvent(&e);) closed = closed || e.type == SDL_QUIT;
  }
  // A frame's logic and, if it changed, its drawing, into the scene's figures.
  void frame(SceneFigures& s) {
    pump();
    const Stopwatch logic;
    engine().advance(kFrame);
    s.logicMs.push_back(logic.ms());
    s.objects = std::max(s.objects, countObjects(*engine().root()));
    s.tweens = std::max(s.tweens, engine().tweens.running());
    const Stopwatch draw;
    if (renderer->drawIfChanged()) {
      s.drawMs.push_back(draw.ms()), s.drawCpuMs.push_back(draw.cpuMs());
      s.leaves = renderer->drawnLeaves();
    }
  }
  // A tap on something that listens, chosen by chance.
  void tap() {
    std::vector<engine::Point> targets;
    for (const auto& leaf : engine::visibleLeaves(*engine().root()))
      if (leaf.touch)
        targets.push_back({(leaf.box.left + leaf.box.right) / 2, (leaf.box.top + leaf.box.bottom) / 2});
    if (targets.empty()) return;
    const auto p = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(taps)];
    engine().touch.down(0, p);
    engine().advance(engine::Duration::zero());
    engine().touch.up(0, p);
  }
  // The longest frame from the call that opens the scene until its page is on screen. Before it, as
  // in the app: the next page is named while the page on screen closes, by its curtains or its blind
  // (as after a tap on skip; after a solved page, the praise first), or while the bus leaves the menu
  // (2 s), and frames of the page on screen are drawn at the display's pace meanwhile. From the menu,
  // the frames stop once the page's pictures are made.
  double change(const std::string& name, int scheme, SceneFigures& onScreen) {
    engine().scenes.expect(name);
    auto shut = std::make_shared<bool>(false);
    mirevo::PageFrame* frame = launch->app->global.gmang;
    if (frame) frame->stop([shut] { *shut = true; });
    const engine::Scene* leaving = engine().scenes.current();
    const Stopwatch watch;
    auto waiting = [&](int frames) {
      if (*shut || closed || engine().scenes.current() != leaving) return false;
      if (frame) return frames < kMostClosingFrames;  // a guard: the closing ends by itself
      return preloader && !preloader->idle() && watch.ms() < kBusMs;
    };
    for (int frames = 0; waiting(frames); ++frames) {
      pump();
      const Stopwatch frameWatch;
      engine().advance(kFrame);
      const Stopwatch draw;
      if (renderer->drawIfChanged())
        onScreen.drawMs.push_back(draw.ms()), onScreen.drawCpuMs.push_back(draw.cpuMs());
      const double left = 1000.0 / engine::kFramesPerSecond - frameWatch.ms();
      if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    }
    return open(name, scheme);
  }
  // The longest frame from the call that opens the scene until its page is on screen.
  double open(const std::string& name, int scheme) {
    const Stopwatch watch;
    launch->app->func().openAtOnce(name, scheme);
    engine().advance(engine::Duration::zero());
    renderer->drawIfChanged();
    double longest = watch.ms();
    auto& scenes = engine().scenes;
    for (int i = 0; i < 5 * engine::kFramesPerSecond && (scenes.changing() || scenes.currentName() != name);
         ++i) {
      pump();
      const Stopwatch frame;
      engine().advance(kFrame);
      renderer->drawIfChanged();
      longest = std::max(longest, frame.ms());
    }
    return longest;
  }
};

}  // namespace

PlayFigures play(const PlayOptions& o) {
  PlayFigures f;
  Stage st;
  const Stopwatch startWatch;
  platform::Window::Options windowOptions;
  windowOptions.width = o.width, windowOptions.height = o.height;
  st.window = platform::Window::open(windowOptions, &f.error);
  if (!st.window) return f;
  f.windowMs = startWatch.ms();
  mirevo::LaunchOptions launchOptions;
  const auto out = st.window->outputSize();
  f.width = launchOptions.width = out.x, f.height = launchOptions.height = out.y;
  launchOptions.seed = 1;
  launchOptions.openLinks = false;
  launchOptions.resources = o.resources;
  launchOptions.documents = std::filesystem::temp_directory_path() / "mirevo-bench-documents";
  st.launch = mirevo::Launch::make(launchOptions, &f.error);
  if (!st.launch) return f;
  f.launchMs = startWatch.ms() - f.windowMs;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(st.window->renderer(), &info);
  f.renderer = info.name ? info.name : "";
  const std::size_t budget = o.budgetMiB ? o.budgetMiB << 20 : draw::Renderer::kDefaultBudget;
  st.renderer = std::make_unique<draw::Renderer>(st.window->renderer(), st.engine().root(),
                                                 *st.launch->pictures, engine::StageSize{}, budget);
  if (o.preload)
    st.preloader = std::make_unique<draw::Preloader>(st.engine(), *st.launch->pictures, *st.renderer,
                                                     st.launch->resources / draw::kPagePicturesFile);

  // The loading screen and the home menu load the artwork every page shares.
  SceneFigures start{"scripts.menuload"};
  st.launch->app->start();
  st.frame(start);
  f.firstFrameMs = startWatch.ms() - f.windowMs - f.launchMs;
  for (int i = 0; i < 20 * engine::kFramesPerSecond && st.engine().scenes.currentName() != "scripts.menu";
       ++i)
    st.frame(start);
  f.scenes.push_back(std::move(start));

  std::vector<std::string> names;
  for (const auto& row : mirevo::activityTable())
    if (o.only.empty() || std::find(o.only.begin(), o.only.end(), row.scene) != o.only.end())
      names.push_back(row.scene);
  const int frames = static_cast<int>(o.seconds * engine::kFramesPerSecond);
  const int tapFrames = std::max(1, static_cast<int>(o.tapEvery * engine::kFramesPerSecond));
  for (std::size_t i = 0; i < names.size() && !st.closed; ++i) {
    SceneFigures s{names[i]};
    s.firstChangeMs = st.change(names[i], static_cast<int>(i % 7) + 1, f.scenes.back());
    for (int n = 1; n <= frames && !st.closed; ++n) {
      if (n % tapFrames == 0) st.tap();
      st.frame(s);
    }
    std::vector<double> full, fullCpu;
    for (int k = 0; k < 3; ++k) {
      st.renderer->invalidate();
      const Stopwatch watch;
      st.renderer->drawIfChanged();
      full.push_back(watch.ms()), fullCpu.push_back(watch.cpuMs());
    }
    s.fullDrawMs = percentile(full, 50), s.fullDrawCpuMs = percentile(fullCpu, 50);
    s.peakMiB = peakMiB();
    f.scenes.push_back(std::move(s));
  }
  // Every page once more, now that it has been seen.
  for (std::size_t i = 0; i < names.size() && !st.closed; ++i) {
    f.scenes[i + 1].againChangeMs =
        st.change(names[i], static_cast<int>(i % 7) + 1, f.scenes[i ? i : names.size()]);
    st.frame(f.scenes[i + 1]);
  }
  f.peakMiB = peakMiB();
  f.cacheMiB = st.renderer->cacheBytes() >> 20, f.cacheBudgetMiB = st.renderer->cacheBudget() >> 20;
  st.preloader.reset();
  st.renderer.reset();
  st.launch.reset();
  f.ok = !st.closed;
  if (st.closed) f.error = "the window was closed";
  return f;
}

}  // namespace bench
