#include "draw/renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "draw/headless.hpp"
#include "support/fixtures.hpp"

using namespace engine;
using test_fixtures::TempFolder;

namespace {

struct Rgb {
  int r, g, b;
};
Rgb rgb(std::uint32_t p) {
  return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}

constexpr std::uint32_t kWhite = 0xffffffff, kBlack = 0xff000000;

// A stage drawn headless into a surface of the given size.
struct HeadlessStage {
  explicit HeadlessStage(int w, int h) : target(draw::Headless::open(w, h)) {}
  TempFolder res;
  draw::Pictures pictures{res.path()};
  SilentAudio silent;
  Engine engine{pictures, silent, 1};
  std::unique_ptr<draw::Headless> target;
  draw::Renderer renderer{target->renderer(), engine.root(), pictures, engine.stageSize};
  Group* layer() { return &engine.scenesLayer(); }
  Rgb at(int x, int y) const { return rgb(target->pixel(x, y)); }
};

// A white disc whose edge fades out over a fifth of its radius.
std::uint32_t softDisc(int x, int y, int size) {
  const double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
  const double a = std::clamp((1 - d) * 5, 0.0, 1.0);
  return static_cast<std::uint32_t>(a * 255 + 0.5) << 24 | 0xffffff;
}

}  // namespace

// The output is 800 x 240: the stage keeps its width and is squeezed to half its height.
TEST(Renderer, DrawsEachKindOfObjectThroughTheNonUniformStretch) {
  HeadlessStage s(800, 240);
  s.res.plain("white.png", 80, 80, kWhite);
  s.res.picture("half.png", 80, 80, [](int x, int) { return x < 40 ? kWhite : kBlack; });
  s.res.picture("sheet.png", 80, 40, [](int x, int) { return x < 40 ? 0xffff0000 : 0xff0000ff; });
  auto& f = s.engine.display;

  f.image(s.layer(), "white.png", 100, 100)->tint = {1, 0, 0};

  auto faded = f.group(s.layer());
  faded->alpha = 0.5;
  f.rect(faded.get(), 300, 100, 100, 100)->alpha = 0.5;

  auto squeezed = f.group(s.layer());
  squeezed->moveTo({500, 300});
  squeezed->setScale(2, 1);
  f.image(squeezed.get(), "white.png")->rotation = 45;  // a diamond 113 wide, 57 high on the stage

  auto masked = f.group(s.layer());
  masked->moveTo({100, 360});
  f.setMask(*masked, "half.png");      // 40 x 40: shows its left half
  f.rect(masked.get(), 0, 0, 60, 60);  // wider than the mask

  f.circle(s.layer(), 300, 360, 40, {0, 1, 0});

  auto frame = f.image(s.layer(), "sheet.png", 700, 100, 20, 20);
  frame->frame = Box::of(20, 0, 40, 20);  // in the picture's stage units: its right half

  f.text(s.layer(), "88", 700, 360, "", 60, {1, 1, 1});

  ASSERT_TRUE(s.renderer.drawIfChanged());
  s.target->savePng((s.res / "shot.png").string());

  // Tinted.
  EXPECT_EQ(s.at(100, 50).r, 255);
  EXPECT_EQ(s.at(100, 50).g, 0);
  // Alpha multiplies down the tree: a quarter of white.
  EXPECT_NEAR(s.at(300, 50).g, 64, 2);
  // Turned inside a stretched group: a diamond, not a turned square.
  EXPECT_EQ(s.at(540, 150).g, 255);
  EXPECT_EQ(s.at(500, 160).g, 255);
  EXPECT_EQ(s.at(540, 160).g, 0);
  EXPECT_EQ(s.at(430, 150).g, 0);
  // Masked: white shows, black and outside the mask hide.
  EXPECT_EQ(s.at(90, 180).g, 255);
  EXPECT_EQ(s.at(110, 180).g, 0);
  EXPECT_EQ(s.at(75, 180).g, 0);
  // A circle becomes an ellipse with a soft edge.
  EXPECT_EQ(s.at(300, 180).g, 255);
  EXPECT_EQ(s.at(300, 195).g, 255);
  EXPECT_EQ(s.at(337, 197).g, 0);
  bool soft = false;
  for (int x = 325; x < 345; ++x) soft |= s.at(x, 190).g > 10 && s.at(x, 190).g < 245;
  EXPECT_TRUE(soft);
  // The right frame of the sheet.
  EXPECT_EQ(s.at(700, 50).b, 255);
  EXPECT_EQ(s.at(700, 50).r, 0);
  // Some of the text's box is lit.
  int lit = 0;
  for (int y = 165; y < 195; ++y)
    for (int x = 680; x < 720; ++x) lit += s.at(x, y).g > 200;
  EXPECT_GT(lit, 50);
}

