/*
 * Exercises the plane geometry helpers with small hand-checked figures, from distances and angles
 * to polygons and groups. Coordinates are the screen's, with y growing downward, so a positive
 * turn looks clockwise and "right of a line" means below a line that runs right. Each test calls
 * the functions directly with literal points and shares no state with the others; the last one
 * also builds an engine, because it needs a real display group.
 */
#include "help/mathlib.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

using namespace mirevo::mathlib;
using engine::Point;

namespace {
// Compares each coordinate within an absolute 1e-9, because sines and cosines of right angles
// leave tiny remainders where the exact answer is 0.
void expectNear(Point got, Point want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}
}  // namespace

TEST(Mathlib, DistancesAndPointsAlongARay) {
  EXPECT_DOUBLE_EQ(lengthOf({0, 0}, {3, 4}), 5);
  expectNear(extrudeToLen({0, 0}, {10, 0}, 25), {25, 0});  // beyond the second point
  // The direction (3, 4) has length 5, so length 10 doubles it to (6, 8), which is added to the
  // first point, not the origin.
  expectNear(extrudeToLen({10, 10}, {13, 14}, 10), {16, 18});
}

TEST(Mathlib, AnglesGrowClockwiseOnTheScreen) {
  // The two expectations differ only above the x axis: between counts on to 270 and 315, while of
  // turns negative, -90 and -45.
  struct Case {
    Point to;
    double between, of;
  };
  for (const Case& c : {Case{{10, 0}, 0, 0}, Case{{0, 10}, 90, 90}, Case{{-10, 0}, 180, 180},
                        Case{{0, -10}, 270, -90}, Case{{10, -10}, 315, -45}}) {
    EXPECT_DOUBLE_EQ(angleBetweenPoints({0, 0}, c.to), c.between) << c.to.x << "," << c.to.y;
    EXPECT_DOUBLE_EQ(angleOfPoint(c.to), c.between);
    EXPECT_DOUBLE_EQ(angleOf({0, 0}, c.to), c.of);
  }
  // A direction a hair above +x stays below a full turn.
  EXPECT_LT(angleBetweenPoints({0, 0}, {1, -1e-300}), 360);

  expectNear(rotateAboutPoint({10, 0}, {0, 0}, 90), {0, 10});  // a quarter turn clockwise on the screen
  expectNear(rotateAboutPoint({20, 10}, {10, 10}, 180), {0, 10});
  expectNear(rotatePoint({0, 10}, 90), {-10, 0});
  expectNear(forcesByAngle(10, 90), {0, -10});  // counted the other way: 90 points up
  EXPECT_DOUBLE_EQ(PI(), M_PI);
  EXPECT_DOUBLE_EQ(getDegrees(getRadians(33)), 33);
}

TEST(Mathlib, DifferenceOfDegreesIsCorrectedOnce) {
  EXPECT_DOUBLE_EQ(divBetweenDegrees(350, -370), 360);  // 720 less one turn only
  // 10 - 350 is -340, which lies below -180 and gains one turn to give 20. The next case mirrors
  // it, and exactly 180 is left as it is.
  EXPECT_DOUBLE_EQ(divBetweenDegrees(10, 350), 20);
  EXPECT_DOUBLE_EQ(divBetweenDegrees(350, 10), -20);
  EXPECT_DOUBLE_EQ(divBetweenDegrees(180, 0), 180);
}

TEST(Mathlib, AnglesAtAPoint) {
  EXPECT_NEAR(angleAt({0, 0}, {10, 0}, {0, 10}), 90, 1e-9);
  EXPECT_NEAR(angleAt({0, 0}, {10, 0}, {-7, 0}), 180, 1e-9);  // a straight angle, not a failed arc cosine
  EXPECT_NEAR(angleAt({0, 0}, {10, 0}, {3, 0}), 0, 1e-9);
  EXPECT_TRUE(isPointInAngle({0, 0}, {10, 0}, {0, 10}, {5, 5}));
  EXPECT_TRUE(isPointInAngle({0, 0}, {10, 0}, {0, 10}, {5, 0}));  // on a side
  EXPECT_FALSE(isPointInAngle({0, 0}, {10, 0}, {0, 10}, {-5, 5}));
  EXPECT_FALSE(isPointInAngle({0, 0}, {10, 0}, {0, 10}, {5, -5}));
}

