// The six pictures that the dot board reveals. Each is drawn round the board's own dots, so its
// outline passes through every dot: the picture is 440 x 340, centred at (470, 280) on the stage,
// so a dot at stage (x, y) is at (x - 250, y - 110) on the picture.
#include <cmath>
#include <functional>

#include "rules.hpp"

namespace bake::rules {
namespace {

// The left and top edges come to 250 and 110, so moving the stage centre or the size here shifts
// the dots in each drawing, but not the details given as plain picture coordinates.
constexpr double kW = 440, kH = 340, kLeft = 470 - kW / 2, kTop = 280 - kH / 2;
// A stroke is centred on its path, so 3 units of this line fall outside the dots. The dots nearest
// a side, such as the cube's top one at y = 5, still leave it 2 units of canvas.
constexpr double kLine = 6;

struct P {
  double x, y;
};
using Outline = std::vector<P>;

// Turns stage dots into picture points, in the order given: the star's first dot (470, 121)
// becomes (220, 11).
Outline onPicture(std::initializer_list<P> stage) {
  Outline out;
  for (P p : stage) out.push_back({p.x - kLeft, p.y - kTop});
  return out;
}

// Needs at least one point, since the first is read unchecked. Closing the path joins the last
// point to the first, so callers don't repeat it.
void path(cairo_t* cr, const Outline& o) {
  cairo_new_path(cr);
  cairo_move_to(cr, o[0].x, o[0].y);
  for (std::size_t i = 1; i < o.size(); ++i) cairo_line_to(cr, o[i].x, o[i].y);
  cairo_close_path(cr);
}

void rgb(cairo_t* cr, unsigned hex) {
  cairo_set_source_rgb(cr, ((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0);
}

void fillPath(cairo_t* cr, const Outline& o, unsigned colour) {
  path(cr, o);
  rgb(cr, colour);
  cairo_fill(cr);
}

void strokePath(cairo_t* cr, const Outline& o, double width) {
  path(cr, o);
  rgb(cr, 0x2a1c4d);
  cairo_set_line_width(cr, width);
  // Round joins keep sharp corners, such as the star's tips, from growing long mitred spikes.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Starts no new path of its own: it relies on the fill, stroke or clip before it having cleared
// the last one.
void line(cairo_t* cr, P a, P b, double width, unsigned colour) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  rgb(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void disc(cairo_t* cr, P c, double r, unsigned colour) {
  // Without a fresh path, the arc would be joined by a straight line to any point left over.
  cairo_new_path(cr);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
  rgb(cr, colour);
  cairo_fill(cr);
}

P lerp(P a, P b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A face of the cube split into 3 x 3 cells: corners a (top), b, c, d in order round the face.
void cubeFace(cairo_t* cr, P a, P b, P c, P d, const unsigned (&colours)[3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Blends along a-b and d-c by u, then between those two points by v, so (0, 0) is a, (1, 0)
      // is b, (1, 1) is c and (0, 1) is d. Neighbouring cells get their shared corners from the
      // same formula and so meet without gaps.
      auto at = [&](double u, double v) { return lerp(lerp(a, b, u), lerp(d, c, u), v); };
      const P p1 = at(i / 3.0, j / 3.0), p2 = at((i + 1) / 3.0, j / 3.0),
              p3 = at((i + 1) / 3.0, (j + 1) / 3.0), p4 = at(i / 3.0, (j + 1) / 3.0);
      // The colours run in diagonals: cells (0, 2), (1, 1) and (2, 0) all take the third, and each
      // row and column has all three entries once.
      fillPath(cr, {p1, p2, p3, p4}, colours[(i + j) % 3]);
      strokePath(cr, {p1, p2, p3, p4}, 4);
    }
}

// Clips to the outline while `draw` runs.
void inside(cairo_t* cr, const Outline& o, const std::function<void()>& draw) {
  // A clip can only be narrowed, so the saved state is what lifts it again. The restore also
  // undoes the colour, line width and cap that `draw` sets.
  cairo_save(cr);
  path(cr, o);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
}

void star(cairo_t* cr) {
  const Outline o = onPicture({{470, 121},
                               {532, 199},
                               {635, 233},
                               {567, 317},
                               {577, 421},
                               {470, 383},
                               {358, 421},
                               {368, 317},
                               {306, 233},
                               {409, 199}});
  fillPath(cr, o, 0xffd23f);
  inside(cr, o, [&] {
    fillPath(cr, {{0, 250}, {kW, 180}, {kW, kH}, {0, kH}}, 0xffb81c);
    disc(cr, {190, 180}, 11, 0x2a1c4d);
    disc(cr, {250, 180}, 11, 0x2a1c4d);
    disc(cr, {172, 206}, 10, 0xff8a80);
    disc(cr, {268, 206}, 10, 0xff8a80);
    cairo_new_path(cr);
    // With y pointing down, angles grow clockwise, so this arc runs through its lowest point,
    // (220, 222), and makes a smile.
    cairo_arc(cr, 220, 200, 22, 0.2 * M_PI, 0.8 * M_PI);
    rgb(cr, 0x2a1c4d);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  });
  // Stroked after the clip is lifted, or the outer half of the line would be cut away.
  strokePath(cr, o, kLine);
}

void rubik(cairo_t* cr) {
  const Outline o = onPicture({{463, 115}, {609, 160}, {599, 332}, {463, 421}, {317, 332}, {306, 160}});
  const P top = o[0], right = o[1], rightLow = o[2], bottom = o[3], leftLow = o[4], left = o[5];
  // Top is at y = 5 and right and left at y = 50, so the centre falls at y = 95, as far below them
  // as top is above. The three faces meet there and together cover the whole outline, which is why
  // it gets no fill first.
  const P centre{top.x, top.y + 2 * (right.y - top.y)};
  cubeFace(cr, top, right, centre, left, {0xffffff, 0xffd23f, 0xffffff});
  cubeFace(cr, left, centre, bottom, leftLow, {0xe53935, 0x43a047, 0x1e88e5});
  cubeFace(cr, centre, right, rightLow, bottom, {0x1e88e5, 0xfb8c00, 0x43a047});
  strokePath(cr, o, kLine);
}

void house(cairo_t* cr) {
  const Outline o =
      onPicture({{349, 121}, {582, 121}, {661, 232}, {650, 350}, {516, 412}, {302, 396}, {280, 270}});
  fillPath(cr, o, 0xfff1d6);
  inside(cr, o, [&] {
    fillPath(cr, {{0, 0}, {kW, 0}, {kW, 128}, {0, 150}}, 0xe0533d);
    for (double x = 40; x < kW; x += 44) line(cr, {x, 0}, {x - 10, 140}, 3, 0xb83b2a);
    line(cr, {0, 150}, {kW, 128}, 8, 0x2a1c4d);
    fillPath(cr, {{190, 205}, {250, 205}, {250, 320}, {190, 320}}, 0x8d5a3b);
    disc(cr, {238, 265}, 5, 0xffd23f);
    for (double x : {80.0, 300.0}) {
      fillPath(cr, {{x, 175}, {x + 60, 175}, {x + 60, 235}, {x, 235}}, 0x7ec8f2);
      line(cr, {x + 30, 175}, {x + 30, 235}, 4, 0xffffff);
      line(cr, {x, 205}, {x + 60, 205}, 4, 0xffffff);
      // The frame comes after the glazing bars and hides their round ends, which reach 2 units
      // past the pane.
      strokePath(cr, {{x, 175}, {x + 60, 175}, {x + 60, 235}, {x, 235}}, 5);
    }
    strokePath(cr, {{190, 205}, {250, 205}, {250, 320}, {190, 320}}, 5);
  });
  strokePath(cr, o, kLine);
}

void xylophone(cairo_t* cr) {
  const Outline o = onPicture({{404, 124}, {535, 124}, {577, 420}, {358, 420}});
  fillPath(cr, o, 0x8d5a3b);
  const unsigned bars[] = {0xe53935, 0xfb8c00, 0xffd23f, 0x43a047, 0x1e88e5, 0x5e35b1, 0xd81b60};
  const P tl = o[0], tr = o[1], br = o[2], bl = o[3];
  for (int i = 0; i < 7; ++i) {
    // Each bar fills the middle 0.64 of its seventh of the height. With sides 296 high, that is
    // about 27 units of bar and 15 of gap; the first runs from about y = 21.6 to 48.7.
    const double t0 = (i + 0.18) / 7, t1 = (i + 0.82) / 7;
    // The ends are taken on the slanted sides, so the bars widen downwards with the frame before
    // 12 units come off each end.
    const P a = lerp(tl, bl, t0), b = lerp(tr, br, t0), c = lerp(tr, br, t1), d = lerp(tl, bl, t1);
    const Outline bar{{a.x + 12, a.y}, {b.x - 12, b.y}, {c.x - 12, c.y}, {d.x + 12, d.y}};
    fillPath(cr, bar, bars[i]);
    strokePath(cr, bar, 3.5);
    disc(cr, lerp(bar[0], bar[3], 0.5), 4, 0xeeeeee);
    disc(cr, lerp(bar[1], bar[2], 0.5), 4, 0xeeeeee);
  }
  strokePath(cr, o, kLine);
}

void cake(cairo_t* cr) {
  const Outline o = onPicture({{483, 119}, {668, 219}, {641, 380}, {265, 421}, {261, 293}});
  fillPath(cr, o, 0xffe08a);
  inside(cr, o, [&] {
    // A layer of jam across the side of the slice, and the icing on top.
    const P l = o[4], r = o[1];
    fillPath(cr, {{l.x, l.y + 45}, {r.x, r.y + 45}, {r.x, r.y + 80}, {l.x, l.y + 80}}, 0xe53950);
    fillPath(cr, {o[0], o[1], {r.x, r.y + 18}, {l.x, l.y + 18}, o[4]}, 0xff8fb6);
    // Discs in the icing's colour, centred on its lower edge, hang below it as drips; the jam has
    // to be drawn before them.
    for (double t : {0.15, 0.35, 0.55, 0.8})
      disc(cr, lerp({l.x, l.y + 18}, {r.x, r.y + 18}, t), 14, 0xff8fb6);
  });
  strokePath(cr, {o[0], o[1], {o[1].x, o[1].y}, o[4]}, 4);
  // The cherry sits 0.45 of the way from the back corner to the middle of the front edge, at about
  // (225, 71). The stem starts from the same point, so the two expressions must change together.
  disc(cr, lerp(o[0], lerp(o[1], o[4], 0.5), 0.45), 22, 0xd81b30);
  line(cr, lerp(o[0], lerp(o[1], o[4], 0.5), 0.45), {236, 40}, 4, 0x43a047);
  strokePath(cr, o, kLine);
}

void envelope(cairo_t* cr) {
  const Outline o = onPicture({{460, 119}, {676, 230}, {676, 418}, {255, 418}, {255, 230}});
  fillPath(cr, o, 0xfdfbf4);
  const P top = o[0], right = o[1], left = o[4];
  fillPath(cr, {left, top, right}, 0xe8e2d0);
  strokePath(cr, {left, top, right}, 4);
  // The flap's tip, at (210, 230), lies straight below the top dot.
  const P fold{top.x, right.y + 110};
  line(cr, left, fold, 5, 0x2a1c4d);
  line(cr, fold, right, 5, 0x2a1c4d);
  // The lower folds stop 30 units to either side of the tip and 15 above it, which is almost
  // exactly on the flap's edges.
  line(cr, o[3], {fold.x - 30, fold.y - 15}, 4, 0xc9c2ad);
  line(cr, o[2], {fold.x + 30, fold.y - 15}, 4, 0xc9c2ad);
  // A heart for a seal.
  cairo_new_path(cr);
  // The heart runs from its notch at hy - 10 to its point at hy + 30, here y = 200 to 240, and so
  // covers the flap's tip at 230. Its two curves mirror each other about hx.
  const double hx = fold.x, hy = fold.y - 20;
  cairo_move_to(cr, hx, hy + 30);
  cairo_curve_to(cr, hx - 40, hy, hx - 22, hy - 28, hx, hy - 10);
  cairo_curve_to(cr, hx + 22, hy - 28, hx + 40, hy, hx, hy + 30);
  rgb(cr, 0xe53935);
  cairo_fill(cr);
  strokePath(cr, o, kLine);
}

Picture picture(const char* name, void (*draw)(cairo_t*)) {
  // The recipe holds only the version text and the name, none of the points or colours, so editing
  // a drawing leaves it unchanged unless the version text changes too. The input list is empty
  // because the drawings read no files.
  return Picture{{}, std::string("dot picture v1|") + name, [draw] {
                   Surface s = newSurface(kW, kH);
                   Context c = unitContext(s);
                   draw(c.get());
                   return s;
                 }};
}

}  // namespace

void addDotPictures(const Paths&, Pictures& out) {
  // These paths are matched exactly by kPageItems in picture_edges.cpp; a file renamed only here
  // would get no edge.
  const std::string f = "imgs/ctrl/play/";
  offer(out, f + "star.png", picture("star", star));
  offer(out, f + "rubik.png", picture("rubik", rubik));
  offer(out, f + "house.png", picture("house", house));
  offer(out, f + "xylophone.png", picture("xylophone", xylophone));
  offer(out, f + "cake.png", picture("cake", cake));
  offer(out, f + "envelope.png", picture("envelope", envelope));
}

}  // namespace bake::rules
