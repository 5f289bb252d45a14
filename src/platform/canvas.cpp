#include "platform/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/blend.hpp"

namespace platform {
namespace {

using blend::Modulate;
using blend::modulateBy;
using blend::over;
using engine::Affine;
using engine::Box;

Uint32* row(const SDL_Surface& s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
}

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

// floor() for the values met here, without its cost.
int floorInt(double v) {
  return static_cast<int>(v + 1048576.0) - 1048576;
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

// The two texels a sample falls between along one axis, and the weight of the second (0 to 255). A
// texel outside the picture has a mask of 0, so it counts as transparent.
struct Tap {
  int first = 0, second = 0;
  Uint32 keepFirst = 0, keepSecond = 0, weight = 0;
};
Tap tapAt(double t, int lo, int hi, int size, bool whole) {
  const int f = floorInt((t - 0.5) * 256), i = f >> 8;
  auto keep = [&](int k) { return whole && (k < 0 || k >= size) ? 0u : ~0u; };
  return {std::clamp(i, lo, hi), std::clamp(i + 1, lo, hi), keep(i), keep(i + 1),
          static_cast<Uint32>(f & 0xff)};
}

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
                 SDL_Color color, SDL_Point origin) {
  if (local.width() <= 0 || local.height() <= 0 || flat(m)) return;
  // From output pixels to texels.
  const double kx = uv.w * src.w / local.width(), ky = uv.h * src.h / local.height();
  const Affine toTexel = Affine::translate(uv.x * src.w - local.left * kx, uv.y * src.h - local.top * ky) *
                         Affine::scale(kx, ky) * m.inverse();
  const double u0 = uv.x * src.w, v0 = uv.y * src.h, u1 = (uv.x + uv.w) * src.w, v1 = (uv.y + uv.h) * src.h;
  // Texels outside the part drawn count as transparent when the part is the whole picture, and as
  // its nearest edge when it is a frame of a sheet.
  const bool whole = uv.x <= 0 && uv.y <= 0 && uv.w >= 1 && uv.h >= 1;
  const int loX = whole ? 0 : std::max(0, static_cast<int>(std::floor(u0)));
  const int hiX = whole ? src.w - 1 : std::min(src.w - 1, static_cast<int>(std::ceil(u1)) - 1);
  const int loY = whole ? 0 : std::max(0, static_cast<int>(std::floor(v0)));
  const int hiY = whole ? src.h - 1 : std::min(src.h - 1, static_cast<int>(std::ceil(v1)) - 1);
  const Modulate modulate = modulateBy(color);
  const bool plain = modulate.none();
  const Span s = spanOf(dst, m, local, origin);
  if (s.x0 >= s.x1 || s.y0 >= s.y1) return;
  // The pixel of dst that shows output pixel (x, y).
  auto at = [&](int x, int y) -> Uint32& { return row(dst, y - origin.y)[x - origin.x]; };
  auto put = [&](Uint32& d, Uint32 p) { over(d, plain ? p : modulate(p)); };

  if (m.b == 0 && m.c == 0) {
    // Square to the output: each column samples the same texels on every row, so they are found once.
    // The row is filtered first and blended after, four pixels at a time. Texel places are counted
    // from the quad's own corner, so the quad moved by whole pixels samples just the same.
    const Box b = m.apply(local);
    const int left = static_cast<int>(std::floor(b.left)), top = static_cast<int>(std::floor(b.top));
    const double fx = b.left - left, fy = b.top - top, stepU = kx / m.a, stepV = ky / m.d;
    const double startU = m.a < 0 ? u1 : u0, startV = m.d < 0 ? v1 : v0;
    // Each row blends the two texel rows it falls between once, into a row that the columns then
    // sample; its first texel stands for those outside the picture, and is transparent.
    static thread_local std::vector<Tap> taps;
    static thread_local std::vector<blend::Sample> columns;
    static thread_local std::vector<Uint32> between;
    taps.clear();
    int from = s.x0;  // the columns inside the part are side by side
    int lo = src.w, hi = -1;  // the texels they sample
    for (int x = s.x0; x < s.x1; ++x) {
      const double u = startU + (x - left + 0.5 - fx) * stepU;
      if (u < u0 || u >= u1) continue;
      if (taps.empty()) from = x;
      const Tap t = tapAt(u, loX, hiX, src.w, whole);
      if (t.keepFirst) lo = std::min(lo, t.first), hi = std::max(hi, t.first);
      if (t.keepSecond) lo = std::min(lo, t.second), hi = std::max(hi, t.second);
      taps.push_back(t);
    }
    const int n = static_cast<int>(taps.size());
    if (n == 0 || hi < lo) return;
    columns.clear();
    for (const Tap& t : taps)
      columns.push_back(blend::Sample::of(t.keepFirst ? t.first - lo + 1 : 0, t.keepSecond ? t.second - lo + 1 : 0,
                                          t.weight));
    between.assign(static_cast<std::size_t>(hi - lo + 2), 0);
    for (int y = s.y0; y < s.y1; ++y) {
      const double v = startV + (y - top + 0.5 - fy) * stepV;
      if (v < v0 || v >= v1) continue;
      const Tap r = tapAt(v, loY, hiY, src.h, whole);
      blend::lerpRows(between.data() + 1, row(src, r.first) + lo, row(src, r.second) + lo, hi - lo + 1,
                      r.keepFirst, r.keepSecond, r.weight);
      blend::sampleOver(&at(from, y), between.data(), columns.data(), n, modulate);
    }
    return;
  }

  auto texel = [&](int x, int y) -> Uint32 {
    if (whole && (x < 0 || y < 0 || x >= src.w || y >= src.h)) return 0;
    return row(src, std::clamp(y, loY, hiY))[std::clamp(x, loX, hiX)];
  };
  for (int y = s.y0; y < s.y1; ++y) {
    // Each pixel's texel position comes from its own place on the output, not from where the span
    // was cut, so a clipped quad samples as the whole one does.
    const double rowU = toTexel.c * (y + 0.5) + toTexel.tx, rowV = toTexel.d * (y + 0.5) + toTexel.ty;
    int from = s.x0, to = s.x1;
    narrow(rowU + toTexel.a * (s.x0 + 0.5), toTexel.a, u0, u1, s.x0, from, to);
    narrow(rowV + toTexel.b * (s.x0 + 0.5), toTexel.b, v0, v1, s.x0, from, to);
    for (int x = from; x < to; ++x) {
      const double tu = toTexel.a * (x + 0.5) + rowU, tv = toTexel.b * (x + 0.5) + rowV;
      if (tu < u0 || tu >= u1 || tv < v0 || tv >= v1) continue;
      const int fu = floorInt((tu - 0.5) * 256), fv = floorInt((tv - 0.5) * 256);
      const int tx = fu >> 8, ty = fv >> 8;
      const Uint32 wx = fu & 0xff, wy = fv & 0xff;
      Uint32 p00, p10, p01, p11;
      if (tx >= loX && ty >= loY && tx < hiX && ty < hiY) {
        const Uint32* t0 = row(src, ty) + tx;
        const Uint32* t1 = row(src, ty + 1) + tx;
        p00 = t0[0], p10 = t0[1], p01 = t1[0], p11 = t1[1];
      } else {
        p00 = texel(tx, ty), p10 = texel(tx + 1, ty), p01 = texel(tx, ty + 1), p11 = texel(tx + 1, ty + 1);
      }
      Uint32 p;
      if (filtered(p00, p10, p01, p11, wx, wy, p)) put(at(x, y), p);
    }
  }
}

void blitPremultiplied(SDL_Surface& dst, const SDL_Surface& src, int x, int y, SDL_Color color) {
  const Modulate modulate = modulateBy(color);
  const SDL_Rect& clip = dst.clip_rect;
  const int i0 = std::max(0, clip.x - x), i1 = std::min(src.w, clip.x + clip.w - x);
  const int j0 = std::max(0, clip.y - y), j1 = std::min(src.h, clip.y + clip.h - y);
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

}  // namespace platform
