#pragma once
// `mathlib`: plane geometry on stage points (x right, y down). Angles are degrees unless a name says
// radians; since y grows downward, a growing angle turns clockwise on the screen: 0 points right,
// 90 down, 180 left, 270 up. A polygon is its points in drawing order, closed from the last back to
// the first. Nothing here checks its input: two equal points where a direction is needed give no
// usable number.

#include <optional>
#include <vector>

#include "engine/display.hpp"
#include "engine/geometry.hpp"

namespace engine {
class Engine;
}

namespace mirevo::mathlib {

using engine::Point;
using Polygon = std::vector<Point>;

// The distance between a and b.
double lengthOf(Point a, Point b);
// The point at distance len from a on the ray from a through b (beyond b when len is longer).
Point extrudeToLen(Point a, Point b, double len);

double getRadians(double degrees);
double getDegrees(double radians);
// Pi, as 4 atan(1).
double PI();

// p turned about c by d degrees; a positive d turns clockwise on the screen.
Point rotateAboutPoint(Point p, Point c, double d);
// p turned about the origin.
Point rotatePoint(Point p, double d);

// The direction from a to b, from 0 up to but not including 360.
double angleBetweenPoints(Point a, Point b);
// The direction of the vector p, from 0 up to but not including 360.
double angleOfPoint(Point p);
// The direction from a to b, from -180 to 180.
double angleOf(Point a, Point b);
// a - b brought toward -180..180 by one turn at most.
double divBetweenDegrees(double a, double b);
// The angle at a between the directions to b and to c, by the law of cosines.
double angleAt(Point a, Point b, Point c);
// p lies within the angle at a between b and c (compared in whole degrees).
bool isPointInAngle(Point a, Point b, Point c, Point p);

// b / a, and b / a as a percentage.
double fractionOf(double a, double b);
double percentageOf(double a, double b);

// The mean of the points; the origin for none.
Point midPoint(const std::vector<Point>& points);
// The mean of the positions of the group's children.
Point midPoint(const engine::Group& group);
// The positions of the group's children, in order.
Polygon childPositions(const engine::Group& group);

// Which side of the line from a to b the point p lies on, as the screen shows it.
struct Side {
  bool right = false;  // cross > 0
  double cross = 0;    // (bx - ax)(py - ay) - (by - ay)(px - ax)
};
Side isOnRight(Point a, Point b, Point p);

// The mirror image of p in the line through a and b.
Point reflect(Point a, Point b, Point p);
// Where the segments ab and cd meet, ends included; nothing when they miss or are parallel.
std::optional<Point> doLinesIntersect(Point a, Point b, Point c, Point d);
// The point of the segment ab nearest to p.
Point getClosestPoint(Point a, Point b, Point p);

// The even-odd crossing test; horizontal edges are passed over.
bool pointInPolygon(const Polygon& poly, Point p);
bool pointInPolygons(const std::vector<Polygon>& polys, Point p);
// The points run clockwise on the screen.
bool isPolyClockwise(const Polygon& poly);

double clamp(double v, double lo, double hi);
// The vector of length f at d degrees counted anticlockwise on the screen from +x.
Point forcesByAngle(double f, double d);

// Options of polygonFill.
struct FillOptions {
  bool outside = false;  // fill the stage outside the polygon instead
  bool tiles = false;    // lay each strip as w by h tiles
  double w = 10, h = 10;
  std::optional<engine::Color> colour;  // else each piece a random light colour
};

// A new group of rectangles that fills the polygon with strips h high, one per scan line from its
// top to its bottom. With outside set the polygon is first joined, at its point nearest the stage's
// origin, to the stage's rectangle; the joining points go into poly itself.
engine::GroupRef polygonFill(engine::Engine& engine, Polygon& poly, const FillOptions& options = {});

}  // namespace mirevo::mathlib
