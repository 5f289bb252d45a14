/*
 * Builds pictures and groups in the scenes layer, moves time on with play or run, and reads back
 * where the objects stand and which callbacks ran. Objects are held by shared handles, so a test
 * can still question one that has left the tree. Each test makes its own fixture, so no object or
 * clock time carries over between them.
 */
#include <gtest/gtest.h>

#include "support/fakes.hpp"

using namespace engine;
using testing_support::EngineFixture;

// The pictures fill 0..300 by 0..100 inside the group, so their centre is (150, 50). Anchored,
// that centre lands on (400, 240): left edge 400 - 150 = 250, top 240 - 50 = 190.
TEST(Display, AnchoredGroupIsPlacedByTheCentreOfItsContent) {
  EngineFixture f;
  auto g = f.engine.display.group(&f.engine.scenesLayer());
  f.engine.display.image(g.get(), "a.png", 50, 50);   // 0..100
  f.engine.display.image(g.get(), "b.png", 250, 50);  // 200..300
  g->x = 400, g->y = 240;
  EXPECT_EQ(g->contentBounds(), Box::of(400, 240, 700, 340));  // plain group: the origin
  g->anchorChildren = true;
  EXPECT_EQ(g->contentBounds(), Box::of(250, 190, 550, 290));  // anchored: the centre
}

// The hidden picture at x 300 is 100 wide and still pushes the right edge to 350. The turned one
// is 200 by 100 after scaling, and a quarter turn swaps the two sides.
TEST(Display, BoundsCountHiddenChildrenAndFollowScaleAndRotation) {
  EngineFixture f;
  auto g = f.engine.display.group(&f.engine.scenesLayer());
  auto hidden = f.engine.display.image(g.get(), "a.png", 300, 0);
  hidden->isVisible = false;
  f.engine.display.image(g.get(), "a.png", 0, 0);
  EXPECT_EQ(g->contentBounds(), Box::of(-50, -50, 350, 50));
  auto turned = f.engine.display.image(&f.engine.scenesLayer(), "a.png", 0, 0);
  turned->rotation = 90;
  turned->setScale(2, 1);
  auto box = turned->contentBounds();
  EXPECT_NEAR(box.width(), 100, 1e-9);
  EXPECT_NEAR(box.height(), 200, 1e-9);
}

// A touch handler, a tween and a frame listener all depend on the child, and removing its parent
// must silence all three.
TEST(Display, RemovalEndsTheSubtreeAndLeavesHandlesInert) {
  EngineFixture f;
  auto g = f.engine.display.group(&f.engine.scenesLayer());
  auto child = f.engine.display.image(g.get(), "a.png");
  int calls = 0;
  child->onTouch([&](const TouchEvent&) { return ++calls, true; });
  f.engine.tweens.to(child, {.x = 100.0}, 100ms, Easing::Linear, [&] { ++calls; });
  f.engine.onFrame([&] { ++calls; }, child->watch());
  g->removeSelf();
  g->removeSelf();  // twice is harmless
  f.play(1s);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(child->removed());
  EXPECT_FALSE(child->listens());
  f.engine.scenesLayer().insert(child);  // a removed object stays out
  EXPECT_EQ(child->parent(), g.get());
  EXPECT_EQ(f.engine.scenesLayer().numChildren(), 0u);
}

TEST(Display, RemovingFromInsideACallbackIsSafe) {
  EngineFixture f;
  auto g = f.engine.display.group(&f.engine.scenesLayer());
  auto a = f.engine.display.image(g.get(), "a.png", 400, 240);
  std::weak_ptr<Group> weakGroup = g;
  // The handler holds the group weakly, so it does not itself keep alive the tree that it takes
  // down while running.
  a->onTouch([weakGroup, &a](const TouchEvent&) {
    if (auto group = weakGroup.lock()) group->removeSelf();  // the last owner of the handler's object
    a->removeSelf();
    return true;
  });
  g.reset();
  f.engine.touch.down(0, {400, 240});
  f.engine.touch.up(0, {400, 240});
  EXPECT_TRUE(a->removed());
}

TEST(Tween, EndsAtItsDueTimeOnTheTargetAndCanBeCut) {
  EngineFixture f;
  auto img = f.engine.display.image(&f.engine.scenesLayer(), "a.png");
  Time endedAt{};
  f.engine.tweens.to(img, {.x = 100.0, .alpha = 0.0}, 300ms, Easing::OutExpo,
                     [&] { endedAt = f.engine.now(); });
  f.play(150ms);
  EXPECT_GT(img->x, 50);  // decelerating: past halfway at half time
  f.play(500ms);
  EXPECT_EQ(endedAt, Time{300ms});
  EXPECT_DOUBLE_EQ(img->x, 100);
  EXPECT_DOUBLE_EQ(img->alpha, 0);

  int completions = 0;
  auto t = f.engine.tweens.to(img, {.x = 0.0}, 100ms, Easing::Linear, [&] { ++completions; });
  // Half of the way from 100 to 0 is done here, hence 50 below.
  f.run(50ms);
  t->cancel();
  f.run(1s);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(img->x, 50, 1e-6);  // left where the cancelled tween had it
}

// The start value is read at 200 ms, not at the call: from 50 to 100, half way is 75. Read at the
// call it would be 0, giving 50.
TEST(Tween, DelayedTweenStartsFromTheValuesAtItsStart) {
  EngineFixture f;
  auto img = f.engine.display.image(&f.engine.scenesLayer(), "a.png");
  f.engine.tweens.to(img, {.x = 100.0}, 100ms, Easing::Linear, {}, 200ms);
  f.run(100ms);
  img->x = 50;
  f.run(150ms);  // started at 200 from 50, half way at 250
  EXPECT_NEAR(img->x, 75, 1e-6);
}
