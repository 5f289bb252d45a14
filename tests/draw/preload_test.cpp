#include "draw/preload.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "draw/headless.hpp"
#include "draw/picture_preparer.hpp"
#include "draw/raster.hpp"
#include "support/fixtures.hpp"

using namespace engine;
using test_fixtures::TempFolder;

namespace {

// A page of three pictures: a backdrop and a ball shown at once, and a star that fades in later.
class Page : public Scene {
 public:
  using Scene::Scene;
  void create() override {
    auto& f = engine().display;
    f.image(&view(), "backdrop.png", 400, 240);
    f.image(&view(), "ball.png", 200, 200)->xScale = 0.5;
    star = f.image(&view(), "star.png", 600, 300);
    star->alpha = 0;
  }
  ImageRef star;
};

// Another scene, left before the page comes and kept built, hidden.
class Other : public Scene {
 public:
  using Scene::Scene;
  void create() override { engine().display.image(&view(), "other.png", 400, 240); }
};

// The app's drawing at 1280 x 800, with or without a preloader, and the picture levels the renderer
// had to make itself.
struct Drawing {
  explicit Drawing(const TempFolder& res, bool preloading, draw::Preloader::Options options = {})
      : pictures(res.path()), target(draw::Headless::open(1280, 800)) {
    engine.scenes.add("page", [](Engine& e) { return std::make_unique<Page>(e); });
    engine.scenes.add("other", [](Engine& e) { return std::make_unique<Other>(e); });
    if (preloading)
      preloader = std::make_unique<draw::Preloader>(engine, pictures, renderer, res / draw::kPagePicturesFile,
                                                    options);
    auto inner = renderer.pictureMade;
    renderer.pictureMade = [this, inner](const std::string& path, int level) {
      made.push_back(path + '@' + std::to_string(level));
      if (inner) inner(path, level);
    };
  }
  void frame() {
    engine.advance(std::chrono::milliseconds(16));
    renderer.drawIfChanged();
  }
  Page& page() { return static_cast<Page&>(*engine.scenes.current()); }

  draw::Pictures pictures;
  SilentAudio silent;
  Engine engine{pictures, silent, 1};
  std::unique_ptr<draw::Headless> target;
  draw::Renderer renderer{target->renderer(), engine.root(), pictures, engine.stageSize};
  std::unique_ptr<draw::Preloader> preloader;
  std::vector<std::string> made;
};

struct Resources : TempFolder {
  Resources() {
    picture("backdrop.png", 400, 240, [](int x, int y) { return 0xff000000u | ((x * 0x10101u) ^ (y << 8)); });
    picture("ball.png", 64, 64, [](int x, int y) { return (x + y) % 7 ? 0xffff4000u : 0x80ffffffu; });
    picture("star.png", 100, 100, [](int x, int) { return x < 50 ? 0xffffff00u : 0x00000000u; });
    plain("other.png", 400, 240, 0xff20a040u);
  }
  // The list as the page player writes it: the ball was drawn from its natural size to a quarter.
  void list(const std::string& text) const {
    std::ofstream(*this / draw::kPagePicturesFile) << "plays 3\n" << text;
  }
};

}  // namespace

TEST(Preloader, ThePicturesOfAnExpectedPageAreMadeBeforeItsFirstFrameAsTheRendererWouldMakeThem) {
  Resources res;
  res.list("page backdrop.png 3 2 2\npage ball.png 3 2 8\n");
  Drawing ahead(res, true), plain(res, false);

  ahead.engine.scenes.expect("page");
  ahead.preloader->finish();
  ahead.frame();  // the frame before the page: what was made goes into the cache
  EXPECT_TRUE(ahead.renderer.hasPictureLevel("backdrop.png", 0));
  EXPECT_TRUE(ahead.renderer.hasPictureLevel("ball.png", 1)) << "the ball drawn at half its size";

  for (Drawing* s : {&ahead, &plain}) {
    s->engine.scenes.go("page");
    s->frame();
  }
  EXPECT_EQ(ahead.made, std::vector<std::string>{}) << "the first frame of the page made nothing";
  EXPECT_EQ(plain.made, (std::vector<std::string>{"backdrop.png@0", "ball.png@1"}));

  // The star waits transparent: a look over the stage finds it before it fades in.
  ahead.preloader->finish();
  for (Drawing* s : {&ahead, &plain}) {
    s->frame();
    s->page().star->alpha = 1;
    s->frame();
  }
  EXPECT_EQ(ahead.made, std::vector<std::string>{});
  EXPECT_EQ(plain.made.back(), "star.png@0");

  int differ = 0;
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 1280; ++x) differ += ahead.target->pixel(x, y) != plain.target->pixel(x, y);
  EXPECT_EQ(differ, 0) << "pixels drawn from what was made ahead";
}