TEST(Renderer, SoftWhitePicturesShowNoDarkFringeAtAnySizeOrTurn) {
  HeadlessStage s(400, 240);
  s.res.picture("disc.png", 128, 128, [](int x, int y) { return softDisc(x, y, 128); });
  auto& f = s.engine.display;
  f.rect(s.layer(), 400, 240, 800, 480, Color{0.5, 0.5, 0.5});
  const double sizes[] = {60, 23, 9, 4};
  for (int i = 0; i < 4; ++i) {
    f.image(s.layer(), "disc.png", 100 + 150 * i, 120, sizes[i], sizes[i]);
    auto turned = f.image(s.layer(), "disc.png", 100 + 150 * i, 360, sizes[i], sizes[i] / 2);
    turned->rotation = 30;
  }
  s.renderer.drawIfChanged();
  const int background = s.at(0, 0).g;
  int darkest = 255, brightest = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 400; ++x) {
      const Rgb p = s.at(x, y);
      darkest = std::min({darkest, p.r, p.g, p.b});
      brightest = std::max(brightest, p.g);
    }
  EXPECT_GE(darkest, background - 1);
  EXPECT_GT(brightest, 250);
}

// What stands still is drawn, from its second frame on, from copies filtered once at the size and
// place it is drawn at: they must look as the pictures and shapes themselves do.
TEST(Renderer, StillThingsLookTheSameDrawnFromTheirCopies) {
  HeadlessStage s(800, 240);
  s.res.picture("disc.png", 64, 64, [](int x, int y) { return softDisc(x, y, 64); });
  auto& f = s.engine.display;
  f.rect(s.layer(), 400, 240, 800, 480, Color{0.2, 0.4, 0.6});
  f.image(s.layer(), "disc.png", 100.3, 80.7)->alpha = 0.6;
  f.image(s.layer(), "disc.png", 300.5, 200.25, 51.3, 20.6)->tint = {1, 0.5, 0};
  auto panel = f.rect(s.layer(), 600.4, 300.6, 150, 90, Color{1, 1, 1});
  panel->cornerRadius = 20, panel->strokeWidth = 3;
  auto pixels = [&] {
    std::vector<Rgb> all;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 800; ++x) all.push_back(s.at(x, y));
    return all;
  };
  s.renderer.draw();
  const auto direct = pixels();
  s.renderer.draw();  // makes the copies
  s.renderer.draw();  // draws from them
  const auto copied = pixels();
  int worst = 0;
  for (std::size_t i = 0; i < direct.size(); ++i)
    worst = std::max({worst, std::abs(direct[i].r - copied[i].r), std::abs(direct[i].g - copied[i].g),
                      std::abs(direct[i].b - copied[i].b)});
  EXPECT_LE(worst, 1);
}

