// A table of drawing cases, each drawn on the CPU and as SDL geometry: turns over the whole circle, at
// right angles and a hair off them, mirror flips, scales from 0.01 to 10, a frame of a sheet, a mask,
// text and shapes. Each must look the same both ways, as far as filtering explains, and cover as many
// pixels as its size says: a path that drops or misplaces it fails either way.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "draw/headless.hpp"
#include "draw/renderer.hpp"
#include "support/cases.hpp"
#include "support/drawing_compare.hpp"
#include "support/fixtures.hpp"

using namespace engine;
using test_fixtures::TempFolder;

namespace {

constexpr int kTolerance = 24;  // as for whole pages: rounding of blending and coverage
constexpr std::uint32_t kBackground = 0xff204060;

struct DrawingCase {
  std::string name;
  // Builds the case on the layer; gives the area in stage units it should cover, or 0 to skip that.
  std::function<double(Factory&, Group*)> build;
  // Two and a half texels, as for whole pages (support/drawing_compare.hpp): three pixels where a
  // texel covers one pixel or less, more for a picture blown up.
  int reach = 3;
};

void PrintTo(const DrawingCase& c, std::ostream* os) {
  *os << c.name;
}

// An opaque 120 x 40 unit bar (240 x 80 pixels) with a notch of colour at one end, so that a turn or a
// flip that goes the wrong way shows.
void makePictures(const TempFolder& res) {
  res.picture("bar.png", 240, 80, [](int x, int y) -> std::uint32_t {
    if (x < 40) return 0xffff3030;
    return y < 40 ? 0xfff0f0f0 : 0xff30c040;
  });
  res.picture("sheet.png", 160, 80,
              [](int x, int) -> std::uint32_t { return x < 80 ? 0xffffd000 : 0xff2060ff; });
  res.picture("mask.png", 80, 80,
              [](int x, int) -> std::uint32_t { return x < 40 ? 0xffffffff : 0xff000000; });
}

std::vector<DrawingCase> cases() {
  std::vector<DrawingCase> out;
  auto turned = [](double degrees, double sx = 1, double sy = 1) {
    return [=](Factory& f, Group* layer) {
      auto bar = f.image(layer, "bar.png", 400, 240);
      bar->rotation = degrees;
      bar->setScale(sx, sy);
      return 120.0 * 40.0 * std::abs(sx * sy);
    };
  };
  for (int d = 0; d <= 360; d += 15) out.push_back({"turned " + std::to_string(d), turned(d)});
  for (int d : {90, 180, 270, 360})
    for (double off : {-1e-6, -1e-3, 1e-3, 1e-6})
      out.push_back({"turned " + std::to_string(d) + (off < 0 ? " less " : " more ") + std::to_string(off),
                     turned(d + off)});
  out.push_back({"turned back 90", turned(-90)});
  out.push_back({"turned 450", turned(450)});
  out.push_back({"flipped across", turned(0, -1, 1)});
  out.push_back({"flipped upside down", turned(0, 1, -1)});
  out.push_back({"flipped both ways", turned(0, -1, -1)});
  out.push_back({"flipped and turned 90", turned(90, -1, 1)});
  // Half off the stage's bottom, as the lower curtain hangs.
  out.push_back({"flipped upside down and cut by the edge", [](Factory& f, Group* layer) {
                   auto bar = f.image(layer, "bar.png", 400, 470);
                   bar->setScale(1, -1);
                   return 0.0;
                 }});
  for (double s : {0.01, 0.1, 0.3, 0.5, 0.75, 1.0, 1.5, 2.0, 4.0, 10.0})
    out.push_back({"scaled " + std::to_string(s),
                   [s](Factory& f, Group* layer) {
                     auto bar = f.image(layer, "bar.png", 400, 240);
                     bar->setScale(s, s);
                     // At a tenth the area is a few pixels' worth, too few to count; at 10 it fills the
                     // stage.
                     return s >= 0.3 && s <= 4 ? 120.0 * 40.0 * s * s : 0.0;
                   },
                   // A texel of the bar covers half a pixel at scale 1.
                   std::max(3, static_cast<int>(std::ceil(2.5 * s / 2)))});
  out.push_back({"scaled 0.2 and turned 37", [](Factory& f, Group* layer) {
                   auto bar = f.image(layer, "bar.png", 400, 240);
                   bar->setScale(0.2, 0.2);
                   bar->rotation = 37;
                   return 0.0;
                 }});
  out.push_back({"squeezed and turned", [](Factory& f, Group* layer) {
                   auto g = f.group(layer);
                   g->moveTo({400, 240});
                   g->setScale(2, 0.5);
                   f.image(g.get(), "bar.png")->rotation = 30;
                   return 0.0;
                 }});
  for (double d : {0.0, 90.0, 180.0, 33.0})
    out.push_back(
        {"a frame of a sheet turned " + std::to_string(static_cast<int>(d)), [d](Factory& f, Group* layer) {
           auto frame = f.image(layer, "sheet.png", 400, 240, 40, 40);
           frame->frame = Box::of(40, 0, 80, 40);
           frame->rotation = d;
           return 40.0 * 40.0;
         }});
  for (double d : {0.0, 90.0, 45.0})
    out.push_back({"masked and turned " + std::to_string(static_cast<int>(d)), [d](Factory& f, Group* layer) {
                     auto g = f.group(layer);
                     g->moveTo({400, 240});
                     g->rotation = d;
                     f.setMask(*g, "mask.png");
                     f.rect(g.get(), 0, 0, 60, 60, {1, 1, 0});
                     return 0.0;
                   }});
  for (double d : {0.0, 90.0, 180.0, 20.0})
    out.push_back({"text turned " + std::to_string(static_cast<int>(d)), [d](Factory& f, Group* layer) {
                     auto t = f.text(layer, "12:30", 400, 240, "", 60, {1, 1, 1});
                     t->rotation = d;
                     return 0.0;
                   }});
  out.push_back({"text tinted and scaled 3", [](Factory& f, Group* layer) {
                   auto t = f.text(layer, "7", 400, 240, "", 40, {1, 1, 1});
                   t->setScale(3, 3);
                   t->tint = {1, 0.5, 0};
                   return 0.0;
                 }});
  out.push_back({"tinted half see-through bar", [](Factory& f, Group* layer) {
                   auto bar = f.image(layer, "bar.png", 400, 240);
                   bar->tint = {0.2, 0.6, 1};
                   bar->alpha = 0.5;
                   bar->rotation = 180;
                   return 120.0 * 40.0;
                 }});
  for (double d : {0.0, 90.0, 180.0, 10.0})
    out.push_back(
        {"rounded rectangle turned " + std::to_string(static_cast<int>(d)), [d](Factory& f, Group* layer) {
           auto r = f.rect(layer, 400, 240, 200, 60, {1, 0.8, 0.2});
           r->cornerRadius = 12;
           r->rotation = d;
           return 200.0 * 60.0 - (4 - M_PI) * 144;
         }});
  out.push_back({"plain rectangle turned 180", [](Factory& f, Group* layer) {
                   f.rect(layer, 400, 240, 200, 60, {0.9, 0.9, 0.9})->rotation = 180;
                   return 200.0 * 60.0;
                 }});
  out.push_back({"circle", [](Factory& f, Group* layer) {
                   f.circle(layer, 400, 240, 50, {1, 0.3, 0.6});
                   return M_PI * 50 * 50;
                 }});
  for (double d : {0.0, 90.0})
    out.push_back({"line turned " + std::to_string(static_cast<int>(d)), [d](Factory& f, Group* layer) {
                     auto l = f.line(layer, {300, 240}, {500, 240}, 8, {1, 1, 1});
                     l->rotation = d;
                     return 0.0;
                   }});
  return out;
}

// Pixels that are not the background.
double covered(const SDL_Surface& s) {
  double n = 0;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x] !=
          kBackground)
        ++n;
  return n;
}

