#include "draw/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace draw {
namespace {

SurfacePtr canvas(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, kPixelFormat));
  if (s) SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * s->h);
  return s;
}

Uint32* row(const SDL_Surface& s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
}

Uint32 pack(double r, double g, double b, double a) {
  auto byte = [](double v) { return static_cast<Uint32>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Straight colour `top` over `bottom`, both with coverage already in alpha. Where neither covers the
// pixel it takes the colour of `outside`, the outermost of the two, so that filtering towards the
// transparent surround keeps the shape's own colour.
Uint32 over(const Rgba& top, const Rgba& bottom, const Rgba& outside) {
  const double a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return pack(outside.r, outside.g, outside.b, 0);
  auto mix = [&](double t, double u) { return (t * top.a + u * bottom.a * (1 - top.a)) / a; };
  return pack(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a);
}

// How much an edged shape's colour deepens from its top to its bottom.
constexpr double kShade = 0.1;

double coverage(double distance) {
  return std::clamp(0.5 - distance, 0.0, 1.0);
}

double segmentDistance(engine::Point p, engine::Point a, engine::Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

SurfacePtr rasterRoundedRect(double w, double h, double r, double s, Rgba fill, Rgba stroke,
                             EdgeWidths edge) {
  const int cw = static_cast<int>(std::ceil(w + s + 2 * edge.reach())) + 2 * kPad,
            ch = static_cast<int>(std::ceil(h + s + 2 * edge.reach())) + 2 * kPad;
  auto out = canvas(cw, ch);
  if (!out) return nullptr;
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  const double hx = w / 2 - r, hy = h / 2 - r;
  const double rim = s > 0 ? s / 2 : 0;  // how far the shape reaches past its outline
  const Rgba ink{engine::kInk.r, engine::kInk.g, engine::kInk.b, 1}, white{1, 1, 1, 1};
  const Rgba& outside = edge.reach() > 0 ? ink : s > 0 ? stroke : fill;
  for (int y = 0; y < ch; ++y) {
    Uint32* px = row(*out, y);
    const double py = std::abs(y + 0.5 - ch / 2.0) - hy;
    for (int x = 0; x < cw; ++x) {
      const double qx = std::abs(x + 0.5 - cw / 2.0) - hx;
      // Signed distance to the rounded outline, negative inside.
      const double d = std::hypot(std::max(qx, 0.0), std::max(py, 0.0)) + std::min(std::max(qx, py), 0.0) - r;
      Rgba f = fill, k = stroke;
      if (edge.reach() > 0) {
        // An edged shape is shaded as the pictures are, its colour deepening a little downwards.
        const double down = std::clamp((y + 0.5 - (ch - h) / 2) / h, 0.0, 1.0), deepen = 1 - kShade * down;
        f.r *= deepen, f.g *= deepen, f.b *= deepen;
      }
      f.a *= coverage(d);
      k.a *= s > 0 ? coverage(std::abs(d) - s / 2) : 0;
      if (edge.reach() <= 0) {
        px[x] = over(k, f, outside);
        continue;
      }
      // The edge lies under the shape: the band to `edge.band` past the shape, the ink beyond it.
      const double e = d - rim;
      Rgba under = e < edge.band ? white : ink;
      if (std::abs(e - edge.band) < 0.5) {
        const double t = e - edge.band + 0.5;  // one pixel between band and line, blended
        under = {white.r + (ink.r - white.r) * t, white.g + (ink.g - white.g) * t,
                 white.b + (ink.b - white.b) * t, 1};
      }
      under.a = coverage(e - edge.reach());
      const Rgba shape = [&] {
        const Uint32 p = over(k, f, outside);
        return Rgba{(p >> 16 & 0xff) / 255.0, (p >> 8 & 0xff) / 255.0, (p & 0xff) / 255.0, (p >> 24) / 255.0};
      }();
      px[x] = over(shape, under, outside);
    }
  }
  return out;
}

RasterLine rasterPolyline(const std::vector<engine::Point>& points, double s, Rgba color) {
  if (points.empty() || s <= 0) return {};
  engine::Box box;
  for (auto p : points) box.join(p);
  const double reach = s / 2 + 1;
  const int x0 = static_cast<int>(std::floor(box.left - reach)) - kPad;
  const int y0 = static_cast<int>(std::floor(box.top - reach)) - kPad;
  const int x1 = static_cast<int>(std::ceil(box.right + reach)) + kPad;
  const int y1 = static_cast<int>(std::ceil(box.bottom + reach)) + kPad;
  auto out = canvas(x1 - x0, y1 - y0);
  if (!out) return {};
  // Coverage is the best over all segments, so joins are round and overlaps do not darken.
  std::vector<float> cover(static_cast<std::size_t>(out->w) * out->h, 0.f);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto a = points[i], b = points[i + 1 < points.size() ? i + 1 : i];
    const int sx0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)) - x0);
    const int sy0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)) - y0);
    const int sx1 = std::min(out->w, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) - x0);
    const int sy1 = std::min(out->h, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) - y0);
    for (int y = sy0; y < sy1; ++y)
      for (int x = sx0; x < sx1; ++x) {
        const double d = segmentDistance({x0 + x + 0.5, y0 + y + 0.5}, a, b) - s / 2;
        float& c = cover[static_cast<std::size_t>(y) * out->w + x];
        c = std::max(c, static_cast<float>(coverage(d)));
      }
  }
  for (int y = 0; y < out->h; ++y) {
    Uint32* px = row(*out, y);
    for (int x = 0; x < out->w; ++x) {
      const float c = cover[static_cast<std::size_t>(y) * out->w + x];
      // Colour everywhere, so filtering towards the transparent outside keeps the line's colour.
      px[x] = pack(color.r, color.g, color.b, color.a * c);
    }
  }
  return {std::move(out), x0, y0};
}