// Textures are premultiplied wherever they are filtered; a renderer that filters but cannot blend
// premultiplied colour is drawn on the CPU.
TEST(Renderer, ChoosesHowEachOutputGetsItsQuads) {
  using draw::DrawingPath;
  using draw::PathChoice;
  struct Row {
    DrawingPath asked;
    bool software, takesBlend;
    PathChoice chosen;
  };
  const Row rows[] = {
      {DrawingPath::Automatic, false, true, {.cpu = false, .premultiplied = true}},  // a GPU
      {DrawingPath::Geometry, false, true, {.cpu = false, .premultiplied = true}},
      {DrawingPath::Automatic, false, false, {.cpu = true, .premultiplied = true}},  // a GPU without the mode
      {DrawingPath::Geometry, false, false, {.cpu = true, .premultiplied = true}},
      {DrawingPath::Cpu, false, true, {.cpu = true, .premultiplied = true}},
      {DrawingPath::Automatic, true, false, {.cpu = true, .premultiplied = true}},  // SDL's software renderer
      {DrawingPath::Cpu, true, false, {.cpu = true, .premultiplied = true}},
      {DrawingPath::Geometry, true, false, {.cpu = false, .premultiplied = false}},  // nearest texels
  };
  for (const Row& r : rows)
    EXPECT_EQ(draw::choosePath(r.asked, r.software, r.takesBlend), r.chosen)
        << static_cast<int>(r.asked) << ' ' << r.software << ' ' << r.takesBlend;

  // SDL's software renderer refuses the premultiplied blend mode.
  auto target = draw::Headless::open(8, 8);
  TempFolder res;
  draw::Pictures pictures{res.path()};
  SilentAudio silent;
  Engine engine{pictures, silent, 1};
  const draw::Renderer geometry{
      target->renderer(),   engine.root(), pictures, engine.stageSize, draw::Renderer::kDefaultBudget,
      DrawingPath::Geometry};
  EXPECT_FALSE(geometry.drawsOnCpu());
  EXPECT_FALSE(geometry.premultipliesTextures());
}

TEST(Renderer, DrawsOnlyWhenSomethingChanged) {
  HeadlessStage s(200, 120);
  s.res.plain("white.png", 20, 20, kWhite);
  auto img = s.engine.display.image(s.layer(), "white.png", 100, 100);
  s.engine.display.circle(s.layer(), 300, 300, 20);
  EXPECT_TRUE(s.renderer.drawIfChanged());
  EXPECT_EQ(s.renderer.drawnLeaves(), 2u);
  EXPECT_FALSE(s.renderer.drawIfChanged());

  img->x += 1;
  EXPECT_TRUE(s.renderer.drawIfChanged());
  EXPECT_FALSE(s.renderer.drawIfChanged());
  img->tint = {1, 0, 0};
  EXPECT_TRUE(s.renderer.drawIfChanged());
  img->isVisible = false;
  EXPECT_TRUE(s.renderer.drawIfChanged());
  EXPECT_EQ(s.renderer.drawnLeaves(), 1u);
  s.renderer.invalidate();
  EXPECT_TRUE(s.renderer.drawIfChanged());
}

TEST(Renderer, ListsTheVisibleLeavesWithTheirStageBoxesAndAlpha) {
  HeadlessStage s(80, 48);
  s.res.plain("a.png", 40, 20, kWhite);
  auto& f = s.engine.display;
  auto g = f.group(s.layer());
  g->alpha = 0.5;
  g->moveTo({100, 50});
  f.image(g.get(), "a.png", 10, 10);
  f.image(g.get(), "a.png", 0, 0)->isVisible = false;
  f.rect(g.get(), 0, 0, 10, 10)->alpha = 0;
  f.line(g.get(), {0, 0}, {30, 40}, 2);
  f.text(s.layer(), "7", 400, 240, "", 20);
  f.image(s.layer(), "missing.png", 0, 0);  // shows nothing

  const auto& items = s.renderer.collect();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].picture, "a.png");
  EXPECT_EQ(items[0].box, Box::of(100, 55, 120, 65));
  EXPECT_DOUBLE_EQ(items[0].alpha, 0.5);
  EXPECT_EQ(items[1].shape, "line");
  EXPECT_EQ(items[1].box, Box::of(99, 49, 131, 91));  // with half the stroke
  EXPECT_EQ(items[2].text, "7");
  EXPECT_DOUBLE_EQ(items[2].alpha, 1);
  EXPECT_EQ(items[2].kind, DisplayObject::Kind::Text);
}

