// The mascot's frame clip and the hit tests that drags and taps rely on.

#include <gtest/gtest.h>

#include "help/gfunc.hpp"
#include "help/movieselo.hpp"
#include "support/fakes.hpp"

using namespace mirevo;
using namespace std::chrono_literals;

namespace {

struct FrameClipFixture : testing::Test, testing_support::EngineFixture {
  FrameClipRef clip = newAnim(engine, gfunc::createPathImage("imgs/vobli/vobli.png", 45));
  FrameClipFixture() { engine.scenesLayer().insert(clip); }
  // The entries on show, one per change, over n display frames.
  std::vector<int> shown(int n) {
    std::vector<int> seen{clip->frameOnShow()};
    for (int i = 0; i < n; ++i) {
      play(16667us);
      if (clip->frameOnShow() != seen.back()) seen.push_back(clip->frameOnShow());
    }
    return seen;
  }
};

TEST_F(FrameClipFixture, AFinitePlayShowsEachEntryInTurnAndRestsOnTheFirst) {
  int done = 0;
  clip->setSpeed(1);
  clip->play({.frame = {42, 43, 44, 45}, .loop = 1}, [&] { ++done; });
  EXPECT_EQ(shown(10), (std::vector<int>{42, 43, 44, 45, 42}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(clip->playing());

  // Five passes of six entries: 30 entries, one completion after the last. The speed carries over.
  done = 0;
  clip->setSpeed(0.3);
  clip->play({.frame = {1, 13, 14, 15, 16, 2}, .loop = 5}, [&] { ++done; });
  int entries = 1;
  int last = clip->frameOnShow();
  for (int i = 0; i < 30 * 4 + 10; ++i) {
    play(16667us);
    if (clip->playing() && clip->frameOnShow() != last) ++entries;
    last = clip->frameOnShow();
    if (!clip->playing()) break;
  }
  EXPECT_EQ(entries, 30);
  EXPECT_EQ(clip->frameOnShow(), 1);
  EXPECT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(clip->speed(), 0.3);
}

TEST_F(FrameClipFixture, APlayThatReplacesAnotherDropsItsCompletionAndEndlessPlaysNeverEnd) {
  int first = 0, second = 0;
  clip->play({.frame = {9, 10, 11, 12}, .loop = 1}, [&] { ++first; });
  play(30ms);
  clip->play({.frame = {2, 4}, .loop = 0}, [&] { ++second; });
  play(5s);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(clip->playing());

  clip->stopAtFrame(1);
  EXPECT_FALSE(clip->playing());
  EXPECT_EQ(clip->frameOnShow(), 1);
  std::vector<std::string> lines;
  engine.log.setSink([&](const std::string& l) { lines.push_back(l); });
  clip->stopAtFrame(46);
  EXPECT_EQ(clip->frameOnShow(), 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "At movieselo:stopAtFrame Error: not Frame");
  int visible = 0;
  for (std::size_t i = 0; i < clip->numChildren(); ++i) visible += clip->child(i)->isVisible ? 1 : 0;
  EXPECT_EQ(visible, 1);
}

TEST(HitTests, StrictlyInsideTheShrunkBoxAndTheFirstTargetOfAListWins) {
  testing_support::EngineFixture f;
  auto& d = f.engine.display;
  auto& layer = f.engine.scenesLayer();
  auto a = d.image(&layer, "a.png", 100, 100);  // box 50..150
  auto b = d.image(&layer, "b.png", 140, 100);  // box 90..190, over a's right half
  auto finger = d.image(&layer, "f.png", 0, 0);
  finger->setScale(0.2);
  struct Case {
    engine::Point p;
    double inset;
    std::optional<std::size_t> hit;
  };
  const Case cases[] = {
      {{50, 100}, 0, std::nullopt},  // on the left edge: outside
      {{51, 100}, 0, 0},
      {{35, 100}, -20, 0},  // 15 left of the picture, found with a widened box
      {{120, 100}, 0, 0},   // in both: the lower index wins
      {{170, 100}, 0, 1},
      {{120, 100}, 40, std::nullopt},  // the boxes shrunk to 90..110 and 130..150
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gfunc::posInArrobj(c.p, {a, b}, c.inset), c.hit) << c.p.x << " inset " << c.inset;
    finger->moveTo(c.p);
    EXPECT_EQ(gfunc::objInArrobj(*finger, {a, b}, c.inset), c.hit) << "by its own position";
  }
  EXPECT_FALSE(gfunc::posInObj({100, 100}, nullptr)) << "no target after the last dot";

  // An object in a moved group: objInObj takes its own position, _objInObj where it stands.
  auto group = d.group(&layer);
  group->x = 300;
  auto inGroup = d.image(group.get(), "g.png", -200, 0);
  inGroup->setScale(0.1);
  auto far = d.image(&layer, "far.png", 400, 100);
  inGroup->y = 100;
  EXPECT_FALSE(gfunc::_objInObj(*inGroup, *far));
  EXPECT_TRUE(gfunc::_objInObj(*inGroup, *a));  // stands at (100, 100) on the stage
  EXPECT_FALSE(gfunc::objInObj(*inGroup, *a));  // its own x is -200

  // Removing a list: what went before is passed over and the list keeps its entries.
  std::vector<engine::ObjectRef> buttons{a, b, finger};
  b->removeSelf();
  gfunc::removeArrObj(buttons);
  EXPECT_TRUE(a->removed() && finger->removed());
  EXPECT_EQ(buttons.size(), 3u);
}

TEST(PathHelpers, NamesAndFramePaths) {
  EXPECT_EQ(gfunc::getNameImg("imgs/vocabulary/big/ice-cream.png"), "ice-cream");
  EXPECT_EQ(gfunc::createPathImage("imgs/vobli/vobli.png", 0).size(), 0u);
  const auto frames = gfunc::createPathImage("imgs/vobli/vobli.png", 45);
  ASSERT_EQ(frames.size(), 45u);
  EXPECT_EQ(frames.front(), "imgs/vobli/vobli1.png");
  EXPECT_EQ(frames.back(), "imgs/vobli/vobli45.png");
  EXPECT_EQ(gfunc::upperFirst("twenty-one"), "Twenty-one");
}

}  // namespace
