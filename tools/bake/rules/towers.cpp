// Towers of 2 to 10 blocks of 36, each on a canvas as tall as its blocks, so that a tower's picture
// (and so its touch) ends where its top block does. Pages stand towers on one base line by their
// bottom edges.
#include <cmath>

#include "rules.hpp"

namespace bake::rules {
namespace {

constexpr double kW = 130, kBlock = 36, kBlockW = 96;
constexpr Rgb kColours[] = {
    {0.98, 0.35, 0.33}, {1.0, 0.72, 0.15}, {0.35, 0.78, 0.36}, {0.22, 0.62, 0.95}, {0.70, 0.45, 0.90}};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

}  // namespace

void addTowers(const Paths&, Pictures& out) {
  for (int height = 2; height <= 10; ++height) {
    offer(out, "imgs/ctrl/play/block" + std::to_string(height) + ".png",
          Picture{{}, "tower v2|" + std::to_string(height), [height] {
                    const double h = kBlock * height;
                    Surface s = newSurface(kW, h);
                    Context c = unitContext(s);
                    cairo_t* cr = c.get();
                    for (int i = 0; i < height; ++i) {
                      const double y = h - kBlock * (i + 1) + 1.5, x = (kW - kBlockW) / 2;
                      const Rgb& col = kColours[i % 5];
                      roundedRect(cr, x, y, kBlockW, kBlock - 3, 6);
                      cairo_set_source_rgb(cr, col.r, col.g, col.b);
                      cairo_fill_preserve(cr);
                      cairo_set_line_width(cr, 3);
                      cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
                      cairo_stroke(cr);
                      roundedRect(cr, x + 7, y + 5, kBlockW - 14, 7, 3.5);
                      cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
                      cairo_fill(cr);
                    }
                    return s;
                  }});
  }
}

}  // namespace bake::rules
