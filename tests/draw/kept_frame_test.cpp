// The CPU keeps its last frame and draws again only where something changed: each frame drawn so
// must be the same, pixel for pixel, as the frame drawn whole.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "draw/headless.hpp"
#include "draw/renderer.hpp"
#include "support/fixtures.hpp"
#include "support/same_pixels.hpp"

using namespace engine;
using test_fixtures::TempFolder;
using testing_support::samePixels;

namespace {

std::uint32_t softDisc(int x, int y, int size) {
  const double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
  const double a = std::clamp((1 - d) * 4, 0.0, 1.0);
  return static_cast<std::uint32_t>(a * 255 + 0.5) << 24 | 0x30c0f0;
}

// One tree drawn by two renderers: one that keeps its frame, one that draws every frame whole.
// The one that keeps its frame may be given a smaller texture budget.
struct TwoRenderers {
  TwoRenderers(int w, int h, std::size_t keptBudget = draw::Renderer::kDefaultBudget)
      : keptTarget(draw::Headless::open(w, h)), wholeTarget(draw::Headless::open(w, h)), budget(keptBudget) {}
  TempFolder res;
  draw::Pictures pictures{res.path()};
  SilentAudio silent;
  Engine engine{pictures, silent, 1};
  std::unique_ptr<draw::Headless> keptTarget, wholeTarget;
  std::size_t budget;
  draw::Renderer kept{keptTarget->renderer(), engine.root(), pictures,
                      engine.stageSize,       budget,        draw::DrawingPath::Cpu};
  draw::Renderer whole{wholeTarget->renderer(),        engine.root(),         pictures, engine.stageSize,
                       draw::Renderer::kDefaultBudget, draw::DrawingPath::Cpu};
  Group* layer() { return &engine.scenesLayer(); }
  testing::AssertionResult drawBoth() {
    kept.drawIfChanged();
    whole.draw();
    return samePixels(*keptTarget, *wholeTarget);
  }
};

}  // namespace

// Things move by fractions and by whole pixels, come to rest, turn, change order, come and go, change
// colour, and move inside and with a masked group; the stage is squeezed to an odd height.
TEST(KeptFrame, EveryFrameIsTheSameAsTheFrameDrawnWhole) {
  TwoRenderers s(400, 290);
  s.res.picture("sky.png", 160, 96,
                [](int x, int y) { return 0xff000000u | (x * 1) << 16 | (y * 2) << 8 | 0x80; });
  s.res.picture("disc.png", 64, 64, [](int x, int y) { return softDisc(x, y, 64); });
  s.res.picture("half.png", 80, 80, [](int x, int) { return x < 40 ? 0xffffffffu : 0xff000000u; });
  auto& f = s.engine.display;
  f.image(s.layer(), "sky.png", 400, 240, 800, 480);
  auto panel = f.rect(s.layer(), 420.3, 250.6, 380, 260, Color{1, 0.9, 0.7});
  panel->cornerRadius = 30, panel->strokeWidth = 4;
  auto slider = f.image(s.layer(), "disc.png", 100, 200);
  auto turner = f.image(s.layer(), "disc.png", 600, 150, 90, 60);
  auto under = f.image(s.layer(), "disc.png", 330, 260, 120, 120);
  auto label = f.text(s.layer(), "42", 500, 330, "", 50, Color{0.2, 0.1, 0.5});
  f.line(s.layer(), {80, 400}, {700, 430}, 5, Color{0.9, 0.2, 0.2});
  auto masked = f.group(s.layer());
  masked->moveTo({200, 360});
  f.setMask(*masked, "half.png");
  f.rect(masked.get(), 0, 0, 60, 60, Color{0.1, 0.8, 0.3});
  auto inside = f.circle(masked.get(), -10, 0, 15, Color{1, 1, 0});
  TextRef later;
  // Slides down as a curtain does, its columns where they were.
  auto curtain = f.image(s.layer(), "sky.png", 400, -200, 800, 300);
  // Drawn from copies once at rest; moved by whole pixels they may be drawn from the same copies.
  std::vector<ImageRef> row;
  for (int k = 0; k < 6; ++k)
    row.push_back(f.image(s.layer(), "disc.png", 60.3 + 110 * k, 60, 23.7 + 9.1 * k, 30));

  for (int frame = 0; frame < 64; ++frame) {
    if (frame < 20) slider->x += 13.7;  // moves, then rests on the panel
    if (frame >= 5 && frame < 20) curtain->y += 17.3 - frame * 0.6;
    if (frame == 40 || frame == 44) slider->x += 4;  // two whole pixels across
    if (frame == 40 || frame == 44)
      for (auto& r : row) r->x += 4;
    if (frame >= 10 && frame < 30) turner->rotation += 7;  // turned
    if (frame >= 15 && frame < 25) inside->x += 1.3;       // moves inside the mask
    if (frame >= 45 && frame < 50) masked->y -= 6.5;       // the masked group moves whole
    if (frame == 25) under->toFront();
    if (frame == 27) under->toBack();
    if (frame == 30) label->removeSelf();
    if (frame == 32) later = f.text(s.layer(), "seven", 300, 120, "", 40);
    if (frame == 34) later->text = "eight";
    if (frame == 35) panel->tint = {0.8, 1, 1};
    if (frame == 37) panel->alpha = 0.5;
    if (frame == 50) masked->isVisible = false;
    if (frame == 52) masked->isVisible = true;
    if (frame == 55) slider->moveTo({790, 470});   // partly off the output
    if (frame == 57) slider->moveTo({1200, 200});  // wholly off it
    if (frame == 60) s.kept.invalidate();
    ASSERT_TRUE(s.drawBoth()) << "frame " << frame;
  }
}

