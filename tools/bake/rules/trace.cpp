// Tracing pictures, drawn from the very point lists that the tracing follows: for each glyph an
// outline (a white rim round a faint body, tinted by the page) and a mask (the body the brush dots
// may fill); the brush dot and the arrow that runs ahead of it.
#include <cmath>
#include <sstream>

#include "rules.hpp"
#include "trace/glyphs.hpp"

namespace bake::rules {
namespace {

using mirevo::trace::Glyph;
using mirevo::trace::kBrushSize;
using mirevo::trace::kPictureSize;

// Widths across the glyph's body, units. The brush dots grow to 1.1 times their size.
constexpr double kBody = kBrushSize * 1.1;
// Shown on each side of the body, so the outline's stroke is wider by twice this.
constexpr double kRim = 5;
// One unit more than the body on each side, so the mask reaches a little way under the rim.
constexpr double kMaskBody = kBody + 2;
// A right angle splits a stroke; a bend of 60 degrees stays within the curve.
constexpr double kCornerDegrees = 70;

struct Pt {
  double x, y;
};

// Strokes split at their sharp corners, so that a curve through the points keeps the corners.
std::vector<std::vector<Pt>> pieces(const Glyph& g) {
  std::vector<std::vector<Pt>> strokes;
  for (const auto& p : g) {
    // The first point opens a stroke even without its start mark. A new stroke takes its point at
    // once, so none is left empty and s.front() below holds.
    if (p.start || strokes.empty()) strokes.emplace_back();
    const Pt q{double(p.x), double(p.y)};
    // A repeated point would make a step of no length, whose atan2(0, 0) is direction 0 and could
    // pass for a corner. Only repeats within one stroke are dropped.
    if (!strokes.back().empty() && strokes.back().back().x == q.x && strokes.back().back().y == q.y) continue;
    strokes.back().push_back(q);
  }
  std::vector<std::vector<Pt>> out;
  for (const auto& s : strokes) {
    std::vector<Pt> cur{s.front()};
    for (std::size_t i = 1; i < s.size(); ++i) {
      cur.push_back(s[i]);
      if (i + 1 < s.size()) {
        const double a1 = std::atan2(s[i].y - s[i - 1].y, s[i].x - s[i - 1].x);
        const double a2 = std::atan2(s[i + 1].y - s[i].y, s[i + 1].x - s[i].x);
        double turn = std::fabs(a2 - a1) * 180 / M_PI;
        // Directions of 170 and -170 degrees differ by 340, but the stroke turns by only 20.
        if (turn > 180) turn = 360 - turn;
        if (turn > kCornerDegrees) {
          // The corner point ends one piece and begins the next, so the two still meet. (0,0),
          // (10,0), (10,10) turns by 90 and becomes (0,0)-(10,0) and (10,0)-(10,10).
          out.push_back(cur);
          cur = {s[i]};
        }
      }
    }
    out.push_back(cur);
  }
  return out;
}

// A smooth curve through the points of each piece.
void glyphPath(cairo_t* cr, const Glyph& g) {
  for (const auto& p : pieces(g)) {
    cairo_move_to(cr, p[0].x, p[0].y);
    // A line of no length still leaves a round dot under the round caps that strokeBody sets.
    if (p.size() == 1) {
      cairo_line_to(cr, p[0].x, p[0].y);
      continue;
    }
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      // Catmull-Rom as Bézier: the curve leaves b along a to c and reaches c along b to d, each
      // handle a sixth of that chord. At a piece's ends the missing neighbour is the end point
      // itself. With a and b at (0,0), c at (6,0) and d at (12,6), the handles are (1,0) and
      // (4,-1).
      const Pt& a = p[i > 0 ? i - 1 : 0];
      const Pt& b = p[i];
      const Pt& c = p[i + 1];
      const Pt& d = p[i + 2 < p.size() ? i + 2 : p.size() - 1];
      cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                     c.y - (d.y - b.y) / 6, c.x, c.y);
    }
  }
}

