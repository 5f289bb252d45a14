// Every word picture and counting animal gets the one edge, as wide as the pages mostly show that
// file; a picture also drawn small gets a small copy too, its edge as wide where that is seen. A word
// picture that reaches nearer its canvas's sides than the edge is wide is drawn a little smaller
// about the centre first, so that its edge is whole. The pieces of artwork a page draws as things to
// handle or look at (the ruler, the balance, the big weight, the basket, the dot board's pictures)
// take the same edge, as wide as that page shows them.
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

// Most word pictures are seen from 0.6 of their size to the whole, mostly at three quarters.
constexpr Edge kWordEdge = edgeMostlySeen(0.75, 0.6);
// The faded variants, drawn whole, are mostly seen at 0.7, at the least at 0.575.
constexpr Edge kFadedEdge = edgeMostlySeen(0.7, 0.575);
// The large pictures for counting and sums and the fruit, drawn whole, are mostly seen at 0.65: the
// line of the other word pictures, and a band a little wider, as it is seen, so that on a grey tray
// the band still parts the line from the picture.
constexpr Edge kLargeWordEdge = edgeMostlySeen(0.65, 0.55);

// The large pictures for counting and sums and the fruit are laid out in rows and boxes too, and
// their faded variants beside them, under half their size: those are drawn from small copies
// (mirevo::smallCopyOf), whose edge is as wide on the stage as the others'. The pictures are seen
// small from 0.285 of their size (0.25 in the bubble on the plate, which stands on white) to 0.45,
// mostly at 0.4; the faded ones from 0.43 to 0.45, their line taken as if at 0.4, since a pale grey
// picture on a red page needs a little more of it.
constexpr Edge kSmallWordEdge = edgeMostlySeen(0.4, 0.285);
constexpr Edge kSmallFadedEdge = edgeMostlySeen(0.45, 0.4);

// A piece of a page's artwork, and the one size its page shows it at (the driver's `look`: its box
// against its file's size). Those whose drawing a page lines up with other things (the ruler's marks
// against the bar, the beam's rings over the pans, the stand's knob under the markers) leave room for
// their edge in the drawing itself; the others are drawn a little smaller about their centre.
struct PageItem {
  std::string_view path;
  double seen;
  bool shrinkToFit;
};
constexpr PageItem kPageItems[] = {
    {"imgs/ctrl/play/thuoc.png", 1, false},  // the ruler under the bar
    {"imgs/ctrl/play/can1.png", 1, false},   // the balance: its stand,
    {"imgs/ctrl/play/can2.png", 1, false},   // its beam,
    {"imgs/ctrl/play/can3.png", 1, true},    // a pan,
    {"imgs/ctrl/play/can4.png", 1, false},   // the markers at the pivot
    {"imgs/ctrl/play/can5.png", 1, false},
    {"imgs/ctrl/play/quacanlon.png", 0.8, true},  // the big weight, in its group at 0.8
    {"imgs/ctrl/play/basket.png", 0.45, true},    // a basket over the fruit
    // The balls kicked in, at 0.6 of their size (0.8 where one carries a sum alone).
    {"imgs/ctrl/play/ball1.png", 0.6, true},
    {"imgs/ctrl/play/ball2.png", 0.6, true},
    // The pictures the dot board reveals, whole, where their outlines pass through the dots.
    {"imgs/ctrl/play/star.png", 1, true},
    {"imgs/ctrl/play/rubik.png", 1, true},
    {"imgs/ctrl/play/house.png", 1, true},
    {"imgs/ctrl/play/xylophone.png", 1, true},
    {"imgs/ctrl/play/cake.png", 1, true},
    {"imgs/ctrl/play/envelope.png", 1, true},
};

const PageItem* pageItem(const std::string& path) {
  for (const PageItem& item : kPageItems)
    if (item.path == path) return &item;
  return nullptr;
}

bool isFaded(const std::string& path) {
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  return name.size() > 7 && name.substr(name.size() - 7) == "_mo.png";
}

// Whether a file is also drawn small, and so has a small copy.
bool drawnSmallToo(const std::string& path) {
  static const mirevo::Imgs imgs = mirevo::getImgs();
  for (const auto* list : {&imgs.bigvoc, &imgs.fruitcong, &imgs.bigvoc_mo})
    if (std::find(list->begin(), list->end(), path) != list->end()) return true;
  return false;
}

