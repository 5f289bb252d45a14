// Every word picture and counting animal gets the one edge, as wide as the pages mostly show that
// file. A word picture that reaches nearer its canvas's sides than the edge is wide is drawn a little
// smaller about the centre first, so that its edge is whole.
#include <algorithm>
#include <sstream>
#include <string_view>

#include "../edge.hpp"
#include "rules.hpp"
#include "sources/imgs.hpp"

namespace bake::rules {
namespace {

// Shrinks the picture about the canvas's centre, if need be, until it keeps `room` units clear of
// every side.
Surface keepClear(Surface s, double room) {
  cairo_surface_flush(s.get());
  const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  const unsigned char* data = cairo_image_surface_get_data(s.get());
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) > 0)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) return s;
  const double cx = w / 2.0, cy = h / 2.0, clear = room * kPixelsPerUnit;
  const double reachX = std::max(cx - x0, x1 + 1 - cx), reachY = std::max(cy - y0, y1 + 1 - cy);
  const double k = std::min({1.0, (cx - clear) / reachX, (cy - clear) / reachY});
  if (k >= 1) return s;
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(out.get());
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -cx, -cy);
  cairo_set_source_surface(cr, s.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

// Most word pictures are seen from 0.6 of their size to the whole, mostly at three quarters. The
// large pictures for counting and sums and the fruit are laid out in rows and boxes too, down to
// 0.285 of their size (0.25 in the bubble on the plate, which stands on white), though they are
// mostly seen at 0.65.
constexpr Edge kWordEdge = edgeMostlySeen(0.75, 0.6);
constexpr Edge kSmallWordEdge = edgeMostlySeen(0.65, 0.285);
// The faded variants are mostly seen at 0.7, at the least at 0.43; their line is taken as if that
// were 0.4, since a pale grey picture on a red page needs a little more of it.
constexpr Edge kFadedEdge = edgeMostlySeen(0.7, 0.4);

}  // namespace

Edge pictureEdge(const std::string& path) {
  if (path.rfind("imgs/animal/", 0) == 0) return kAnimalEdge;
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  if (name.size() > 7 && name.substr(name.size() - 7) == "_mo.png") return kFadedEdge;
  static const mirevo::Imgs imgs = mirevo::getImgs();
  for (const auto* list : {&imgs.bigvoc, &imgs.fruitcong})
    if (std::find(list->begin(), list->end(), path) != list->end()) return kSmallWordEdge;
  return kWordEdge;
}

void addPictureEdges(const Paths&, Pictures& out) {
  for (auto& [path, picture] : out) {
    const bool word = path.rfind("imgs/vocabulary/", 0) == 0;
    if (!word && path.rfind("imgs/animal/", 0) != 0) continue;
    const Edge edge = pictureEdge(path);
    std::ostringstream recipe;
    recipe << "edge v2|" << edge.band << "|" << edge.line << "|" << picture.recipe;
    picture.recipe = recipe.str();
    // The animals' sheets leave room in each frame's cell themselves.
    picture.draw = [draw = picture.draw, edge, word] {
      Surface s = word ? keepClear(draw(), edge.reach() + 0.5) : draw();
      addEdge(s, edge);
      return s;
    };
  }
}

}  // namespace bake::rules