// A text that takes the one edge shows, from the page in to its coloured letters, the ink line and
// then the light band: a red letter parts so from a red page.
TEST(Renderer, AnEdgedTextHasTheInkAndThenALightBandRoundItsColouredLetters) {
  HeadlessStage s(800, 480);
  auto& f = s.engine.display;
  f.rect(s.layer(), 400, 240, 800, 480, {1, 0.4, 0.4});
  f.text(s.layer(), "l", 400, 240, "", 80, {1, 0, 0})->edged = true;
  ASSERT_TRUE(s.renderer.drawIfChanged());
  // What each pixel of the row through the letter's middle is, from the left: page, ink, band, letter.
  std::string seen;
  for (int x = 300; x <= 400; ++x) {
    const Rgb p = s.at(x, 240);
    const char kind = p.r < 90 && p.g < 90                    ? 'i'
                      : p.g > 200 && p.b > 200                ? 'b'
                      : p.r > 200 && p.g < 50                 ? 'l'
                      : p.r > 200 && std::abs(p.g - 102) < 10 ? 'p'
                                                              : '.';
    if (kind != '.' && (seen.empty() || seen.back() != kind)) seen += kind;
  }
  EXPECT_EQ(seen.substr(0, 4), "pibl") << seen;
}

TEST(TextureCache, EvictsTheLeastRecentlyUsedToStayWithinItsBudget) {
  draw::TextureCache cache(800);  // two 10 x 10 entries
  cache.put("a", test_fixtures::tenByTenEntry());
  cache.put("b", test_fixtures::tenByTenEntry());
  ASSERT_NE(cache.find("a"), nullptr);
  cache.put("c", test_fixtures::tenByTenEntry());
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("a"), nullptr);
  EXPECT_NE(cache.find("c"), nullptr);
  EXPECT_EQ(cache.bytes(), 800u);
  cache.put("missing", {});  // remembers a failure, costs nothing
  EXPECT_EQ(cache.size(), 3u);
  // Room for an entry about to be made goes as the entry itself would make it.
  ASSERT_NE(cache.find("c"), nullptr);
  cache.makeRoom(400);
  EXPECT_FALSE(cache.contains("a"));
  EXPECT_TRUE(cache.contains("c"));
  EXPECT_EQ(cache.bytes(), 400u);
}

// Pictures are decoded into room already made: the cache and what is being decoded for it stay within
// the budget together, whether a frame decodes several pictures at once or one.
TEST(Renderer, MakesRoomInTheCacheBeforeItDecodesPictures) {
  TempFolder res;
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) res.plain(name, 64, 64, 0xff3366ccu);
  draw::Pictures pictures{res.path()};
  SilentAudio silent;
  Engine engine{pictures, silent, 1};
  auto target = draw::Headless::open(800, 480);
  // Two pictures and a half: each is drawn from its half-size copy, 36 x 36 with its pad.
  constexpr std::size_t kBudget = 13'000;
  draw::Renderer renderer{target->renderer(), engine.root(), pictures, engine.stageSize, kBudget};
  std::vector<std::size_t> cached;  // the cache's bytes as each picture was begun
  renderer.pictureMade = [&](const std::string&, int) { cached.push_back(renderer.cacheBytes()); };
  GroupRef shown;
  auto show = [&](std::initializer_list<const char*> names) {
    if (shown) shown->removeSelf();
    shown = engine.display.group(&engine.scenesLayer());
    double x = 100;
    for (const char* name : names) engine.display.image(shown.get(), name, x += 100, 200);
    renderer.drawIfChanged();
  };
  const std::size_t one = renderer.pictureLevelBytes("a.png", 1);
  show({"a.png", "b.png"});
  show({"c.png", "d.png"});  // two at once, with the cache nearly full
  show({"e.png"});           // and one alone
  ASSERT_EQ(cached.size(), 5u);
  EXPECT_LE(cached[2] + 2 * one, kBudget);
  EXPECT_LE(cached[4] + one, kBudget);
  EXPECT_LE(renderer.cacheBytes(), kBudget);
}

