#pragma once
// `libMath`: the tracing geometry. The routines of mathlib, with a few more and two extended forms:
// extrudeToLen between a shortest and a longest length, and rotateAboutPoint rounding to whole units.

#include <vector>

#include "help/mathlib.hpp"

namespace mirevo::libMath {

using engine::Point;
using mathlib::Polygon;
using mathlib::Side;

using mathlib::angleAt;
using mathlib::angleBetweenPoints;
using mathlib::angleOf;
using mathlib::angleOfPoint;
using mathlib::clamp;
using mathlib::divBetweenDegrees;
using mathlib::doLinesIntersect;
using mathlib::extrudeToLen;
using mathlib::forcesByAngle;
using mathlib::fractionOf;
using mathlib::getClosestPoint;
using mathlib::getDegrees;
using mathlib::getRadians;
using mathlib::isOnRight;
using mathlib::isPointInAngle;
using mathlib::isPolyClockwise;
using mathlib::lengthOf;
using mathlib::midPoint;
using mathlib::percentageOf;
using mathlib::PI;
using mathlib::pointInPolygon;
using mathlib::pointInPolygons;
using mathlib::reflect;
using mathlib::rotateAboutPoint;
using mathlib::rotatePoint;

// The point on the ray from a through b at the distance from a to b held within [min, max]: b itself
// when that distance lies in the range.
Point extrudeToLen(Point a, Point b, double min, double max);
// rotateAboutPoint, with both coordinates rounded to whole units when round is set.
Point rotateAboutPoint(Point p, Point c, double d, bool round);

// The same as divBetweenDegrees.
double smallestAngleDiff(double a, double b);
// The distance from p to the nearest point of the segment ab.
double getDistancePoint(Point p, Point a, Point b);
// The area, positive whatever the direction of the points.
double polygonArea(const Polygon& poly);
// The area of the polygon of the positions of the group's children.
double polygonArea(const engine::Group& group);
// The same points in clockwise order on the screen, starting from the topmost one.
Polygon PolyClockwise(const Polygon& points);
// v rounded to the nearest whole multiple of step.
double nearest(double v, double step);

}  // namespace mirevo::libMath