SurfacePtr halve(const SDL_Surface& src) {
  const int w = std::max(1, (src.w + 1) / 2), h = std::max(1, (src.h + 1) / 2);
  auto out = canvas(w, h);
  if (!out) return nullptr;
  for (int y = 0; y < h; ++y) {
    Uint32* dst = row(*out, y);
    for (int x = 0; x < w; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          const int sx = std::min(2 * x + i, src.w - 1), sy = std::min(2 * y + j, src.h - 1);
          const Uint32 p = row(src, sy)[sx];
          const double pa = (p >> 24) / 255.0;
          r += ((p >> 16) & 0xff) * pa, g += ((p >> 8) & 0xff) * pa, b += (p & 0xff) * pa, a += pa;
          ++n;
        }
      dst[x] = a > 0 ? pack(r / a / 255, g / a / 255, b / a / 255, a / n) : 0;
    }
  }
  return out;
}

SurfacePtr padAndBleed(const SDL_Surface& src) {
  auto out = canvas(src.w + 2 * kPad, src.h + 2 * kPad);
  if (!out) return nullptr;
  for (int y = 0; y < src.h; ++y) std::copy_n(row(src, y), src.w, row(*out, y + kPad) + kPad);
  // Each pass gives colour to the transparent pixels next to coloured ones; kPad + 1 passes reach the
  // pad's outer edge, which is as far as a filter ever looks. One byte a pixel says from which pass
  // on it has colour, so that a pass reads only what the passes before it gave: a large picture being
  // made holds a quarter of its size more, not its size again. After the first pass only the
  // neighbours of what the last pass coloured are looked at.
  constexpr Uint8 kNever = 0xff, kQueued = 0xfe;
  const int w = out->w, h = out->h;
  std::vector<Uint8> since(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      since[static_cast<std::size_t>(y) * w + x] = (row(*out, y)[x] >> 24) ? 0 : kNever;
  // Gives (x, y) the average colour of its neighbours coloured before the pass; false when it has none.
  auto bleed = [&](int x, int y, int pass) {
    int r = 0, g = 0, b = 0, n = 0;
    for (int j = std::max(0, y - 1); j <= std::min(h - 1, y + 1); ++j)
      for (int i = std::max(0, x - 1); i <= std::min(w - 1, x + 1); ++i) {
        if (since[static_cast<std::size_t>(j) * w + i] > pass) continue;
        const Uint32 p = row(*out, j)[i];
        r += (p >> 16) & 0xff, g += (p >> 8) & 0xff, b += p & 0xff, ++n;
      }
    if (!n) return false;
    row(*out, y)[x] = static_cast<Uint32>((r / n) << 16 | (g / n) << 8 | (b / n));
    since[static_cast<std::size_t>(y) * w + x] = static_cast<Uint8>(pass + 1);
    return true;
  };
  std::vector<std::uint32_t> fresh, next;  // pixels coloured by the last pass, as y * w + x
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (since[static_cast<std::size_t>(y) * w + x] == kNever && bleed(x, y, 0))
        fresh.push_back(static_cast<std::uint32_t>(y * w + x));
  for (int pass = 1; pass <= kPad; ++pass) {
    next.clear();
    for (const std::uint32_t k : fresh) {
      const int x = static_cast<int>(k % w), y = static_cast<int>(k / w);
      for (int j = std::max(0, y - 1); j <= std::min(h - 1, y + 1); ++j)
        for (int i = std::max(0, x - 1); i <= std::min(w - 1, x + 1); ++i)
          if (Uint8& s = since[static_cast<std::size_t>(j) * w + i]; s == kNever)
            s = kQueued, next.push_back(static_cast<std::uint32_t>(j * w + i));
    }
    for (const std::uint32_t k : next) bleed(static_cast<int>(k % w), static_cast<int>(k / w), pass);
    fresh.swap(next);
  }
  return out;
}

}  // namespace draw
