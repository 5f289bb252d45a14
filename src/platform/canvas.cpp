#include "platform/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

using engine::Affine;
using engine::Box;

Uint32* row(const SDL_Surface& s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// Two channels at a time: each byte of 0x00ff00ff lanes has room to be multiplied by up to 256.
Uint32 scale(Uint32 p, Uint32 k) {  // k from 0 to 256
  const Uint32 rb = ((p & 0xff00ff) * k >> 8) & 0xff00ff;
  const Uint32 ag = ((p >> 8 & 0xff00ff) * k) & 0xff00ff00;
  return rb | ag;
}
Uint32 lerp(Uint32 a, Uint32 b, Uint32 w) {  // w from 0 to 256
  const Uint32 rb = (((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
  const Uint32 ag = ((a >> 8 & 0xff00ff) * (256 - w) + (b >> 8 & 0xff00ff) * w) & 0xff00ff00;
  return rb | ag;
}
// Premultiplied s over d.
void over(Uint32& d, Uint32 s) {
  const Uint32 a = s >> 24;
  if (a == 255) {
    d = s;
  } else if (a) {
    const Uint32 keep = 255 - a;
    d = s + scale(d, keep + (keep >> 7));
  }
}
// Multiplies each channel of a premultiplied pixel by its own factor from 0 to 256.
struct Modulate {
  Uint32 r, g, b, a;
  bool none() const { return r == 256 && g == 256 && b == 256 && a == 256; }
  Uint32 operator()(Uint32 p) const {
    return ((p >> 24) * a >> 8) << 24 | (((p >> 16) & 0xff) * r >> 8) << 16 |
           (((p >> 8) & 0xff) * g >> 8) << 8 | ((p & 0xff) * b >> 8);
  }
};
Modulate modulateBy(SDL_Color c) {
  auto k = [](Uint32 v) { return v + (v >> 7); };  // 255 -> 256
  const Uint32 a = k(c.a);
  return {k(c.r) * a >> 8, k(c.g) * a >> 8, k(c.b) * a >> 8, a};
}

// The pixel rows and columns the quad touches, clipped to dst's clip rectangle.
struct Span {
  int x0, y0, x1, y1;
};
Span spanOf(const SDL_Surface& dst, const Affine& m, const Box& local) {
  const Box b = m.apply(local);
  const SDL_Rect& c = dst.clip_rect;
  return {std::max(c.x, static_cast<int>(std::floor(b.left))),
          std::max(c.y, static_cast<int>(std::floor(b.top))),
          std::min(c.x + c.w, static_cast<int>(std::ceil(b.right))),
          std::min(c.y + c.h, static_cast<int>(std::ceil(b.bottom)))};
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
  const bool square = m.b == 0 && m.c == 0;
  const Affine inv = m.inverse();
  for (int y = s.y0; y < s.y1; ++y) {
    Uint32* px = row(dst, y);
    for (int x = s.x0; x < s.x1; ++x) {
      if (!square) {
        const auto q = inv.apply(engine::Point{x + 0.5, y + 0.5});
        if (q.x < local.left || q.x >= local.right || q.y < local.top || q.y >= local.bottom) continue;
      }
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
  out = lerp(lerp(p00, p10, wx), lerp(p01, p11, wx), wy);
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
                 SDL_Color color) {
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
  const Span s = spanOf(dst, m, local);
  if (s.x0 >= s.x1 || s.y0 >= s.y1) return;
  auto put = [&](Uint32& d, Uint32 p) { over(d, plain ? p : modulate(p)); };

  if (toTexel.b == 0 && toTexel.c == 0) {
    // Square to the output: each column samples the same texels on every row, so they are found once.
    static thread_local std::vector<Tap> columns;
    columns.clear();
    int from = s.x0;  // the columns inside the part are side by side
    for (int x = s.x0; x < s.x1; ++x) {
      const double u = toTexel.a * (x + 0.5) + toTexel.tx;
      if (u < u0 || u >= u1) continue;
      if (columns.empty()) from = x;
      columns.push_back(tapAt(u, loX, hiX, src.w, whole));
    }
    const int to = from + static_cast<int>(columns.size());
    for (int y = s.y0; y < s.y1 && !columns.empty(); ++y) {
      const double v = toTexel.d * (y + 0.5) + toTexel.ty;
      if (v < v0 || v >= v1) continue;
      const Tap r = tapAt(v, loY, hiY, src.h, whole);
      const Uint32 *r0 = row(src, r.first), *r1 = row(src, r.second);
      Uint32* px = row(dst, y) + from;
      for (int x = from; x < to; ++x, ++px) {
        const Tap& c = columns[static_cast<std::size_t>(x - from)];
        Uint32 p;
        if (filtered(r0[c.first] & c.keepFirst & r.keepFirst, r0[c.second] & c.keepSecond & r.keepFirst,
                     r1[c.first] & c.keepFirst & r.keepSecond, r1[c.second] & c.keepSecond & r.keepSecond,
                     c.weight, r.weight, p))
          put(*px, p);
      }
    }
    return;
  }

  auto texel = [&](int x, int y) -> Uint32 {
    if (whole && (x < 0 || y < 0 || x >= src.w || y >= src.h)) return 0;
    return row(src, std::clamp(y, loY, hiY))[std::clamp(x, loX, hiX)];
  };
  for (int y = s.y0; y < s.y1; ++y) {
    Uint32* px = row(dst, y);
    const engine::Point start = toTexel.apply(engine::Point{s.x0 + 0.5, y + 0.5});
    int from = s.x0, to = s.x1;
    narrow(start.x, toTexel.a, u0, u1, s.x0, from, to);
    narrow(start.y, toTexel.b, v0, v1, s.x0, from, to);
    for (int x = from; x < to; ++x) {
      const double tu = start.x + toTexel.a * (x - s.x0), tv = start.y + toTexel.b * (x - s.x0);
      if (tu < u0 || tu >= u1 || tv < v0 || tv >= v1) continue;
      const int fu = floorInt((tu - 0.5) * 256), fv = floorInt((tv - 0.5) * 256);
      const int tx = fu >> 8, ty = fv >> 8;
      const Uint32 wx = fu & 0xff, wy = fv & 0xff;
      Uint32 p00, p10, p01, p11;
      if (tx >= loX && ty >= loY && tx < hiX && ty < hiY) {
        const Uint32* r0 = row(src, ty) + tx;
        const Uint32* r1 = row(src, ty + 1) + tx;
        p00 = r0[0], p10 = r0[1], p01 = r1[0], p11 = r1[1];
      } else {
        p00 = texel(tx, ty), p10 = texel(tx + 1, ty), p01 = texel(tx, ty + 1), p11 = texel(tx + 1, ty + 1);
      }
      Uint32 p;
      if (filtered(p00, p10, p01, p11, wx, wy, p)) put(px[x], p);
    }
  }
}

void blitPremultiplied(SDL_Surface& dst, const SDL_Surface& src, int x, int y, SDL_Color color) {
  const Modulate modulate = modulateBy(color);
  const bool plain = modulate.none();
  const SDL_Rect& clip = dst.clip_rect;
  const int i0 = std::max(0, clip.x - x), i1 = std::min(src.w, clip.x + clip.w - x);
  const int j0 = std::max(0, clip.y - y), j1 = std::min(src.h, clip.y + clip.h - y);
  for (int j = j0; j < j1; ++j) {
    const Uint32* s = row(src, j);
    Uint32* d = row(dst, y + j) + x;
    for (int i = i0; i < i1; ++i)
      if (s[i]) over(d[i], plain ? s[i] : modulate(s[i]));
  }
}

void premultiply(SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    Uint32* px = row(s, y);
    for (int x = 0; x < s.w; ++x) {
      const Uint32 a = px[x] >> 24;
      px[x] = a << 24 | (scale(px[x], a + (a >> 7)) & 0xffffff);
    }
  }
}

}  // namespace platform