// A picture is drawn from the smallest of its half-size levels that it does not enlarge by more than
// a quarter: a 2-pixels-a-unit picture at 0.65 from its half-size level, not from the quarter, which
// left the edges of the sums' digits soft beside those drawn at 0.8; at 0.55 from the quarter, as a
// thin line shrunk further fades.
TEST(Renderer, DrawsAPictureFromALevelItHardlyEnlarges) {
  struct Case {
    double shrink;  // texels an output pixel
    int level;
  };
  const Case cases[] = {{0.5, 0},  {1, 0},    {1.57, 0}, {1.9, 1}, {2, 1},
                        {3.08, 1}, {3.64, 2}, {4, 2},    {6.5, 3}, {7.5, 3}};
  for (const auto& [shrink, level] : cases)
    EXPECT_EQ(draw::Renderer::levelOf(shrink, 4096, 4096), level) << shrink;
  // A picture is not halved below a pixel.
  EXPECT_EQ(draw::Renderer::levelOf(64, 4, 4096), 2);
}

// A picture drawn under 0.55 of its size on the stage is drawn from its small copy, and from 0.95 up
// from its large copy, where there is one of the same size, and from its own file otherwise; on
// either path, and by the size on the stage, so on an output twice the stage's size as well.
TEST(Renderer, DrawsPicturesShownSmallOrLargeFromTheirCopies) {
  constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kGreen = 0xff00ff00;
  for (const auto path : {draw::DrawingPath::Cpu, draw::DrawingPath::Geometry}) {
    TempFolder res;
    res.plain("imgs/pic.png", 80, 80, kRed);  // 40 units across
    res.plain("imgs/small/pic.png", 80, 80, kBlue);
    res.plain("imgs/large/pic.png", 80, 80, kGreen);
    res.plain("imgs/alone.png", 80, 80, kRed);
    res.plain("imgs/odd.png", 80, 80, kRed);
    res.plain("imgs/small/odd.png", 40, 40, kBlue);
    draw::Pictures pictures{res.path()};
    SilentAudio silent;
    Engine engine{pictures, silent, 1};
    auto target = draw::Headless::open(1600, 960);
    draw::Renderer renderer{target->renderer(), engine.root(), pictures, engine.stageSize, 64 << 20, path};
    auto& f = engine.display;
    struct Case {
      const char* file;
      double size;  // on the stage
      std::uint32_t drawn;
    };
    const Case cases[] = {
        {"imgs/pic.png", 16, kBlue},   // 0.4 of its size
        {"imgs/pic.png", 24, kRed},    // 0.6
        {"imgs/pic.png", 36, kRed},    // 0.9
        {"imgs/pic.png", 40, kGreen},  // whole
        {"imgs/pic.png", 60, kGreen},  // one and a half
        {"imgs/alone.png", 16, kRed},  // no small copy
        {"imgs/alone.png", 40, kRed},  // nor a large one
        {"imgs/odd.png", 16, kRed},    // a copy of another size is not one
    };
    double x = 10;
    for (const auto& c : cases) f.image(&engine.scenesLayer(), c.file, x += 85, 240, c.size, c.size);
    renderer.draw();
    x = 10;
    for (const auto& c : cases) {
      x += 85;
      EXPECT_EQ(target->pixel(static_cast<int>(x * 2), 480), c.drawn) << c.file << " at " << c.size;
    }
  }
}