TEST(Preloader, APageGetsNoMoreThanItsBudgetAndAPictureOfAnEarlierVisitComesBack) {
  Resources res;
  res.list("page backdrop.png 3 2 2\npage ball.png 1 4 4\n");
  draw::Preloader::Options options;
  options.budget = 100'000;  // the ball, not the backdrop of 390 kB
  options.lookBudget = 50'000;
  Drawing s(res, true, options);
  s.engine.scenes.expect("page");
  s.preloader->finish();
  s.frame();
  EXPECT_FALSE(s.renderer.hasPictureLevel("backdrop.png", 0));
  EXPECT_TRUE(s.renderer.hasPictureLevel("ball.png", 1));

  // The page is seen, and the cache lets its pictures go; expected again, the page gets back what it
  // showed, the star it faded in among them.
  s.engine.scenes.go("page");
  s.frame();
  s.page().star->alpha = 1;
  s.frame();
  s.engine.scenes.removeAll();
  s.renderer.resetTextures();
  s.engine.scenes.expect("page");
  s.preloader->finish();
  s.frame();
  EXPECT_TRUE(s.renderer.hasPictureLevel("star.png", 0));
  EXPECT_TRUE(s.renderer.hasPictureLevel("ball.png", 1));
  EXPECT_FALSE(s.renderer.hasPictureLevel("backdrop.png", 0)) << "still over the budget";
}

// A picture with a small and a large copy, drawn from its whole size to an eighth, is made ahead from
// each file over the shrinks the renderer draws that file at, and from none outside them.
TEST(Preloader, APictureIsMadeAheadFromEachCopyItIsDrawnFrom) {
  Resources res;
  res.plain("small/ball.png", 64, 64, 0xff0000ffu);
  res.plain("large/ball.png", 64, 64, 0xff00ff00u);
  res.list("page ball.png 3 1 8\n");
  Drawing s(res, true);
  s.engine.scenes.expect("page");
  s.preloader->finish();
  s.frame();
  // At 1280 x 800 a stage unit is 1.6 pixels: the large copy up to a shrink of 2.1 (level 0), the
  // file from there to 3.6 (levels 0 and 1), the small copy past it (levels 1 and 2).
  EXPECT_TRUE(s.renderer.hasPictureLevel("large/ball.png", 0));
  EXPECT_FALSE(s.renderer.hasPictureLevel("large/ball.png", 1));
  EXPECT_TRUE(s.renderer.hasPictureLevel("ball.png", 1));
  EXPECT_FALSE(s.renderer.hasPictureLevel("ball.png", 2));
  EXPECT_TRUE(s.renderer.hasPictureLevel("small/ball.png", 2));
}

