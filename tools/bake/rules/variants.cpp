// The faded "_mo" variant of every word picture: the same drawing in light greys, made from
// whatever makes the coloured one, so that the two never drift apart.
#include "rules.hpp"
#include "sources/imgs.hpp"

namespace bake::rules {
namespace {

void fade(const Surface& s) {
  cairo_surface_flush(s.get());
  const int w = cairo_image_surface_get_width(s.get());
  const int h = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const double a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // Colours are premultiplied: lift the grey towards white in proportion to the alpha.
      const double grey = 0.30 * r + 0.59 * g + 0.11 * b;
      const auto v = static_cast<uint32_t>(std::min(a, grey * 0.5 + a * 0.45));
      row[x] = (p & 0xff000000u) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(s.get());
}

}  // namespace

void addVariants(const Paths&, Pictures& out) {
  const mirevo::Imgs imgs = mirevo::getImgs();
  for (std::size_t i = 0; i < imgs.voc.size(); ++i) {
    for (std::size_t k = 0; k < 2; ++k) {
      auto it = out.find(imgs.voc[i][k]);
      if (it == out.end()) continue;
      Picture coloured = it->second;
      offer(out, imgs.voc_mo[i][k], Picture{coloured.inputs, "faded v1|" + coloured.recipe, [coloured] {
                                              Surface s = coloured.draw();
                                              fade(s);
                                              return s;
                                            }});
    }
  }
}

}  // namespace bake::rules
