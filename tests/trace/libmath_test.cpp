#include "trace/libmath.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mirevo::libMath;

namespace {
void expectNear(Point got, Point want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}
}  // namespace

TEST(LibMath, ExtrudeBetweenAShortestAndALongestLength) {
  expectNear(extrudeToLen({0, 0}, {12, 0}, 5, 5), {5, 0});
  expectNear(extrudeToLen({0, 0}, {3, 0}, 5, 5), {5, 0});  // a short distance is lengthened
  expectNear(extrudeToLen({0, 0}, {0, 6}, 2, 8), {0, 6});  // within the range: b itself
  expectNear(extrudeToLen({0, 0}, {30, 40}, 2, 10), {6, 8});
  expectNear(extrudeToLen({0, 0}, {10, 0}, 25), {25, 0});  // without a longest length: as mathlib
}

TEST(LibMath, RotationRoundsWhenAsked) {
  const Point turned = rotateAboutPoint({10, 0}, {0, 0}, 45);
  EXPECT_NEAR(turned.x, 7.0710678, 1e-6);
  EXPECT_EQ(rotateAboutPoint({10, 0}, {0, 0}, 45, true), (Point{7, 7}));
  EXPECT_EQ(rotateAboutPoint({10, 0}, {0, 0}, 90, true), (Point{0, 10}));
}

TEST(LibMath, ItsOwnMembers) {
  EXPECT_DOUBLE_EQ(smallestAngleDiff(350, -370), 360);
  EXPECT_DOUBLE_EQ(getDistancePoint({4, 7}, {0, 0}, {10, 0}), 7);
  EXPECT_DOUBLE_EQ(getDistancePoint({13, 4}, {0, 0}, {10, 0}), 5);  // to the nearer end
  EXPECT_DOUBLE_EQ(nearest(17, 5), 15);
  EXPECT_DOUBLE_EQ(nearest(18, 5), 20);
  EXPECT_DOUBLE_EQ(nearest(0.26, 0.1), 0.30000000000000004);

  const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_DOUBLE_EQ(polygonArea(square), 100);
  EXPECT_DOUBLE_EQ(polygonArea(Polygon(square.rbegin(), square.rend())), 100);
  EXPECT_DOUBLE_EQ(polygonArea(Polygon{{0, 0}, {4, 0}, {0, 3}}), 6);
}

TEST(LibMath, PolyClockwiseStartsAtTheTopAndTurnsClockwise) {
  const Polygon shuffled{{0, 5}, {5, 10}, {5, 0}, {10, 5}};
  const Polygon ordered = PolyClockwise(shuffled);
  EXPECT_EQ(ordered, (Polygon{{5, 0}, {10, 5}, {5, 10}, {0, 5}}));
  EXPECT_TRUE(isPolyClockwise(ordered));
  EXPECT_EQ(shuffled.front(), (Point{0, 5}));  // the caller's list is left as it was

  // Points on one line through the top: every point still comes out once, the top first.
  Polygon inLine{{0, 10}, {5, 10}, {0, 0}, {0, 5}, {10, 0}};
  Polygon out = PolyClockwise(inLine);
  EXPECT_EQ(out.front(), (Point{0, 0}));
  auto byXY = [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
  std::sort(out.begin(), out.end(), byXY);
  std::sort(inLine.begin(), inLine.end(), byXY);
  EXPECT_EQ(out, inLine);
}
