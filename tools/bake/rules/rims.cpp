// A soft edge of its own for every word picture, faded variant and counting animal: the outer band
// of the picture, in a darker shade of whatever colour lies there, easing into the picture's own
// colours further in. On a pale page the darker edge reads; on a dark one the lighter body does;
// on a mid-tone page of the picture's own hue the edge, being much darker than the page, still
// does. Drawn by rule for all of them alike, so that none stands apart by its edge.
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "rules.hpp"
#include "sources/imgs.hpp"

namespace bake::rules {
namespace {

// Each pixel's distance, in pixels, to the nearest pixel outside the picture (less than half
// covered, or beyond the canvas): a chamfer transform, two passes, steps of 1 and 1.4.
std::vector<float> distanceInward(const std::vector<unsigned char>& inside, int w, int h) {
  constexpr float kFar = 1e9f, kStraight = 1.0f, kDiagonal = 1.4142f;
  std::vector<float> d(inside.size());
  for (std::size_t k = 0; k < d.size(); ++k) d[k] = inside[k] ? kFar : 0.0f;
  auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : d[(static_cast<std::size_t>(y) * w + x)];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float& v = d[(static_cast<std::size_t>(y) * w + x)];
      if (v == 0.0f) continue;
      v = std::min({v, at(x - 1, y) + kStraight, at(x, y - 1) + kStraight, at(x - 1, y - 1) + kDiagonal,
                    at(x + 1, y - 1) + kDiagonal});
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      float& v = d[(static_cast<std::size_t>(y) * w + x)];
      if (v == 0.0f) continue;
      v = std::min({v, at(x + 1, y) + kStraight, at(x, y + 1) + kStraight, at(x + 1, y + 1) + kDiagonal,
                    at(x - 1, y + 1) + kDiagonal});
    }
  return d;
}

constexpr float kFringe = 2.5f;  // pixels

// The largest of v within r of each pixel, along rows and then along columns.
std::vector<float> nearbyMost(const std::vector<float>& v, int w, int h, int r) {
  std::vector<float> across(v.size()), out(v.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float most = 0;
      for (int i = std::max(0, x - r); i <= std::min(w - 1, x + r); ++i)
        most = std::max(most, v[(static_cast<std::size_t>(y) * w + i)]);
      across[(static_cast<std::size_t>(y) * w + x)] = most;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float most = 0;
      for (int j = std::max(0, y - r); j <= std::min(h - 1, y + r); ++j)
        most = std::max(most, across[(static_cast<std::size_t>(j) * w + x)]);
      out[(static_cast<std::size_t>(y) * w + x)] = most;
    }
  return out;
}

// Of a part thinner than the band, the band takes at most this share of its half-width, so that a
// thin part (a xylophone's bar, an anchor's arm, a giraffe's leg) keeps its own colour inside.
constexpr double kThinShare = 0.4;

}  // namespace

void addRim(const Surface& s, const RimStyle& style) {
  cairo_surface_flush(s.get());
  const int w = cairo_image_surface_get_width(s.get());
  const int h = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(data + y * stride); };
  std::vector<unsigned char> inside(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) inside[(static_cast<std::size_t>(y) * w + x)] = (row(y)[x] >> 24) >= 128;
  const std::vector<float> depth = distanceInward(inside, w, h);
  std::vector<unsigned char> outside(inside.size());
  for (std::size_t k = 0; k < inside.size(); ++k) outside[k] = !inside[k];
  const std::vector<float> away = distanceInward(outside, w, h);
  const double full = style.full * kPixelsPerUnit, ease = style.ease * kPixelsPerUnit;
  // How deep the picture gets near each pixel: half the width of the part it lies in, as far as it
  // matters (a part wide enough for the whole band).
  const std::vector<float> halfWidth =
      nearbyMost(depth, w, h, static_cast<int>(std::ceil((full + ease) / kThinShare)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t& p = row(y)[x];
      if ((p >> 24) == 0) continue;
      // A faint glow or shadow further out than the anti-aliased fringe keeps its own colour.
      if (away[(static_cast<std::size_t>(y) * w + x)] > kFringe) continue;
      // A pixel of the soft outer fringe lies as deep as its half-covered neighbour.
      const double d = std::max(0.5, static_cast<double>(depth[(static_cast<std::size_t>(y) * w + x)]));
      const double part = kThinShare * halfWidth[(static_cast<std::size_t>(y) * w + x)] / (full + ease);
      const double scale = std::min(1.0, part);
      double t = std::clamp((d - full * scale) / (ease * scale), 0.0, 1.0);
      t = t * t * (3 - 2 * t);  // eased, so that the band has no edge of its own inside
      const double k = style.darkness + (1 - style.darkness) * t;
      // Colours are premultiplied, so a shade is each channel scaled alike.
      auto shade = [&](int shift) {
        return static_cast<uint32_t>(std::lround(((p >> shift) & 0xff) * k)) << shift;
      };
      p = (p & 0xff000000u) | shade(16) | shade(8) | shade(0);
    }
  cairo_surface_mark_dirty(s.get());
}

void addRims(const Paths&, Pictures& out) {
  const mirevo::Imgs imgs = mirevo::getImgs();
  std::set<std::string> faded;
  for (const auto& pair : imgs.voc_mo) faded.insert(pair.begin(), pair.end());
  for (auto& [path, picture] : out) {
    const bool word = path.rfind("imgs/vocabulary/", 0) == 0, animal = path.rfind("imgs/animal/", 0) == 0;
    if (!word && !animal) continue;
    const RimStyle style = faded.count(path) ? kFadedPictureRim : kPictureRim;
    std::ostringstream recipe;
    recipe << "rim v3|" << style.full << "|" << style.ease << "|" << style.darkness << "|" << picture.recipe;
    picture.recipe = recipe.str();
    picture.draw = [draw = picture.draw, style] {
      Surface s = draw();
      addRim(s, style);
      return s;
    };
  }
}

}  // namespace bake::rules
