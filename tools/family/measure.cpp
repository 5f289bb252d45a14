#include "measure.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "pipeline.hpp"
#include "rules/rules.hpp"
#include "sources/imgs.hpp"
#include "svg.hpp"

namespace family {
namespace {

struct Lab {
  double l = 0, a = 0, b = 0;
};

double linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab toLab(double r, double g, double b) {
  const double lr = linear(r), lg = linear(g), lb = linear(b);
  // sRGB to XYZ, relative to the D65 white.
  const double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
  const double y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
  const double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double difference(const Lab& p, const Lab& q) {
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// Each pixel's distance, in pixels, to the nearest pixel not in `set` (or beyond the picture): a
// chamfer transform in two passes, steps of 1 and 1.4.
std::vector<float> distanceOut(const std::vector<char>& set, int w, int h) {
  std::vector<float> d(set.size());
  for (std::size_t k = 0; k < d.size(); ++k) d[k] = set[k] ? 1e9f : 0.0f;
  auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : d[y * w + x]; };
  constexpr float kStraight = 1.0f, kDiagonal = 1.4142f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float& v = d[y * w + x];
      if (v > 0)
        v = std::min({v, at(x - 1, y) + kStraight, at(x, y - 1) + kStraight, at(x - 1, y - 1) + kDiagonal,
                      at(x + 1, y - 1) + kDiagonal});
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      float& v = d[y * w + x];
      if (v > 0)
        v = std::min({v, at(x + 1, y) + kStraight, at(x, y + 1) + kStraight, at(x + 1, y + 1) + kDiagonal,
                      at(x - 1, y + 1) + kDiagonal});
    }
  return d;
}

// Colour differences (CIELAB) below this across four pixels are flat; above kBoundary, a boundary
// between two colours.
constexpr double kFlat = 2.0, kBoundary = 12.0;
// Half of the narrowest part that counts as not thin, in pixels: 3 units across.
constexpr float kThinHalf = 3.0f;
// The silhouette's outer band, and how far inside it the colour it is compared with lies (pixels).
// How far to each side of a pixel the ground of a fine line lies, in pixels.
constexpr int kLine = 3;
constexpr float kBand = 3.0f, kInnerFrom = 6.0f, kInnerTo = 10.0f;

}  // namespace

Measures measure(const bake::Surface& picture) {
  cairo_surface_flush(picture.get());
  const int w = cairo_image_surface_get_width(picture.get());
  const int h = cairo_image_surface_get_height(picture.get());
  const int stride = cairo_image_surface_get_stride(picture.get());
  const unsigned char* data = cairo_image_surface_get_data(picture.get());
  const std::size_t n = static_cast<std::size_t>(w) * h;

  // Solid pixels are wholly covered: their colour is the artwork's own, not a blend at its rim.
  std::vector<char> solid(n), inside(n);
  std::vector<Lab> lab(n);
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      const std::size_t k = static_cast<std::size_t>(y) * w + x;
      inside[k] = a >= 128;
      solid[k] = a >= 250;
      if (inside[k])
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
      if (a == 0) continue;
      // Colours are premultiplied.
      lab[k] = toLab(((p >> 16) & 0xff) / double(a), ((p >> 8) & 0xff) / double(a), (p & 0xff) / double(a));
    }
  }

  Measures m;
  std::size_t solidCount = 0, lines = 0, flat = 0, gradient = 0, boundary = 0, shine = 0, dark = 0;
  double lightness = 0, chroma = 0;
  auto solidAt = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && solid[y * w + x]; };
  constexpr std::array<std::array<int, 2>, 4> kDirections{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
  // A line narrower than kLine pixels across a ground: lighter or darker than the ground on both of
  // its sides, which are alike.
  auto fineLine = [&](int x, int y) {
    const Lab& c = lab[y * w + x];
    for (const auto& [dx, dy] : kDirections) {
      if (!solidAt(x - kLine * dx, y - kLine * dy) || !solidAt(x + kLine * dx, y + kLine * dy)) continue;
      const Lab& p = lab[(y - kLine * dy) * w + x - kLine * dx];
      const Lab& q = lab[(y + kLine * dy) * w + x + kLine * dx];
      if (difference(p, q) < kBoundary / 2 && difference(c, p) > kBoundary && difference(c, q) > kBoundary)
        return true;
    }
    return false;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t k = static_cast<std::size_t>(y) * w + x;
      if (!solid[k]) continue;
      ++solidCount;
      const Lab& c = lab[k];
      const double cc = std::hypot(c.a, c.b);
      lightness += c.l;
      chroma += cc;
      if (c.l < 20) ++dark;
      // The steepest change of colour across the pixel, two pixels each way.
      double slope = 0;
      bool atSilhouette = false;
      std::array<int, 2> steepest{1, 0};
      for (const auto& [dx, dy] : kDirections) {
        if (!solidAt(x - 2 * dx, y - 2 * dy) || !solidAt(x + 2 * dx, y + 2 * dy)) {
          atSilhouette = true;
          break;
        }
        const double d = difference(lab[(y - 2 * dy) * w + x - 2 * dx], lab[(y + 2 * dy) * w + x + 2 * dx]);
        if (d > slope) slope = d, steepest = {dx, dy};
      }
      if (!atSilhouette && fineLine(x, y)) ++lines;
      if (atSilhouette || slope > kBoundary) {
        ++boundary;
        continue;
      }
      if (slope < kFlat) {
        ++flat;
        continue;
      }
      // A step between two flat colours is a boundary; a gradient keeps changing further out.
      const auto [dx, dy] = steepest;
      bool step = false;
      if (solidAt(x - 4 * dx, y - 4 * dy) && solidAt(x + 4 * dx, y + 4 * dy)) {
        const double before =
            difference(lab[(y - 4 * dy) * w + x - 4 * dx], lab[(y - 2 * dy) * w + x - 2 * dx]);
        const double after =
            difference(lab[(y + 2 * dy) * w + x + 2 * dx], lab[(y + 4 * dy) * w + x + 4 * dx]);
        step = before < kFlat / 2 && after < kFlat / 2;
      }
      if (step) {
        ++boundary;
        continue;
      }
      ++gradient;
      if (c.l >= 80) ++shine;
    }

  const std::vector<float> depth = distanceOut(inside, w, h);
  // A dark line of the artwork's own: the outer band much darker than the colour a little further in.
  std::size_t band = 0, lined = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t k = static_cast<std::size_t>(y) * w + x;
      if (!solid[k] || depth[k] > kBand) continue;
      double inner = 0;
      int count = 0;
      const int r = static_cast<int>(kInnerTo);
      for (int j = std::max(0, y - r); j <= std::min(h - 1, y + r); ++j)
        for (int i = std::max(0, x - r); i <= std::min(w - 1, x + r); ++i) {
          const float d = depth[j * w + i];
          if (solid[j * w + i] && d >= kInnerFrom && d <= kInnerTo) inner += lab[j * w + i].l, ++count;
        }
      if (count == 0) continue;  // a thin part has no inside to compare with
      ++band;
      if (lab[k].l < inner / count - 20) ++lined;
    }

  // Thin parts: pixels of the silhouette that no disc 3 units across, lying wholly inside, reaches.
  std::vector<char> far(n);
  for (std::size_t k = 0; k < n; ++k) far[k] = depth[k] < kThinHalf;
  const std::vector<float> toCore = distanceOut(far, w, h);
  std::size_t silhouette = 0, thin = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (!inside[k]) continue;
    ++silhouette;
    if (toCore[k] > kThinHalf + 0.5f) ++thin;
  }

  auto share = [](std::size_t part, std::size_t whole) { return whole ? 100.0 * part / whole : 0.0; };
  m.flat = share(flat, flat + gradient);
  m.lines = share(lines, solidCount);
  m.gradient = share(gradient, solidCount);
  m.detail = share(boundary, solidCount);
  m.outline = share(lined, band);
  m.shine = share(shine, solidCount);
  m.lightness = solidCount ? lightness / solidCount : 0;
  m.chroma = solidCount ? chroma / solidCount : 0;
  m.dark = share(dark, solidCount);
  m.thin = share(thin, silhouette);
  m.extent = right < 0 ? 0 : 100.0 * std::max(right - left + 1, bottom - top + 1) / std::max(w, h);
  m.cover = share(silhouette, n);
  return m;
}

