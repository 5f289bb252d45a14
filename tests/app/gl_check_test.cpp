// Every page and side screen drawn by OpenGL, as a machine with a graphics card draws it, and by the
// CPU, at the moment each waits for a tap, in a pale and a dark colour scheme at two screen shapes.
// Both filter their textures bilinearly and blend premultiplied colour, so the two drawings agree pixel
// for pixel but for rounding: see kTolerance and kLongestPatch below. Needs a display with OpenGL (the
// virtual one that ./test starts for it: tools/with-display).

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/page_states.hpp"
#include "draw/headless.hpp"
#include "draw/pictures.hpp"
#include "draw/renderer.hpp"
#include "scripts/activities.hpp"
#include "sources/func.hpp"
#include "support/cases.hpp"
#include "support/drawing_compare.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// A channel may be off by this much: the two round premultiplied blending and their 8-bit colours each
// their own way, a level or two a layer.
constexpr int kTolerance = 12;
// A patch of this many touching pixels that are off by more is a line or a shape drawn otherwise: a
// dark line one pixel thin along the edge of a box some 40 pixels wide is 40 of them.
constexpr std::size_t kLongestPatch = 12;

constexpr int kSchemes[] = {2, 6};  // a pale page and a dark one

// A hidden window with SDL's OpenGL renderer, drawing into a texture of the screen's size that is read
// back after each frame.
class GlTarget {
 public:
  GlTarget(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = std::string("no display: ") + SDL_GetError();
      return;
    }
    window_.reset(SDL_CreateWindow("gl check", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0 ||
        std::string(info.name) != "opengl") {
      error_ = std::string("no OpenGL renderer: ") + SDL_GetError();
      return;
    }
    target_.reset(
        SDL_CreateTexture(renderer_.get(), draw::kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, draw::kPixelFormat));
    if (!target_ || !pixels_ || SDL_SetRenderTarget(renderer_.get(), target_.get()) != 0)
      error_ = std::string("no texture to draw into: ") + SDL_GetError();
  }
  ~GlTarget() {
    target_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  const std::string& error() const { return error_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const SDL_Surface& read() {
    SDL_RenderReadPixels(renderer_.get(), nullptr, draw::kPixelFormat, pixels_->pixels, pixels_->pitch);
    return *pixels_;
  }

 private:
  std::string error_;
  draw::WindowPtr window_;
  draw::RendererPtr renderer_;
  draw::TexturePtr target_;
  draw::SurfacePtr pixels_;
};

class OnOpenGl : public testing::TestWithParam<Case> {};

TEST_P(OnOpenGl, DrawsAsTheCpuDoes) {
  const Case& c = GetParam();
  draw::Pictures pictures{MIREVO_RESOURCES};
  AppHarness h(1, "desktop", &pictures);
  h.app->setContentScale(800.0 / c.shape.width, 480.0 / c.shape.height);
  GlTarget gl(c.shape.width, c.shape.height);
  ASSERT_EQ(gl.error(), "");
  auto cpuTarget = draw::Headless::open(c.shape.width, c.shape.height);
  draw::Renderer cpu(cpuTarget->renderer(), h.engine.root(), pictures, h.engine.stageSize,
                     draw::Renderer::kDefaultBudget, draw::DrawingPath::Cpu);
  draw::Renderer geometry(gl.renderer(), h.engine.root(), pictures, h.engine.stageSize,
                          draw::Renderer::kDefaultBudget, draw::DrawingPath::Geometry);
  ASSERT_FALSE(geometry.drawsOnCpu());
  ASSERT_TRUE(geometry.premultipliesTextures());
  for (int scheme : kSchemes) {
    if (!isActivity(c.scene) && scheme != kSchemes[0]) break;
    const std::string name = c.scene + " scheme " + std::to_string(scheme) + " " +
                             std::to_string(c.shape.width) + "x" + std::to_string(c.shape.height);
    openToWait(h, c.scene, scheme);
    cpu.draw();
    geometry.draw();
    const SDL_Surface& drawn = gl.read();
    const auto d = compareClosely(cpuTarget->surface(), drawn, kTolerance);
    std::cout << "[ opengl   ] " << name << ": " << d.over << " pixels differ, the largest patch "
              << d.largestPatch << ", the largest difference " << d.largest << '\n';
    if (d.largestPatch < kLongestPatch) continue;
    const auto path = std::filesystem::temp_directory_path() / ("mirevo-opengl-" + testName(name) + ".png");
    saveComparison(cpuTarget->surface(), drawn, path.string(), 0);
    ADD_FAILURE() << name << ": a patch of " << d.largestPatch << " pixels differs by more than "
                  << kTolerance << " levels, at (" << d.x << ", " << d.y
                  << "); CPU, OpenGL and difference in " << path.string();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, OnOpenGl, testing::ValuesIn(everyPageAtTwoShapes()), CaseName{});

}  // namespace
