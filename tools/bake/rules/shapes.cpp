// Shape and polygon pairs on 184 x 184 canvases: the lower layer is the edge with a soft shadow, the
// upper layer the white body that pages tint. Also the circle of the circle numbers.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "../edge.hpp"
#include "rules.hpp"
#include "sources/imgs.hpp"

namespace bake::rules {
namespace {

constexpr double kCanvas = 184, kMid = kCanvas / 2;
// Shapes are seen from a tenth of their size (the disc of a fruit number) to the whole (the shape to
// spell, a counting box), in three ranges, each drawn from a copy whose edge is as wide on the stage
// there. Under 0.55 from a small copy (mirevo::smallCopyOf), its edge for about 0.3, the discs on
// fruit and pictures, where the band must part the disc from a dark panel; at 0.95 and over from a
// large copy (mirevo::largeCopyOf), for the whole; between from the file itself, which the pages show
// at 0.6 (the shapes to tap, the answer tray's discs, the sides to sort).
constexpr Edge kSmallEdge = edgeSeen(0.3, 0.2, true);
constexpr Edge kMiddleEdge = edgeSeen(0.6, 0.55, true);
constexpr Edge kLargeEdge = edgeSeen(1, 0.95, true);
constexpr double kShadow = 3;  // how far the shadow falls, down

// The bodies are shrunk about the centre so that the wider edge and the shadow stay on the canvas:
// both copies draw the body at one size, so that the upper layer fits either.
constexpr double kReach = kMid - 1 - kShadow - kSmallEdge.reach();

using Polygon = std::vector<std::pair<double, double>>;  // empty: the circle

Polygon regular(int sides, double radius, double turnDegrees) {
  Polygon p;
  for (int i = 0; i < sides; ++i) {
    const double a = (turnDegrees - 90 + 360.0 * i / sides) * M_PI / 180;
    p.emplace_back(kMid + radius * std::cos(a), kMid + radius * std::sin(a));
  }
  return p;
}

// A regular polygon moved so that its own box is centred on the canvas.
Polygon centred(Polygon p) {
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (auto [x, y] : p) {
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  for (auto& [x, y] : p) x += kMid - (x0 + x1) / 2, y += kMid - (y0 + y1) / 2;
  return p;
}

// The body shrunk about the canvas centre until it lies within kReach of it.
Polygon fitted(Polygon p) {
  double reach = 0;
  for (auto [x, y] : p) reach = std::max({reach, std::abs(x - kMid), std::abs(y - kMid)});
  const double k = std::min(1.0, kReach / reach);
  for (auto& [x, y] : p) x = kMid + (x - kMid) * k, y = kMid + (y - kMid) * k;
  return p;
}

void outline(cairo_t* cr, const Polygon& p, double dy = 0) {
  if (p.empty()) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kMid, kMid + dy, kReach, 0, 2 * M_PI);
    return;
  }
  cairo_move_to(cr, p[0].first, p[0].second + dy);
  for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].first, p[i].second + dy);
  cairo_close_path(cr);
}

std::string describe(const Polygon& p) {
  std::ostringstream s;
  for (auto [x, y] : p) s << x << "," << y << " ";
  return s.str();
}

Picture lower(const Polygon& p, const Edge& edge) {
  std::ostringstream recipe;
  recipe << "shape lower v7|" << edge.band << "|" << edge.line << "|" << describe(p);
  return Picture{{}, recipe.str(), [p, edge] {
                   Surface s = newSurface(kCanvas, kCanvas);
                   Context c = unitContext(s);
                   cairo_t* cr = c.get();
                   cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                   // Strokes are centred on the outline: each shows half its width outside the body.
                   outline(cr, p, kShadow);
                   cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
                   cairo_set_line_width(cr, 2 * edge.reach());
                   cairo_stroke_preserve(cr);
                   cairo_fill(cr);
                   outline(cr, p);
                   cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
                   cairo_stroke_preserve(cr);
                   cairo_fill(cr);
                   outline(cr, p);
                   cairo_set_source_rgb(cr, 1, 1, 1);
                   cairo_set_line_width(cr, 2 * edge.band);
                   cairo_stroke_preserve(cr);
                   cairo_fill(cr);
                   return s;
                 }};
}

Picture upper(const Polygon& p) {
  return Picture{{}, "shape upper v3|" + describe(p), [p] {
                   Surface s = newSurface(kCanvas, kCanvas);
                   Context c = unitContext(s);
                   cairo_t* cr = c.get();
                   outline(cr, p);
                   // The disc is lit from the upper left: white over most of it, so that its tint
                   // shows at full strength, greying only towards the far edge.
                   const double lit = kMid - 0.35 * kReach;
                   cairo_pattern_t* g =
                       p.empty() ? cairo_pattern_create_radial(lit, lit, 0, lit, lit, 1.35 * kReach)
                                 : cairo_pattern_create_linear(0, 10, 0, kCanvas - 10);
                   cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
                   if (p.empty()) cairo_pattern_add_color_stop_rgb(g, 0.6, 1, 1, 1);
                   cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.87, 0.90);
                   cairo_set_source(cr, g);
                   cairo_fill(cr);
                   cairo_pattern_destroy(g);
                   return s;
                 }};
}

void pair(Pictures& out, const std::string& lowerPath, const std::string& upperPath, const Polygon& body) {
  const Polygon p = fitted(body);
  offer(out, lowerPath, lower(p, kMiddleEdge));
  offer(out, mirevo::smallCopyOf(lowerPath), lower(p, kSmallEdge));
  offer(out, mirevo::largeCopyOf(lowerPath), lower(p, kLargeEdge));
  offer(out, upperPath, upper(p));
}

}  // namespace

void addShapes(const Paths&, Pictures& out) {
  const std::string f = "imgs/shape/";
  const std::vector<std::pair<std::string, Polygon>> shapes = {
      {"circle", {}},
      {"hexagon", centred(regular(6, 82, 30))},
      {"octagon", centred(regular(8, 84, 22.5))},
      {"pentagon", centred(regular(5, 84, 0))},
      {"square", {{22, 22}, {162, 22}, {162, 162}, {22, 162}}},
      {"trapezoid", {{54, 38}, {130, 38}, {168, 146}, {16, 146}}},
      {"triangle", centred(regular(3, 90, 0))},
      {"rectangle", {{12, 46}, {172, 46}, {172, 138}, {12, 138}}},
  };
  for (const auto& [name, p] : shapes) pair(out, f + name + ".png", f + name + "1.png", p);

  // Polygons that are not regular, for sorting by the number of sides.
  const std::vector<std::pair<std::string, Polygon>> others = {
      {"tamgiac1", {{30, 24}, {30, 160}, {164, 160}}},
      {"tamgiac2", {{108, 30}, {172, 150}, {12, 126}}},
      {"tugiac1", {{40, 30}, {150, 52}, {168, 150}, {18, 140}}},
      {"tugiac2", {{92, 14}, {164, 92}, {92, 170}, {20, 92}}},
      {"ngugiac1", {{92, 18}, {164, 80}, {164, 164}, {20, 164}, {20, 80}}},
      {"ngugiac2", {{70, 20}, {160, 46}, {168, 138}, {84, 168}, {14, 100}}},
  };
  for (const auto& [name, p] : others) pair(out, f + name + "-1.png", f + name + "-2.png", p);
}

}  // namespace bake::rules