// The picture with an edge, kept clear of its canvas's sides by `room` first where `fit` says (a word
// picture).
Picture edged(const Picture& picture, const Edge& edge, bool fit, double room) {
  std::ostringstream recipe;
  recipe << "edge v3|" << edge.band << "|" << edge.line << "|" << room << "|" << picture.recipe;
  // The animals' sheets leave room in each frame's cell themselves.
  return Picture{picture.inputs, recipe.str(), [draw = picture.draw, edge, fit, room] {
                   Surface s = fit ? keepClear(draw(), room) : draw();
                   addEdge(s, edge);
                   return s;
                 }};
}

// The pieces of a cut figure are white, since their pages tint them, and a tint would darken an
// edge drawn in them as well: each piece's edge is a picture of its own, on the piece's canvas (which
// leaves room for it), that takes no tint and lies under the piece. The pages show the pieces at 0.7
// to 0.9 of their size.
constexpr Edge kPieceEdge = edgeMostlySeen(0.8, 0.7);

// The edge alone: the piece's silhouette with the edge round it, the silhouette then left out where
// the piece covers it wholly, so that a see-through piece shows the page through it.
Picture pieceEdge(const Picture& piece) {
  std::ostringstream recipe;
  recipe << "piece edge v2|" << kPieceEdge.band << "|" << kPieceEdge.line << "|" << piece.recipe;
  return Picture{piece.inputs, recipe.str(), [draw = piece.draw] {
                   const Surface body = draw();
                   const int w = cairo_image_surface_get_width(body.get()),
                             h = cairo_image_surface_get_height(body.get());
                   Surface s = newSurface(w / kPixelsPerUnit, h / kPixelsPerUnit);
                   {
                     // A mid grey silhouette, so that none of it is taken for a part as light as the band.
                     cairo_t* cr = cairo_create(s.get());
                     cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
                     cairo_mask_surface(cr, body.get(), 0, 0);
                     cairo_destroy(cr);
                   }
                   addEdge(s, kPieceEdge);
                   cairo_surface_flush(s.get());
                   const int stride = cairo_image_surface_get_stride(s.get()),
                             bodyStride = cairo_image_surface_get_stride(body.get());
                   unsigned char* data = cairo_image_surface_get_data(s.get());
                   const unsigned char* bodyData = cairo_image_surface_get_data(body.get());
                   for (int y = 0; y < h; ++y)
                     for (int x = 0; x < w; ++x)
                       if ((reinterpret_cast<const uint32_t*>(bodyData + y * bodyStride)[x] >> 24) == 255)
                         reinterpret_cast<uint32_t*>(data + y * stride)[x] = 0;
                   cairo_surface_mark_dirty(s.get());
                   return s;
                 }};
}

}  // namespace

Edge pictureEdge(const std::string& path) {
  if (const PageItem* item = pageItem(path)) return edgeSeen(item->seen, item->seen, true);
  if (path.rfind("imgs/animal/", 0) == 0) return kAnimalEdge;
  if (path.rfind("imgs/vocabulary/small/", 0) == 0) return isFaded(path) ? kSmallFadedEdge : kSmallWordEdge;
  if (isFaded(path)) return kFadedEdge;
  return drawnSmallToo(path) ? kLargeWordEdge : kWordEdge;
}

void addPictureEdges(const Paths&, Pictures& out) {
  Pictures copies;
  static const mirevo::Imgs imgs = mirevo::getImgs();
  for (std::size_t i = 0; i < imgs.pieceEdge.size(); ++i)
    if (const auto piece = out.find(imgs.phanso[i + 1]); piece != out.end())
      copies.emplace(imgs.pieceEdge[i], pieceEdge(piece->second));
  for (auto& [path, picture] : out) {
    if (const PageItem* item = pageItem(path)) {
      const Edge edge = pictureEdge(path);
      picture = edged(picture, edge, item->shrinkToFit, edge.reach() + 1);
      continue;
    }
    const bool word = path.rfind("imgs/vocabulary/", 0) == 0;
    if (!word && path.rfind("imgs/animal/", 0) != 0) continue;
    const Edge edge = pictureEdge(path);
    if (!word || !drawnSmallToo(path)) {
      picture = edged(picture, edge, word, edge.reach() + 0.5);
      continue;
    }
    // The two copies keep the drawing at one size, clear of the wider edge.
    const std::string small = mirevo::smallCopyOf(path);
    const Edge smallEdge = pictureEdge(small);
    const double room = std::max(edge.reach(), smallEdge.reach()) + 0.5;
    copies.emplace(small, edged(picture, smallEdge, true, room));
    picture = edged(picture, edge, true, room);
  }
  out.merge(copies);
}

}  // namespace bake::rules