TEST(KeptFrame, DrawsAgainOnlyAroundWhatChanged) {
  TwoRenderers s(400, 240);
  s.res.picture("disc.png", 64, 64, [](int x, int y) { return softDisc(x, y, 64); });
  auto& f = s.engine.display;
  f.rect(s.layer(), 400, 240, 800, 480, Color{0.5, 0.5, 0.5});
  auto disc = f.image(s.layer(), "disc.png", 100, 100, 40, 40);  // 20 x 20 pixels
  ASSERT_TRUE(s.kept.drawIfChanged());
  EXPECT_EQ(s.kept.redrawnPixels(), 400 * 240);
  disc->x += 3;
  ASSERT_TRUE(s.kept.drawIfChanged());
  // Its old box and its new one, with their soft edges, and no more.
  EXPECT_GT(s.kept.redrawnPixels(), 0);
  EXPECT_LE(s.kept.redrawnPixels(), 32 * 32);
  // Moved out of the output, it leaves only the place it was.
  disc->x = -500;
  ASSERT_TRUE(s.kept.drawIfChanged());
  EXPECT_LE(s.kept.redrawnPixels(), 28 * 28);
  // Moving where nobody sees it draws nothing.
  disc->x = -600;
  EXPECT_FALSE(s.kept.drawIfChanged());
}

// A copy of a picture that lies mostly off the output holds only the part on it: a curtain drawn
// open shows a tenth of itself.
TEST(KeptFrame, ACopyHoldsOnlyWhatLiesOnTheOutput) {
  TwoRenderers s(400, 240);
  s.res.picture("sky.png", 160, 96, [](int x, int y) { return 0xff000000u | (x * 1) << 16 | (y * 2) << 8; });
  auto& f = s.engine.display;
  f.image(s.layer(), "sky.png", 400, -120, 800, 480);  // the lowest quarter on the output
  auto dot = f.rect(s.layer(), 100, 40, 10, 10, Color{1, 1, 0});
  for (int frame = 0; frame < 4; ++frame) {
    dot->x += 20;  // the sky under it is drawn again, from its copy once it has stood still
    ASSERT_TRUE(s.drawBoth()) << "frame " << frame;
  }
  const std::size_t copy = s.kept.cacheBytes() - s.kept.pictureLevelBytes("sky.png", 0);
  EXPECT_GT(copy, 0u);
  // 400 x 60 pixels, and the edge the picture fades out in below them: a tenth of the whole.
  EXPECT_LE(copy, std::size_t{400} * 70 * 4);
}

