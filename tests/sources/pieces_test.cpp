/*
 * Checks the ready-made groups that Builders puts together: a vehicle with turning wheels, small
 * layout pieces and a check circle. The vehicle is the one with behaviour over time: run starts
 * its wheels, and stop, the page's sweep or removal from the stage halts them at the angle they
 * have reached. The other pieces are checked right after they are built, for their pictures,
 * places, scales and tints. The check circle ties the visibility of its mark to its checked flag,
 * both when built and when set later.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "support/app_fixture.hpp"

using namespace std::chrono_literals;
using mirevo::Builders;
using testing_support::AppFixture;

TEST(Vehicle, TheWheelsStandOnTheBodyAndStayStillUntilRun) {
  AppFixture f;
  auto v = Builders(f.app).cxe();
  EXPECT_EQ(v->than->path, "imgs/ctrl/play/xe1.png");
  EXPECT_EQ(v->than->position(), (engine::Point{0, 0}));
  EXPECT_EQ(v->banh1->path, "imgs/ctrl/play/xe2.png");
  EXPECT_EQ(v->banh1->position(), (engine::Point{-222, 120}));
  EXPECT_EQ(v->banh2->position(), (engine::Point{134, 120}));
  EXPECT_EQ(v->child(0), v->than);  // wheels drawn above the body
  EXPECT_EQ(v->timer, nullptr);
  v->stop();  // stopping wheels that never ran does nothing
  f.play(1s);
  EXPECT_DOUBLE_EQ(v->banh1->rotation, 0);
}

TEST(Vehicle, ThreeSecondsOfRunTurnEachWheelBackSixHundredDegreesAndStopKeepsTheAngle) {
  AppFixture f;
  engine::Scene page{f.engine};
  auto v = Builders(f.app).cxe();
  // The vehicle has to stand on the page for the sweep further down to reach its wheels.
  page.view().insert(v);
  v->run();
  v->run();  // asked twice, the wheels still turn at one speed
  // The drive across the page and the turning of the wheels are separate: the tween moves only x,
  // while run turns the wheels.
  f.engine.tweens.to(v, {.x = 400.0}, 3000ms);
  f.play(3000ms);
  // Three seconds at 200 degrees a second, backwards. Had the second run started another turn on
  // top of the first, this would be -1200.
  EXPECT_DOUBLE_EQ(v->banh1->rotation, -600);
  EXPECT_DOUBLE_EQ(v->banh2->rotation, -600);
  v->stop();
  f.play(500ms);
  EXPECT_DOUBLE_EQ(v->banh1->rotation, -600);

  // The page's sweep stops the wheels too, and so does removal.
  v->run();
  f.play(100ms);
  page.registry().sweep();
  f.play(500ms);
  // 100 ms of running add 20 degrees to the 600, and the 500 ms after the sweep add nothing.
  EXPECT_DOUBLE_EQ(v->banh1->rotation, -620);
  v->run();
  // Removed before any time has passed, so the angle stays at -620. The test's own reference keeps
  // the vehicle readable after removal.
  v->removeSelf();
  f.play(500ms);
  EXPECT_DOUBLE_EQ(v->banh2->rotation, -620);
}

TEST(LayoutPieces, TileBackgroundCircleNumbersAndPictureOnADisc) {
  AppFixture f;
  const auto& imgs = f.app.imgs();
  auto tile = Builders(f.app).bgvuong();
  EXPECT_EQ(tile->bg1->path, imgs.vuong[0]);
  EXPECT_EQ(tile->child(1), tile->bg2);
  EXPECT_EQ(tile->bg2->path, imgs.vuong[1]);
  EXPECT_EQ(tile->bg2->tint, engine::Color{});

  auto tens = Builders(f.app).createnum10();
  ASSERT_EQ(tens->arr.size(), 4u);
  // The four tens all lie on the group's origin, one over the other, until something moves them.
  for (const auto& c : tens->arr) {
    EXPECT_EQ(c->num, 10);
    EXPECT_DOUBLE_EQ(c->dsize, 50);
    EXPECT_EQ(c->position(), (engine::Point{0, 0}));
    EXPECT_EQ(c->parent(), tens.get());
  }

  f.app.setContentScale(0.5, 1);
  auto disc = Builders(f.app).createtronobj("imgs/some/picture.png", 80);
  EXPECT_EQ(disc->obj->path, "imgs/some/picture.png");
  EXPECT_EQ(disc->tron2->position(), (engine::Point{400, 240}));
  // Size 80 times the content scale of each axis: 0.8 * 0.5 = 0.4 across and 0.8 * 1 = 0.8 down.
  EXPECT_DOUBLE_EQ(disc->xScale, 0.4);
  EXPECT_DOUBLE_EQ(disc->yScale, 0.8);
  const auto& palette = mirevo::Number::palette();
  // Which palette colour the disc takes is not fixed, so the test asks only that it is one of
  // them.
  EXPECT_TRUE(std::any_of(palette.begin(), palette.end(), [&](const auto& c) {
    return disc->tron2->tint == engine::Color::rgb255(c[0], c[1], c[2]);
  }));
}

// Only the values true and false set the check circle: anything else does not compile.
template <class T>
concept Checks = requires(mirevo::CheckCircle c, Builders b, T v) {
  // These expressions are only checked for whether they compile; nothing in here runs.
  c.setcheck(v);
  b.creatcheck(v);
};
static_assert(Checks<bool>);
// An int would normally turn into a bool without a word, so this holds only while the implicit
// conversion is shut out.
static_assert(!Checks<int>);

TEST(LayoutPieces, TheCheckMarkShowsExactlyWhenChecked) {
  AppFixture f;
  auto unchecked = Builders(f.app).creatcheck();
  EXPECT_FALSE(unchecked->checked);
  EXPECT_FALSE(unchecked->check->isVisible);
  EXPECT_FALSE(Builders(f.app).creatcheck(false)->check->isVisible);
  auto c = Builders(f.app).creatcheck(true);
  EXPECT_TRUE(c->checked);
  EXPECT_TRUE(c->check->isVisible);
  EXPECT_EQ(c->check->tint, engine::Color::rgb255(0, 255, 90));
  EXPECT_EQ(c->tron2->tint, engine::Color::rgb255(255, 77, 228));
  EXPECT_EQ(c->check->position(), (engine::Point{400, 400}));
  c->setcheck(false);
  EXPECT_FALSE(c->checked);
  EXPECT_FALSE(c->check->isVisible);
}
