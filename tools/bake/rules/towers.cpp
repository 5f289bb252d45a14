// Towers of 2 to 10 blocks of 36, each on a canvas as tall as its blocks, so that a tower's picture
// (and so its touch) ends where its top block does, the edge of every block inside it. Pages stand
// towers on one base line by their bottom edges.
#include <cmath>
#include <sstream>

#include "../edge.hpp"
#include "rules.hpp"

namespace bake::rules {
namespace {

constexpr double kW = 130, kBlock = 36, kBlockW = 96, kCorner = 6;
// The pages show the towers whole: each block takes the one edge as it is seen there.
constexpr Edge kEdge = edgeSeen(1, 1, true);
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
    std::ostringstream recipe;
    recipe << "tower v3|" << height << "|" << kEdge.band << "|" << kEdge.line;
    offer(out, "imgs/ctrl/play/block" + std::to_string(height) + ".png",
          Picture{{}, recipe.str(), [height] {
                    const double h = kBlock * height, x = (kW - kBlockW) / 2, reach = kEdge.reach();
                    // The blocks share the canvas's height: the tower's edge inside its top and
                    // bottom, and between two blocks the band of each with one line between them.
                    const double between = 2 * kEdge.band + kEdge.line;
                    const double body = (h - 2 * reach - between * (height - 1)) / height;
                    Surface s = newSurface(kW, h);
                    Context c = unitContext(s);
                    cairo_t* cr = c.get();
                    const auto blockTop = [&](int i) { return h - reach - body - (body + between) * i; };
                    // The ink of every block first, then every band over it, so that the band of one
                    // block never lies under the line of the next.
                    for (int i = 0; i < height; ++i)
                      roundedRect(cr, x - reach, blockTop(i) - reach, kBlockW + 2 * reach, body + 2 * reach,
                                  kCorner + reach);
                    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
                    cairo_fill(cr);
                    for (int i = 0; i < height; ++i)
                      roundedRect(cr, x - kEdge.band, blockTop(i) - kEdge.band, kBlockW + 2 * kEdge.band,
                                  body + 2 * kEdge.band, kCorner + kEdge.band);
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_fill(cr);
                    for (int i = 0; i < height; ++i) {
                      const double y = blockTop(i);
                      const Rgb& col = kColours[i % 5];
                      roundedRect(cr, x, y, kBlockW, body, kCorner);
                      cairo_set_source_rgb(cr, col.r, col.g, col.b);
                      cairo_fill(cr);
                      roundedRect(cr, x + 7, y + 4, kBlockW - 14, 7, 3.5);
                      cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
                      cairo_fill(cr);
                    }
                    return s;
                  }});
  }
}

}  // namespace bake::rules
