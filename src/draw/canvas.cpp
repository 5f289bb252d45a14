#include "draw/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/blend.hpp"
#include "draw/rows_across.hpp"
#include "draw/sampling.hpp"

namespace draw {
namespace {

using blend::Modulate;
using blend::modulateBy;
using blend::over;
using engine::Affine;
using engine::Box;

using sampling::row;

// The output pixels the quad touches, clipped to dst's clip rectangle, where dst's top left pixel
// shows output pixel origin.
struct Span {
  int x0, y0, x1, y1;
};
Span spanOf(const SDL_Surface& dst, const Affine& m, const Box& local, SDL_Point origin = {0, 0}) {
  const Box b = m.apply(local);
  const SDL_Rect& c = dst.clip_rect;
  return {std::max(c.x + origin.x, static_cast<int>(std::floor(b.left))),
          std::max(c.y + origin.y, static_cast<int>(std::floor(b.top))),
          std::min(c.x + c.w + origin.x, static_cast<int>(std::ceil(b.right))),
          std::min(c.y + c.h + origin.y, static_cast<int>(std::ceil(b.bottom)))};
}

// A quad squeezed to a line or a point covers no pixel, as a triangle of no area draws none.
bool flat(const Affine& m) {
  return !(std::abs(m.a * m.d - m.b * m.c) > 1e-12);
}

}  // namespace

void fillQuad(SDL_Surface& dst, const Affine& m, const Box& local, SDL_Color color) {
  if (flat(m)) return;
  const Span s = spanOf(dst, m, local);
  const Uint32 a = color.a;
  const Uint32 p = a << 24 | (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | (color.b * a / 255);
  if (m.b == 0 && m.c == 0) {
    for (int y = s.y0; y < s.y1; ++y) blend::overFill(row(dst, y) + s.x0, p, std::max(0, s.x1 - s.x0));
    return;
  }
  const Affine inv = m.inverse();
  for (int y = s.y0; y < s.y1; ++y) {
    Uint32* px = row(dst, y);
    for (int x = s.x0; x < s.x1; ++x) {
      const auto q = inv.apply(engine::Point{x + 0.5, y + 0.5});
      if (q.x < local.left || q.x >= local.right || q.y < local.top || q.y >= local.bottom) continue;
      over(px[x], p);
    }
  }
}

namespace {

// The filtered texel of the four around a sample, or nothing when all four are transparent.
inline bool filtered(Uint32 p00, Uint32 p10, Uint32 p01, Uint32 p11, Uint32 wx, Uint32 wy, Uint32& out) {
  if (!(p00 | p10 | p01 | p11)) return false;
  out = blend::lerp(blend::lerp(p00, p10, wx), blend::lerp(p01, p11, wx), wy);
  return true;
}

// Narrows [from, to) to the pixels i at which t0 + k (i - x) may lie in [lo, hi), with a pixel to
// spare on each side; each pixel is still tested on its own. The bounds are worked out in doubles and
// clamped before they become pixels: along an edge that is nearly square to the output k is tiny, and
// the pixels where t leaves [lo, hi) lie far beyond any int.
void narrow(double t0, double k, double lo, double hi, int x, int& from, int& to) {
  if (k == 0) {
    if (t0 < lo || t0 >= hi) to = from;
    return;
  }
  double a = (lo - t0) / k, b = (hi - t0) / k;
  if (a > b) std::swap(a, b);
  const double first = std::max<double>(from, x + std::floor(a) - 1);
  const double last = std::min<double>(to, x + std::ceil(b) + 1);
  if (first >= last) {
    to = from;
    return;
  }
  from = static_cast<int>(first), to = static_cast<int>(last);
}

}  // namespace

void textureQuad(SDL_Surface& dst, const SDL_Surface& src, const Affine& m, const Box& local, SDL_FRect uv,
                 SDL_Color color, SDL_Point origin, RowsAcross* rows) {
  if (local.width() <= 0 || local.height() <= 0 || flat(m)) return;
  if (m.b == 0 && m.c == 0) return squareQuad(dst, src, m, local, uv, color, origin, rows);
  // From output pixels to texels.
  const double kx = uv.w * src.w / local.width(), ky = uv.h * src.h / local.height();
  const Affine toTexel = Affine::translate(uv.x * src.w - local.left * kx, uv.y * src.h - local.top * ky) *
                         Affine::scale(kx, ky) * m.inverse();
  const sampling::Part part = sampling::partOf(src, uv);
  const double u0 = part.u0, v0 = part.v0, u1 = part.u1, v1 = part.v1;
  const bool whole = part.whole;
  const int loX = part.loX, hiX = part.hiX, loY = part.loY, hiY = part.hiY;
  const Modulate modulate = modulateBy(color);
  const bool plain = modulate.none();
  const Span s = spanOf(dst, m, local, origin);
  if (s.x0 >= s.x1 || s.y0 >= s.y1) return;
  // The pixel of dst that shows output pixel (x, y).
  auto at = [&](int x, int y) -> Uint32& { return row(dst, y - origin.y)[x - origin.x]; };
  auto put = [&](Uint32& d, Uint32 p) { over(d, plain ? p : modulate(p)); };

  auto texel = [&](int x, int y) -> Uint32 {
    if (whole && (x < 0 || y < 0 || x >= src.w || y >= src.h)) return 0;
    return row(src, std::clamp(y, loY, hiY))[std::clamp(x, loX, hiX)];
  };
  // Texel places in 32.32 fixed point, each worked out from the pixel's own place on the output, not
  // from where the span was cut, so a clipped quad samples as the whole one does.
  auto fixed = [](double v) { return std::llround(v * 4294967296.0); };
  const long long stepU = fixed(toTexel.a), stepV = fixed(toTexel.b);
  const long long lowU = fixed(u0 - 0.5), highU = fixed(u1 - 0.5), lowV = fixed(v0 - 0.5),
                  highV = fixed(v1 - 0.5);
  for (int y = s.y0; y < s.y1; ++y) {
    const double rowU = toTexel.c * (y + 0.5) + toTexel.tx, rowV = toTexel.d * (y + 0.5) + toTexel.ty;
    int from = s.x0, to = s.x1;
    narrow(rowU + toTexel.a * (s.x0 + 0.5), toTexel.a, u0, u1, s.x0, from, to);
    narrow(rowV + toTexel.b * (s.x0 + 0.5), toTexel.b, v0, v1, s.x0, from, to);
    const long long startU = fixed(rowU + toTexel.a * 0.5 - 0.5),
                    startV = fixed(rowV + toTexel.b * 0.5 - 0.5);
    Uint32* out = &at(0, y);
    for (int x = from; x < to; ++x) {
      const long long tu = stepU * x + startU, tv = stepV * x + startV;
      if (tu < lowU || tu >= highU || tv < lowV || tv >= highV) continue;
      const int tx = static_cast<int>(tu >> 32), ty = static_cast<int>(tv >> 32);
      const Uint32 wx = static_cast<Uint32>(tu >> 24) & 0xff, wy = static_cast<Uint32>(tv >> 24) & 0xff;
      Uint32 p;
      if (tx >= loX && ty >= loY && tx < hiX && ty < hiY) {
        p = blend::bilinear(row(src, ty) + tx, row(src, ty + 1) + tx, wx, wy);
      } else if (!filtered(texel(tx, ty), texel(tx + 1, ty), texel(tx, ty + 1), texel(tx + 1, ty + 1), wx, wy,
                           p)) {
        continue;
      }
      put(out[x], p);
    }
  }
}

void blitPremultiplied(SDL_Surface& dst, const SDL_Surface& src, int x, int y, SDL_Color color,
                       const SDL_Rect* part) {
  const Modulate modulate = modulateBy(color);
  const SDL_Rect& clip = dst.clip_rect;
  const SDL_Rect all{0, 0, src.w, src.h};
  if (!part) part = &all;
  const int i0 = std::max({0, part->x, clip.x - x}),
            i1 = std::min({src.w, part->x + part->w, clip.x + clip.w - x});
  const int j0 = std::max({0, part->y, clip.y - y}),
            j1 = std::min({src.h, part->y + part->h, clip.y + clip.h - y});
  for (int j = j0; j < j1 && i0 < i1; ++j)
    blend::overRow(row(dst, y + j) + x + i0, row(src, j) + i0, i1 - i0, modulate);
}

void premultiply(SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    Uint32* px = row(s, y);
    for (int x = 0; x < s.w; ++x) {
      const Uint32 a = px[x] >> 24;
      px[x] = a << 24 | (blend::scale(px[x], a + (a >> 7)) & 0xffffff);
    }
  }
}

SDL_Rect opaquePart(const SDL_Surface& s) {
  auto isOpaque = [&](int x, int y) { return row(s, y)[x] >> 24 == 255; };
  const int middle = s.h / 2;
  int best = 0, bestLeft = 0;
  for (int x = 0; x < s.w;) {
    if (!isOpaque(x, middle)) {
      ++x;
      continue;
    }
    const int from = x;
    while (x < s.w && isOpaque(x, middle)) ++x;
    if (x - from > best) best = x - from, bestLeft = from;
  }
  if (best == 0) return {0, 0, 0, 0};
  auto opaqueRow = [&](int y) {
    const Uint32* p = row(s, y) + bestLeft;
    for (int i = 0; i < best; ++i)
      if (p[i] >> 24 != 255) return false;
    return true;
  };
  int top = middle, bottom = middle + 1;
  while (top > 0 && opaqueRow(top - 1)) --top;
  while (bottom < s.h && opaqueRow(bottom)) ++bottom;
  return {bestLeft, top, best, bottom - top};
}

SDL_Rect opaqueCover(const SDL_Surface& src, SDL_Rect opaque, const Affine& m, const Box& local, SDL_FRect uv,
                     SDL_Color color) {
  if (color.a != 255 || m.b != 0 || m.c != 0 || opaque.w < 2 || opaque.h < 2 || flat(m)) return {0, 0, 0, 0};
  // A pixel is opaque where both texels it falls between, along each axis, are: where it samples from
  // half a texel inside the opaque part's first texel to half a texel inside its last. A pixel that
  // samples within a thousandth of a pixel of either is given up, for rounding.
  const double kx = uv.w * src.w / local.width(), ky = uv.h * src.h / local.height();
  const Box b = m.apply(local);
  constexpr double kRounding = 1e-3;
  auto along = [](double edge, double start, double step, double from, double to, int& first, int& last) {
    // start + (p + 0.5 - edge) * step lies in [from, to] for p in [a, z], so in [first, last).
    double a = (from - start) / step + edge - 0.5, z = (to - start) / step + edge - 0.5;
    if (a > z) std::swap(a, z);
    first = static_cast<int>(std::ceil(a + kRounding)),
    last = static_cast<int>(std::floor(z - kRounding)) + 1;
  };
  // Only the part uv is drawn.
  const double u0 = uv.x * src.w, v0 = uv.y * src.h, u1 = (uv.x + uv.w) * src.w, v1 = (uv.y + uv.h) * src.h;
  int x0, x1, y0, y1;
  along(b.left, m.a < 0 ? u1 : u0, kx / m.a, std::max(opaque.x + 0.5, u0),
        std::min(opaque.x + opaque.w - 0.5, u1), x0, x1);
  along(b.top, m.d < 0 ? v1 : v0, ky / m.d, std::max(opaque.y + 0.5, v0),
        std::min(opaque.y + opaque.h - 0.5, v1), y0, y1);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace draw