class DrawingPaths : public testing::TestWithParam<DrawingCase> {};

TEST_P(DrawingPaths, LookTheSameAndCoverTheirSize) {
  TempFolder res;
  makePictures(res);
  draw::Pictures pictures{res.path()};
  SilentAudio silent;
  Engine engine{pictures, silent, 1};
  auto cpuTarget = draw::Headless::open(800, 480), geometryTarget = draw::Headless::open(800, 480);
  draw::Renderer cpu(cpuTarget->renderer(), engine.root(), pictures, engine.stageSize,
                     draw::Renderer::kDefaultBudget, draw::DrawingPath::Cpu);
  draw::Renderer geometry(geometryTarget->renderer(), engine.root(), pictures, engine.stageSize,
                          draw::Renderer::kDefaultBudget, draw::DrawingPath::Geometry);
  Group* layer = &engine.scenesLayer();
  engine.display.rect(layer, 400, 240, 800, 480, {0x20 / 255.0, 0x40 / 255.0, 0x60 / 255.0});
  const double area = GetParam().build(engine.display, layer);

  // Twice, so the second frame draws square pictures from their copies at the drawn size.
  for (int frame = 0; frame < 2; ++frame) {
    cpu.draw();
    geometry.draw();
    const auto d =
        testing_support::compareDrawings(cpuTarget->surface(), geometryTarget->surface(), kTolerance);
    if (d.over)
      testing_support::saveComparison(
          cpuTarget->surface(), geometryTarget->surface(),
          "/tmp/mirevo-case-" + testing_support::testName(GetParam().name) + ".png");
    EXPECT_EQ(d.over, 0u) << "frame " << frame << ": the largest difference is " << d.largest << " at ("
                          << d.x << ", " << d.y << ")";
    if (area <= 0) continue;
    for (const auto* target : {cpuTarget.get(), geometryTarget.get()}) {
      EXPECT_NEAR(covered(target->surface()), area, area * 0.06 + 200)
          << (target == cpuTarget.get() ? "on the CPU" : "as geometry") << ", frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawingPaths, testing::ValuesIn(cases()), testing_support::CaseName{});

}  // namespace