// Each range holds the library's majority, with room for the variety of its subjects (a zebra's
// stripes, a grey elephant); docs/ART.md gives the library's spread beside them.
const std::vector<Range>& familyRanges() {
  static const std::vector<Range> ranges = {
      {"flat", &Measures::flat, 72, 100},
      {"gradient", &Measures::gradient, 0, 15},
      {"detail", &Measures::detail, 0, 67},
      {"lines", &Measures::lines, 0, 10},
      {"outline", &Measures::outline, 0, 35},
      {"shine", &Measures::shine, 0, 8},
      {"lightness", &Measures::lightness, 40, 88},
      {"chroma", &Measures::chroma, 0, 85},
      {"dark", &Measures::dark, 0, 40},
      {"thin", &Measures::thin, 0, 1},
      {"extent", &Measures::extent, 80, 98},
      {"cover", &Measures::cover, 20, 72},
  };
  return ranges;
}

std::vector<std::string> outside(const Measures& m) {
  std::vector<std::string> out;
  for (const Range& r : familyRanges())
    if (m.*r.field < r.low || m.*r.field > r.high) out.emplace_back(r.name);
  return out;
}

std::vector<WordPicture> wordPictures(const bake::fs::path& repo) {
  const bake::Paths paths = bake::repoPaths(repo);
  bake::Pictures pictures = bake::scanPictureSources(paths.pictures());
  std::set<std::string> drawn;
  for (const auto& [path, picture] : pictures) drawn.insert(path);
  if (!bake::fs::exists(paths.icons())) throw bake::SourceError(paths.icons().string(), "run `npm ci` first");
  bake::rules::addEmoji(paths, pictures);
  std::vector<WordPicture> out;
  for (const auto& pair : mirevo::getImgs().voc)
    for (const std::string& path : pair) {
      const auto it = pictures.find(path);
      if (it == pictures.end()) throw bake::SourceError(path, "no source");
      const std::string file = bake::fs::path(path).stem().string();
      out.push_back({file, !drawn.count(path), it->second.draw()});
    }
  return out;
}

}  // namespace family
