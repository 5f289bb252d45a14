// Real pages on the baked resources, drawn on the CPU a frame at a time into a kept frame: at many
// points along the way, through the loading screen, the menu, pages opening and closing behind their
// curtains, and a tracing page whose letters are masked, the kept frame must be the same, pixel for
// pixel, as the frame drawn whole.

#include <gtest/gtest.h>

#include <random>

#include "draw/headless.hpp"
#include "draw/renderer.hpp"
#include "engine/inspect.hpp"
#include "launch.hpp"
#include "sources/func.hpp"
#include "support/same_pixels.hpp"

namespace {

constexpr engine::Duration kFrame{16667};

struct TwoWays {
  explicit TwoWays(std::unique_ptr<mirevo::Launch> l)
      : launch(std::move(l)),
        keptTarget(draw::Headless::open(640, 384)),
        wholeTarget(draw::Headless::open(640, 384)),
        kept(keptTarget->renderer(), launch->engine->root(), *launch->pictures, {},
             draw::Renderer::kDefaultBudget, draw::DrawingPath::Cpu),
        whole(wholeTarget->renderer(), launch->engine->root(), *launch->pictures, {},
              draw::Renderer::kDefaultBudget, draw::DrawingPath::Cpu) {}
  std::unique_ptr<mirevo::Launch> launch;
  std::unique_ptr<draw::Headless> keptTarget, wholeTarget;
  draw::Renderer kept, whole;
  std::mt19937 chance{11};
  int frames = 0, compared = 0;

  engine::Engine& engine() { return *launch->engine; }
  // Runs for ms, drawing every frame kept, and comparing it with the whole frame every few frames and
  // whenever the scene changes.
  void run(int ms) {
    for (int t = 0; t < ms; t += 17) {
      const std::string before = engine().scenes.currentName();
      engine().advance(kFrame);
      kept.drawIfChanged();
      if (++frames % 7 && engine().scenes.currentName() == before) continue;
      whole.draw();
      ++compared;
      ASSERT_TRUE(testing_support::samePixels(*keptTarget, *wholeTarget))
          << engine().scenes.currentName() << " at frame " << frames;
    }
  }
  // A tap on something that listens and shows a picture whose path begins so, chosen by chance.
  void tap(const std::string& picture = "") {
    std::vector<engine::Point> targets;
    for (const auto& leaf : engine::visibleLeaves(*engine().root()))
      if (leaf.touch && leaf.picture.starts_with(picture)) targets.push_back(leaf.box.center());
    if (targets.empty()) return;
    const auto p = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(chance)];
    engine().touch.down(0, p);
    engine().advance(engine::Duration::zero());
    engine().touch.up(0, p);
  }
};

}  // namespace

TEST(KeptFramePages, EveryFrameIsTheSameAsTheFrameDrawnWhole) {
  mirevo::LaunchOptions options;
  options.resources = MIREVO_RESOURCES;
  options.documents = std::filesystem::temp_directory_path() / ("mirevo-kept-" + std::to_string(::getpid()));
  options.seed = 5;
  options.sound = false;
  options.width = 640, options.height = 384;
  std::string error;
  auto launch = mirevo::Launch::make(options, &error);
  ASSERT_TRUE(launch) << error;
  launch->engine->log.setSink([](const std::string&) {});
  TwoWays s(std::move(launch));
  auto& func = s.launch->app->func();

  s.launch->app->start();  // the loading screen, then the menu with its clouds, bus and fence
  ASSERT_NO_FATAL_FAILURE(s.run(6000));
  // A tracing page: its letters are masked groups, and a tapped letter traces itself inside its mask.
  func.openAtOnce("scripts.play38", 3);
  ASSERT_NO_FATAL_FAILURE(s.run(4500));
  s.tap("trace/");
  ASSERT_NO_FATAL_FAILURE(s.run(3000));
  // The page closes behind its curtains and the next one opens; taps by chance answer some.
  for (int page = 0; page < 3; ++page) {
    func.ranplay();
    for (int i = 0; i < 6; ++i) {
      ASSERT_NO_FATAL_FAILURE(s.run(750));
      s.tap();
    }
  }
  EXPECT_GT(s.compared, 100);
  std::filesystem::remove_all(*options.documents);
}
