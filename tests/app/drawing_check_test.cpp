// Every page drawn twice, on the CPU and as SDL geometry, with the real pictures: at its start (the
// frame opening, the title coming in), its middle (input first unlocked, the exercise waiting for the
// child) and its end (solved by its player, the praise under way), in every colour scheme and at two
// screen shapes. The two drawings may differ only as far as filtering explains (see
// support/drawing_compare.hpp): a picture that one path drops, misplaces or colours wrongly fails.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/page_states.hpp"
#include "draw/headless.hpp"
#include "draw/pictures.hpp"
#include "draw/renderer.hpp"
#include "scripts/activities.hpp"
#include "support/cases.hpp"
#include "support/drawing_compare.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// A channel may differ by this much beyond the range around it: the two paths round premultiplied
// blending, tints and the edges' coverage each their own way, a few levels a layer, and a page stacks
// a few layers.
constexpr int kTolerance = 24;

// The app on the real pictures, drawn by both paths into two targets of the screen's size.
struct TwoPaths {
  TwoPaths(std::uint64_t seed, Shape screen)
      : shape(screen),
        h(seed, "desktop", &pictures),
        cpuTarget(draw::Headless::open(screen.width, screen.height)),
        geometryTarget(draw::Headless::open(screen.width, screen.height)),
        cpu(cpuTarget->renderer(), h.engine.root(), pictures, h.engine.stageSize,
            draw::Renderer::kDefaultBudget, draw::DrawingPath::Cpu),
        geometry(geometryTarget->renderer(), h.engine.root(), pictures, h.engine.stageSize,
                 draw::Renderer::kDefaultBudget, draw::DrawingPath::Geometry) {
    h.app->setContentScale(800.0 / screen.width, 480.0 / screen.height);
  }

  // Two and a half texels of a half-size copy, the size most pictures are drawn from (a stage unit):
  // on a large turned or moving picture SDL's triangles place a texel up to two pixels from where it
  // belongs. Three pixels at 800 x 480, four at 1024 x 768.
  int reach() const {
    return static_cast<int>(std::ceil(2.5 * std::max(shape.width / 800.0, shape.height / 480.0)));
  }

  // Draws the stage both ways and compares; a failure leaves the two drawings side by side.
  void check(const std::string& what) {
    cpu.draw();
    geometry.draw();
    const auto d = compareDrawings(cpuTarget->surface(), geometryTarget->surface(), kTolerance, reach());
    ++states;
    largest = std::max(largest, d.largest);
    largestThin = std::max(largestThin, d.largestThin);
    if (d.over == 0) return;
    const auto path = std::filesystem::temp_directory_path() / ("mirevo-drawing-" + testName(what) + ".png");
    saveComparison(cpuTarget->surface(), geometryTarget->surface(), path.string(), reach());
    ADD_FAILURE() << what << ": " << d.over << " pixels differ, the largest by " << d.largest << " at ("
                  << d.x << ", " << d.y << "); CPU, geometry and difference in " << path.string();
  }

  Shape shape;
  draw::Pictures pictures{MIREVO_RESOURCES};
  AppHarness h;
  std::unique_ptr<draw::Headless> cpuTarget, geometryTarget;
  draw::Renderer cpu, geometry;
  int states = 0, largest = 0;
  std::size_t largestThin = 0;
};

class DrawingPaths : public testing::TestWithParam<Case> {};

TEST_P(DrawingPaths, DrawTheSamePage) {
  const Case& c = GetParam();
  int states = 0, largest = 0;
  std::size_t largestThin = 0;
  // One app for all the schemes, so that the pictures are decoded once.
  TwoPaths paths(1, c.shape);
  for (int scheme = 1; scheme <= (isActivity(c.scene) ? 7 : 1); ++scheme) {
    const std::string name = c.scene + " scheme " + std::to_string(scheme) + " " +
                             std::to_string(c.shape.width) + "x" + std::to_string(c.shape.height);
    walkPage(paths.h, c.scene, scheme, [&](Moment moment) { paths.check(name + " " + nameOf(moment)); });
  }
  states = paths.states, largest = paths.largest, largestThin = paths.largestThin;
  std::cout << "[ drawing  ] " << c.scene << ' ' << c.shape.width << 'x' << c.shape.height << ": " << states
            << " states, the largest difference " << largest << ", the largest thin difference "
            << largestThin << " pixels\n";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, DrawingPaths, testing::ValuesIn(everyPageAtTwoShapes()), CaseName{});

}  // namespace