// What a coming page was given stays while the page on screen fills the cache, until the page draws
// it or another page is expected. No more than half the cache is spared so, nor what the frames of
// the last half second needed; what finds no room is spared once the page on screen needs less.
TEST(TextureCache, AnEntryMadeAheadGoesLastUntilItIsFirstUsed) {
  draw::TextureCache cache(2000);  // five 10 x 10 entries
  cache.beginFrame();
  for (const char* key : {"ahead", "also", "more"}) {
    cache.put(key, test_fixtures::tenByTenEntry());
    EXPECT_TRUE(cache.spare(key, true));
  }
  EXPECT_EQ(cache.spared(), 800u) << "half the budget";
  for (const char* key : {"b", "c", "d", "e", "f"}) {
    cache.beginFrame();
    cache.put(key, test_fixtures::tenByTenEntry());
  }
  EXPECT_TRUE(cache.contains("ahead"));
  EXPECT_TRUE(cache.contains("also"));
  EXPECT_FALSE(cache.contains("more"));
  EXPECT_EQ(cache.bytes(), 2000u);
  ASSERT_NE(cache.find("ahead"), nullptr);  // drawn: an entry like any other from now on
  EXPECT_EQ(cache.spared(), 400u);
  cache.spareNoLonger();
  for (const char* key : {"g", "h", "i", "j", "k"}) cache.put(key, test_fixtures::tenByTenEntry());
  EXPECT_FALSE(cache.contains("also"));

  // A frame that drew with four of the five entries leaves no room to spare.
  cache.beginFrame();
  for (const char* key : {"g", "h", "i", "j"}) cache.find(key);
  cache.beginFrame();
  EXPECT_TRUE(cache.spare("k"));
  EXPECT_EQ(cache.spared(), 0u);
  EXPECT_FALSE(cache.spare("gone"));
  // Nor does one drawn after it again only where one of them lies.
  cache.find("g");
  cache.beginFrame();
  EXPECT_EQ(cache.spared(), 0u);
  // Half a second after the frame that drew with four, the entry is spared.
  for (int i = 0; i < 28; ++i) cache.beginFrame();
  EXPECT_EQ(cache.spared(), 0u);
  cache.beginFrame();
  EXPECT_EQ(cache.spared(), 400u);

  // Copies found with the picture they were made from need no room of their own: without them the
  // frame would draw from the picture. Four drawn with, three of them so, leave room to spare.
  cache.spareNoLonger();
  cache.find("g");
  for (const char* key : {"h", "i", "j"}) cache.find(key, draw::TextureCache::Use::Unneeded);
  cache.beginFrame();
  EXPECT_TRUE(cache.spare("k"));
  EXPECT_EQ(cache.spared(), 400u);
}

// Room made for pictures about to be decoded takes what the frame being drawn has used last, after
// even what a coming page was given: the frame would only make it again. Made to hold them all, it
// takes everything.
TEST(TextureCache, RoomMadeInAFrameTakesWhatItHasUsedLast) {
  draw::TextureCache cache(2000);  // five 10 x 10 entries
  cache.beginFrame();
  cache.put("drawn", test_fixtures::tenByTenEntry());
  cache.beginFrame();
  ASSERT_NE(cache.find("drawn"), nullptr);
  for (const char* key : {"ahead", "also"}) {
    cache.put(key, test_fixtures::tenByTenEntry());
    ASSERT_TRUE(cache.spare(key, true));
  }
  ASSERT_EQ(cache.spared(), 800u);
  cache.makeRoom(1200);
  EXPECT_TRUE(cache.contains("drawn"));
  EXPECT_EQ(cache.bytes(), 800u);
  cache.makeRoom(2000);
  EXPECT_EQ(cache.bytes(), 0u);
}

// What the page is remembered to show is its own: not the pictures of a scene it fades in over, nor
// those of a scene kept built and hidden.
TEST(Preloader, APageIsNotGivenThePicturesOfOtherScenes) {
  Resources res;
  res.list("");
  Drawing s(res, true);
  s.engine.scenes.go("other");
  s.frame();
  s.renderer.resetTextures();  // so the fade draws the other scene's picture anew
  s.engine.scenes.expect("page");
  s.engine.scenes.go("page", {Effect::CrossFade, std::chrono::milliseconds(300)});
  for (int i = 0; i < 30; ++i) s.frame();
  ASSERT_FALSE(s.engine.scenes.changing());
  ASSERT_NE(std::find(s.made.begin(), s.made.end(), "other.png@0"), s.made.end());

  // The page has been looked over, with the other scene built behind it; expected again, it gets
  // what it showed.
  s.engine.scenes.removeAll();
  s.renderer.resetTextures();
  s.engine.scenes.expect("page");
  s.preloader->finish();
  s.frame();
  EXPECT_TRUE(s.renderer.hasPictureLevel("backdrop.png", 0)) << "the page's own";
  EXPECT_FALSE(s.renderer.hasPictureLevel("other.png", 0));
}