TEST(Mathlib, LinesAndSegments) {
  const auto side = isOnRight({0, 0}, {10, 0}, {5, 5});  // below a line running right: its right
  EXPECT_TRUE(side.right);
  // The cross product of (10, 0) and (5, 5) is 10 * 5 - 0 * 5 = 50. A point on the line gives 0,
  // which does not count as right.
  EXPECT_DOUBLE_EQ(side.cross, 50);
  EXPECT_FALSE(isOnRight({0, 0}, {10, 0}, {5, -5}).right);
  EXPECT_FALSE(isOnRight({0, 0}, {10, 0}, {20, 0}).right);

  expectNear(reflect({0, 0}, {1, 0}, {2, 3}), {2, -3});
  // The first two points give the mirror line, here the diagonal, so the third point has its x and
  // y swapped.
  expectNear(reflect({0, 0}, {1, 1}, {2, 0}), {0, 2});

  expectNear(doLinesIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}).value(), {5, 5});
  expectNear(doLinesIntersect({0, 0}, {10, 0}, {10, 0}, {10, 10}).value(), {10, 0});  // ends count
  EXPECT_FALSE(doLinesIntersect({0, 0}, {10, 0}, {0, 5}, {10, 5}));                   // parallel
  EXPECT_FALSE(doLinesIntersect({0, 0}, {10, 0}, {11, -5}, {11, 5}));                 // would meet beyond b

  expectNear(getClosestPoint({0, 0}, {10, 0}, {4, 7}), {4, 0});
  expectNear(getClosestPoint({0, 0}, {10, 0}, {-4, 7}), {0, 0});  // held to the segment
  expectNear(getClosestPoint({0, 0}, {10, 0}, {14, -3}), {10, 0});
}

TEST(Mathlib, PolygonsAndLists) {
  const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};  // clockwise on the screen
  EXPECT_TRUE(pointInPolygon(square, {5, 5}));
  EXPECT_FALSE(pointInPolygon(square, {15, 5}));
  EXPECT_FALSE(pointInPolygon(square, {5, -1}));
  const Polygon notch{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  EXPECT_FALSE(pointInPolygon(notch, {15, 20}));  // in the notch: two crossings on its left
  EXPECT_TRUE(pointInPolygon(notch, {25, 20}));
  // One containing polygon is enough. The second point lies in the notch and outside the square,
  // so neither polygon holds it.
  EXPECT_TRUE(pointInPolygons({notch, square}, {5, 5}));
  EXPECT_FALSE(pointInPolygons({notch, square}, {15, 20}));

  EXPECT_TRUE(isPolyClockwise(square));
  EXPECT_FALSE(isPolyClockwise(Polygon(square.rbegin(), square.rend())));

  // The mean of the corners: (0 + 10 + 5) / 3 = 5 and (0 + 0 + 30) / 3 = 10.
  expectNear(midPoint({{0, 0}, {10, 0}, {5, 30}}), {5, 10});
  EXPECT_EQ(clamp(-3, 0, 10), 0);
  EXPECT_EQ(clamp(13, 0, 10), 10);
  EXPECT_EQ(clamp(7, 0, 10), 7);
  // The whole comes first and the part second: 1 of 4 is 0.25.
  EXPECT_DOUBLE_EQ(fractionOf(4, 1), 0.25);
  EXPECT_DOUBLE_EQ(percentageOf(4, 1), 25);
}

TEST(Mathlib, MidPointOfAGroupCountsItsChildren) {
  testing_support::EngineFixture f;
  auto group = f.engine.display.group();
  f.engine.display.rect(group.get(), 10, 20, 5, 5);
  f.engine.display.circle(group.get(), 30, 40, 5);
  // The children's positions are averaged without weighing their sizes: (10 + 30) / 2 = 20 and (20
  // + 40) / 2 = 30.
  expectNear(midPoint(*group), {20, 30});
}