// Strokes the whole glyph in one go, so that where its pieces overlap a translucent colour is laid
// only once. Colour and operator are the caller's; the path is used up, so each call builds it
// anew.
void strokeBody(cairo_t* cr, const Glyph& g, double width) {
  glyphPath(cr, g);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Goes into the recipes. The "s" tells apart glyphs with the same points but different stroke
// breaks.
std::string pointsText(const Glyph& g) {
  std::ostringstream s;
  for (const auto& p : g) s << p.x << "," << p.y << (p.start ? "s " : " ");
  return s.str();
}

}  // namespace

void addTrace(const Paths&, Pictures& out) {
  for (std::string_view keyView : mirevo::trace::glyphKeys()) {
    const std::string key(keyView);
    // Each listed key must have a glyph, as the result is dereferenced unchecked. The lambdas
    // below keep their own copy of it.
    const Glyph g = *mirevo::trace::findGlyph(key);
    const std::string pts = pointsText(g);
    offer(out, "trace/stroke" + key + ".png", Picture{{}, "trace outline v1|" + pts, [g] {
                                                        Surface s = newSurface(kPictureSize, kPictureSize);
                                                        Context c = unitContext(s);
                                                        cairo_set_source_rgb(c.get(), 1, 1, 1);
                                                        strokeBody(c.get(), g, kBody + 2 * kRim);
                                                        // The body is cut out of the wide white stroke,
                                                        // leaving the rim. Without this the faint white
                                                        // would fall on solid white and not show.
                                                        cairo_set_operator(c.get(), CAIRO_OPERATOR_CLEAR);
                                                        strokeBody(c.get(), g, kBody);
                                                        // Back to normal painting, or the faint body would
                                                        // be erased as well.
                                                        cairo_set_operator(c.get(), CAIRO_OPERATOR_OVER);
                                                        cairo_set_source_rgba(c.get(), 1, 1, 1, 0.25);
                                                        strokeBody(c.get(), g, kBody);
                                                        return s;
                                                      }});
    offer(out, "trace/mask" + key + ".png", Picture{{}, "trace mask v1|" + pts, [g] {
                                                      Surface s = newSurface(kPictureSize, kPictureSize);
                                                      Context c = unitContext(s);
                                                      cairo_set_source_rgb(c.get(), 1, 1, 1);
                                                      strokeBody(c.get(), g, kMaskBody);
                                                      return s;
                                                    }});
  }
  offer(out, "trace/brush.png", Picture{{}, "brush v1", [] {
                                          Surface s = newSurface(kBrushSize, kBrushSize);
                                          Context c = unitContext(s);
                                          const double r = kBrushSize / 2.0;
                                          // Half a unit stays free all round, so the dot's soft
                                          // edge is not cut off by the canvas.
                                          cairo_arc(c.get(), r, r, r - 0.5, 0, 2 * M_PI);
                                          cairo_set_source_rgb(c.get(), 1, 1, 1);
                                          cairo_fill(c.get());
                                          return s;
                                        }});
  // The arrow points along +x, the direction of angle 0; the tracing turns it along the stroke.
  offer(out, "trace/btntrace.png", Picture{{}, "arrow v1", [] {
                                             Surface s = newSurface(40, 40);
                                             Context c = unitContext(s);
                                             cairo_t* cr = c.get();
                                             cairo_arc(cr, 20, 20, 17, 0, 2 * M_PI);
                                             cairo_set_source_rgb(cr, 1.0, 0.78, 0.15);
                                             // The disc's path is kept for its ink ring, which
                                             // reaches 17 + 1.5 = 18.5 from the centre and so
                                             // stays on the canvas.
                                             cairo_fill_preserve(cr);
                                             cairo_set_line_width(cr, 3);
                                             cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
                                             cairo_stroke(cr);
                                             // Shaft and head are two sub-paths under one stroke.
                                             // The shaft stops a unit short of the tip at 29, so
                                             // its round cap does not blunt the point.
                                             cairo_move_to(cr, 11, 20);
                                             cairo_line_to(cr, 28, 20);
                                             cairo_move_to(cr, 21, 12);
                                             cairo_line_to(cr, 29, 20);
                                             cairo_line_to(cr, 21, 28);
                                             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                                             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                                             cairo_set_line_width(cr, 4.5);
                                             cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
                                             cairo_stroke(cr);
                                             return s;
                                           }});
}

}  // namespace bake::rules
