// The balloon bunch: seven balloons, the two frames of a burst, eight strings and the bow. A balloon
// is centred on its place and its string hangs from 50 below that, down towards the bow at the
// bottom of the bunch.
#include <cmath>

#include "rules.hpp"

namespace bake::rules {
namespace {

constexpr double kBalloonW = 70, kBalloonH = 100;
constexpr Rgb kBalloons[] = {{0.93, 0.22, 0.24}, {1.0, 0.60, 0.10},  {1.0, 0.84, 0.15}, {0.30, 0.75, 0.32},
                             {0.20, 0.58, 0.95}, {0.58, 0.36, 0.86}, {0.96, 0.42, 0.70}};

void balloonPath(cairo_t* cr) {
  const double cx = kBalloonW / 2;
  cairo_move_to(cr, cx, 91);
  cairo_curve_to(cr, 8, 72, 2, 44, 4, 30);
  cairo_curve_to(cr, 6, 10, 22, 2, cx, 2);
  cairo_curve_to(cr, 48, 2, 64, 10, 66, 30);
  cairo_curve_to(cr, 68, 44, 62, 72, cx, 91);
  cairo_close_path(cr);
}

Picture balloon(int i) {
  return Picture{{}, "balloon v1|" + std::to_string(i), [i] {
                   Surface s = newSurface(kBalloonW, kBalloonH);
                   Context c = unitContext(s);
                   cairo_t* cr = c.get();
                   const Rgb& col = kBalloons[i];
                   // The knot, then the body with a soft shine.
                   cairo_move_to(cr, 30, 99);
                   cairo_line_to(cr, 35, 89);
                   cairo_line_to(cr, 40, 99);
                   cairo_close_path(cr);
                   cairo_set_source_rgb(cr, col.r * 0.8, col.g * 0.8, col.b * 0.8);
                   cairo_fill(cr);
                   balloonPath(cr);
                   cairo_pattern_t* g = cairo_pattern_create_radial(25, 28, 4, 35, 45, 50);
                   cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, col.r + 0.25),
                                                    std::min(1.0, col.g + 0.25), std::min(1.0, col.b + 0.25));
                   cairo_pattern_add_color_stop_rgb(g, 1, col.r * 0.82, col.g * 0.82, col.b * 0.82);
                   cairo_set_source(cr, g);
                   cairo_fill(cr);
                   cairo_pattern_destroy(g);
                   cairo_new_path(cr);
                   cairo_save(cr);
                   cairo_translate(cr, 22, 24);
                   cairo_rotate(cr, -0.5);
                   cairo_scale(cr, 1, 1.8);
                   cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
                   cairo_restore(cr);
                   cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
                   cairo_fill(cr);
                   return s;
                 }};
}

// A burst: jagged rays, then scattered bits.
Picture burst(int frame) {
  return Picture{
      {}, "burst v1|" + std::to_string(frame), [frame] {
        Surface s = newSurface(kBalloonW + 30, kBalloonH);
        Context c = unitContext(s);
        cairo_t* cr = c.get();
        const double cx = (kBalloonW + 30) / 2, cy = 46;
        const int rays = 12;
        for (int i = 0; i < rays; ++i) {
          const double a = 2 * M_PI * i / rays, r0 = frame == 1 ? 10 : 30, r1 = frame == 1 ? 40 : 48;
          cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
          cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, frame == 1 ? 7 : 4);
        cairo_set_source_rgb(cr, 1.0, 0.78, 0.15);
        cairo_stroke(cr);
        for (int i = 0; i < rays; ++i) {
          const double a = 2 * M_PI * (i + 0.5) / rays, r = frame == 1 ? 28 : 44;
          cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), frame == 1 ? 4 : 3, 0, 2 * M_PI);
          const Rgb& col = kBalloons[i % 7];
          cairo_set_source_rgb(cr, col.r, col.g, col.b);
          cairo_fill(cr);
        }
        return s;
      }};
}

struct String {
  double length, drift;  // drift: how far right the lower end lies from the top
};
// Strings 1 to 8, for the places of the layout table: 1 and 2 for balloons left and right of the
// middle, 3 and 4 in the middle, 5 and 6 for the second row, 7 and 8 for the top.
constexpr String kStrings[] = {{160, 22}, {160, -22}, {230, 0}, {150, 0},
                               {230, 28}, {230, -28}, {305, 0}, {390, 0}};

Picture string(const String& st) {
  return Picture{{}, "string v1|" + std::to_string(st.length) + "|" + std::to_string(st.drift), [st] {
                   const double w = 2 * std::fabs(st.drift) + 20;
                   Surface s = newSurface(w, st.length);
                   Context c = unitContext(s);
                   cairo_t* cr = c.get();
                   const double x0 = w / 2, x1 = w / 2 + st.drift;
                   cairo_move_to(cr, x0, 0);
                   cairo_curve_to(cr, x0 + 8, st.length * 0.3, x1 - 8, st.length * 0.6, x1, st.length);
                   cairo_set_line_width(cr, 2.2);
                   cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                   cairo_set_source_rgb(cr, 0.35, 0.33, 0.42);
                   cairo_stroke(cr);
                   return s;
                 }};
}

}  // namespace

void addBalloons(const Paths&, Pictures& out) {
  const std::string f = "imgs/bongbong/";
  for (int i = 0; i < 7; ++i) offer(out, f + "bb" + std::to_string(i + 1) + ".png", balloon(i));
  offer(out, f + "bbn1.png", burst(1));
  offer(out, f + "bbn2.png", burst(2));
  for (int i = 0; i < 8; ++i) offer(out, f + "day" + std::to_string(i + 1) + ".png", string(kStrings[i]));
}

}  // namespace bake::rules
