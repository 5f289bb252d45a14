/*
 * Checks the tinted shapes and polygons that Builders makes, and two helpers that work on objects
 * already on the stage. Shapes and polygons are asked for by numbers that count from 1, while the
 * picture tables they come from count from 0; a number outside the tables gives a null pointer.
 * objinobj is a plain geometric test that needs no Builders object. swapobj starts tweens that the
 * page's registry owns, so its result shows only as the engine's time is advanced, and a sweep of
 * the page ends it early.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "support/app_fixture.hpp"

using namespace std::chrono_literals;
using mirevo::Builders;
using testing_support::AppFixture;

namespace {
engine::Color rgb(int r, int g, int b) {
  return engine::Color::rgb255(r, g, b);
}
}  // namespace

TEST(Shapes, AShapeIsItsOutlineUnderATintedFillScaledWithTheStretch) {
  AppFixture f;
  f.app.setContentScale(1, 0.5);
  // Without options a shape is red and at size 100, so its scales are just the content scale.
  auto plain = Builders(f.app).createshape(1);
  EXPECT_EQ(plain->tren->tint, rgb(255, 0, 0));
  EXPECT_DOUBLE_EQ(plain->xScale, 1);
  EXPECT_DOUBLE_EQ(plain->yScale, 0.5);

  auto s = Builders(f.app).createshape(3, {.color = {0, 128, 255}, .size = 40});
  // Shape 3 is entry 2 of the table, which holds the outline first and the fill second.
  const auto& octagon = f.app.imgs().shape[2];
  EXPECT_EQ(s->duoi->path, octagon[0]);
  EXPECT_EQ(s->tren->path, octagon[1]);
  EXPECT_EQ(s->child(0), s->duoi);  // the fill is drawn above the outline
  EXPECT_EQ(s->duoi->tint, engine::Color{});
  EXPECT_EQ(s->tren->tint, rgb(0, 128, 255));
  // 40 percent times each axis of the content scale: 0.4 * 1 and 0.4 * 0.5 = 0.2.
  EXPECT_DOUBLE_EQ(s->xScale, 0.4);
  EXPECT_DOUBLE_EQ(s->yScale, 0.2);
  EXPECT_EQ(s->id, 3);
  EXPECT_EQ(s->ten, "shape3");
  EXPECT_EQ(s->name, "octagon");
  EXPECT_EQ(f.console().back(), "octagon shape3");

  EXPECT_EQ(Builders(f.app).createshape(0), nullptr);
  EXPECT_EQ(Builders(f.app).createshape(9), nullptr);
}

TEST(Shapes, APolygonIsAnchoredOnItsCentreAndKnowsItsIndex) {
  AppFixture f;
  f.pictures.sizes[f.app.imgs().canh[1][2][1]] = {true, 300, 100};  // a wide fill over a square
  auto p = Builders(f.app).loc(2, 3, {.size = 50});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->duoi->path, f.app.imgs().canh[1][2][0]);
  EXPECT_EQ(p->id, 3);
  f.engine.scenesLayer().insert(p);
  p->x = 400, p->y = 240;
  // At size 50 the fill is 150 by 50, so around (400, 240) it spans 325 to 475 and 215 to 265. The
  // wide fill, not the square under it, sets the width.
  EXPECT_EQ(p->contentBounds(), engine::Box::of(325, 215, 475, 265));
  EXPECT_EQ(Builders(f.app).loc(3, 4), nullptr);
  EXPECT_EQ(Builders(f.app).loc(4, 1), nullptr);
}

TEST(Shapes, ObjInObjTestsTheCentreStrictlyInsideAndNeverWidensTheBox) {
  AppFixture f;
  auto& d = f.engine.display;
  auto target = d.rect(&f.engine.scenesLayer(), 100, 100, 100, 100);  // 50..150
  // Only the centre counts: at 149 the object reaches to 164, past the target, and is still
  // inside. A positive margin shrinks the target on every side, so 10 leaves 60 to 140, which
  // takes 139 and refuses 141.
  struct Case {
    double x, margin;
    bool inside;
  } cases[] = {
      {100, 0, true},  {149, 0, true},   {150, 0, false},                      // on the edge is outside
      {139, 10, true}, {141, 10, false}, {149, -20, true}, {151, -20, false},  // -20 counts as 0
  };
  for (const auto& c : cases) {
    auto a = d.rect(&f.engine.scenesLayer(), c.x, 100, 30, 30);
    EXPECT_EQ(Builders::objinobj(*a, *target, c.margin), c.inside) << c.x << " margin " << c.margin;
  }
}

TEST(Shapes, SwapObjTradesPlacesThroughTheMidpointAndGivesItsLength) {
  AppFixture f;
  engine::Scene page{f.engine};
  auto& d = f.engine.display;
  auto a = d.image(&page.view(), "a.png", 100, 200);
  auto b = d.image(&page.view(), "b.png", 300, 200);
  auto other = d.image(&page.view(), "c.png", 0, 0);
  const auto total = Builders(f.app).swapobj(b, a, 5, true);  // exchanged: a leads
  // The objects stand 200 apart. The first leg takes 200 / 1.5, about 133 ms, and the second 200 /
  // 1.8, about 111 ms; the call returns the sum at once, before anything has moved.
  EXPECT_EQ(total, engine::fromMs(200 / 1.5 + 200 / 1.8));
  EXPECT_EQ(page.view().child(0), a);  // a at the back, b in front
  EXPECT_EQ(page.view().child(2), b);
  EXPECT_EQ(page.registry().tweens(), 2u);

  // Stops exactly at the end of the first leg, where both are at the midpoint: a is 5 lower and
  // shrunk to 0.9, b is slightly enlarged.
  f.engine.advance(engine::fromMs(200 / 1.5));
  EXPECT_DOUBLE_EQ(a->x, 200);
  EXPECT_DOUBLE_EQ(a->y, 205);
  EXPECT_DOUBLE_EQ(a->xScale, 0.9);
  EXPECT_DOUBLE_EQ(b->xScale, 1.01);
  EXPECT_EQ(page.registry().tweens(), 4u);  // the second legs too
  // About 111 ms are left of the swap, so 200 ms is enough to finish it.
  f.play(200ms);
  EXPECT_EQ(a->position(), (engine::Point{300, 200}));
  EXPECT_EQ(b->position(), (engine::Point{100, 200}));
  EXPECT_DOUBLE_EQ(a->xScale, 1);
  EXPECT_DOUBLE_EQ(b->xScale, 1);
  // The swap changes the position but not the stored rest place: a now stands at 300 and still has
  // 100 here.
  EXPECT_EQ(*a->dx, 100);  // rest places are where they stood
  EXPECT_EQ(*b->dx, 300);

  // The page's sweep stops a swap halfway.
  Builders(f.app).swapobj(a, b, 5);
  f.play(50ms);
  page.registry().sweep();
  // 50 ms is well within the first leg, so a would keep moving if the sweep had missed its tween.
  const double stoppedAt = a->x;
  f.play(500ms);
  EXPECT_DOUBLE_EQ(a->x, stoppedAt);

  // Two objects at the same place: nothing to wait for, nothing moves.
  other->moveTo({40, 40});
  auto same = d.image(&page.view(), "d.png", 40, 40);
  // The length is worked out from the distance, so a distance of zero gives a duration of zero.
  EXPECT_EQ(Builders(f.app).swapobj(other, same, 5), engine::Duration::zero());
  f.play(100ms);
  EXPECT_EQ(other->position(), (engine::Point{40, 40}));
  EXPECT_EQ(same->position(), (engine::Point{40, 40}));
}