// A picture wholly under opaque ones, as a page under closed curtains, or off the output, is not
// decoded until it shows; every frame is the same as one drawn by a renderer that has it at hand.
TEST(KeptFrame, APictureIsDecodedOnlyOnceItShows) {
  TwoRenderers s(400, 240);
  s.res.picture("page.png", 160, 96, [](int x, int y) { return 0xff000000u | (x * 1) << 16 | (y * 2) << 8; });
  s.res.plain("curtain.png", 160, 50, 0xffc04080);
  s.res.plain("far.png", 40, 40, 0xff20a020);
  auto& f = s.engine.display;
  auto page = f.image(s.layer(), "page.png", 400, 240, 800, 480);
  s.whole.draw();  // which keeps the page's picture from now on
  ASSERT_TRUE(s.whole.hasPictureLevel("page.png", 0));
  page->isVisible = false;
  // The two halves overlap and pass the stage's edges, as closed curtains do: a picture's very edge is
  // not opaque.
  auto upper = f.image(s.layer(), "curtain.png", 400, 115, 840, 270);
  auto lower = f.image(s.layer(), "curtain.png", 400, 365, 840, 270);
  ASSERT_TRUE(s.kept.drawIfChanged());
  page->isVisible = true;
  f.image(s.layer(), "far.png", 1000, 240);
  for (int frame = 0; frame < 16; ++frame) {
    if (frame >= 4 && frame < 12) upper->y -= 7.3, lower->y += 7.3;  // they open, and close again
    if (frame >= 12) upper->y += 14.6, lower->y -= 14.6;
    ASSERT_TRUE(s.drawBoth()) << "frame " << frame;
    if (frame < 4) {
      EXPECT_FALSE(s.kept.hasPictureLevel("page.png", 0)) << "frame " << frame;
    }
  }
  EXPECT_TRUE(s.kept.hasPictureLevel("page.png", 0));
  EXPECT_FALSE(s.kept.hasPictureLevel("far.png", 0));
}

// A picture drawn from its copy at the drawn size, whose tiles under something opaque are never drawn,
// is still needed for them: it stays in the cache, counted, while the cache lets go of what other
// pictures come and go, and the tiles are filtered from it when they show.
TEST(KeptFrame, APictureItsCopyStillFiltersFromStaysCounted) {
  constexpr std::size_t kBudget = 600'000;  // the copy, its picture and a few of the others
  TwoRenderers s(400, 240, kBudget);
  s.res.picture("sky.png", 160, 96, [](int x, int y) { return 0xff000000u | (x * 1) << 16 | (y * 2) << 8; });
  for (int k = 0; k < 12; ++k)
    s.res.picture("other" + std::to_string(k) + ".png", 200, 200, [k](int x, int y) {
      return 0xff000000u | static_cast<std::uint32_t>(x + y + 20 * k) % 256;
    });
  auto& f = s.engine.display;
  f.image(s.layer(), "sky.png", 400, 240, 800, 480);
  auto panel = f.rect(s.layer(), 600, 240, 400, 480, Color{0.9, 0.8, 0.6});  // over the sky's right half
  auto dot = f.rect(s.layer(), 40, 200, 20, 20, Color{1, 1, 0});
  ImageRef other;
  for (int frame = 0; frame < 30; ++frame) {
    if (frame < 20) dot->x += 15;  // the sky around it is drawn again, from its copy from frame 2 on
    if (frame >= 2 && frame < 14) {
      if (other) other->removeSelf();
      other = f.image(s.layer(), "other" + std::to_string(frame - 2) + ".png", 600, 240, 200, 200);
    }
    if (frame >= 24) panel->x += 70;  // the sky's right half shows
    ASSERT_TRUE(s.drawBoth()) << "frame " << frame;
    EXPECT_TRUE(s.kept.hasPictureLevel("sky.png", 0)) << "frame " << frame;
  }
}