// While a coming page's pictures are made, the cache keeps room for the one being made: the two stay
// within its budget together.
TEST(Preloader, TheCacheKeepsRoomForThePictureBeingMade) {
  Resources res;
  res.list("page backdrop.png 3 2 2\n");
  draw::Pictures pictures(res.path());
  SilentAudio silent;
  Engine engine{pictures, silent, 1};
  engine.scenes.add("other", [](Engine& e) { return std::make_unique<Other>(e); });
  engine.scenes.add("page", [](Engine& e) { return std::make_unique<Page>(e); });
  auto target = draw::Headless::open(1280, 800);
  constexpr std::size_t kBudget =
      1'000'000;  // 394 kB for the other scene's picture, twice as much to make the backdrop
  draw::Renderer renderer{target->renderer(), engine.root(), pictures, engine.stageSize, kBudget};
  draw::Preloader preloader(engine, pictures, renderer, res / draw::kPagePicturesFile);
  engine.scenes.go("other");
  renderer.drawIfChanged();
  ASSERT_GT(renderer.cacheBytes(), kBudget / 3);

  engine.scenes.expect("page");
  EXPECT_EQ(preloader.beingMade(), 2 * renderer.pictureLevelBytes("backdrop.png", 0)) << "decoded and made";
  EXPECT_LE(renderer.cacheBytes() + preloader.beingMade(), kBudget);
  preloader.finish();
  renderer.drawIfChanged();
  EXPECT_EQ(preloader.beingMade(), 0u);
  EXPECT_TRUE(renderer.hasPictureLevel("backdrop.png", 0));
}

// The largest pages show backgrounds, the page's frame and its curtains in every play: more than half
// the cache at 1280 x 800, and all of it is made ahead.
TEST(Preloader, APageOfLargeBackgroundsIsMadeWhole) {
  Resources res;
  std::string list;
  for (int i = 1; i <= 4; ++i) {  // 10.9 MB each with the pad
    const std::string name = "wall" + std::to_string(i) + ".png";
    res.plain(name, 1700, 1600, 0xff806040u + static_cast<std::uint32_t>(i));
    list += "page " + name + " 3 1 1\n";
  }
  res.list(list);
  Drawing s(res, true);
  s.engine.scenes.expect("page");
  s.preloader->finish();
  s.frame();
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(s.renderer.hasPictureLevel("wall" + std::to_string(i) + ".png", 0)) << i;
}

// For the CPU the preparer also finds the part of each level that is all opaque, which the drawing
// thread would otherwise look for in the frame that first shows it.
TEST(PicturePreparer, FindsTheOpaquePartOfWhatItMakesForTheCpu) {
  Resources res;
  draw::Pictures pictures(res.path());
  draw::PicturePreparer preparer(pictures, 1);
  preparer.ask({"star.png", 0, 0, true});       // its left half opaque
  preparer.ask({"backdrop.png", 0, 0, false});  // for the GPU
  preparer.finish();
  const auto made = preparer.take();
  ASSERT_EQ(made.size(), 2u);
  const auto& star = made[0].path == "star.png" ? made[0] : made[1];
  const auto& backdrop = made[0].path == "star.png" ? made[1] : made[0];
  ASSERT_TRUE(star.opaque);
  const int pad = draw::kPad;
  EXPECT_EQ(star.opaque->x, pad);
  EXPECT_EQ(star.opaque->y, pad);
  EXPECT_EQ(star.opaque->w, 50);
  EXPECT_EQ(star.opaque->h, 100);
  EXPECT_FALSE(backdrop.opaque);
}
