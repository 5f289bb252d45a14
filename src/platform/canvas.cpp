#include "platform/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Affine;
using engine::Box;

Uint32* row(const SDL_Surface& s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// Premultiplied colour, channels 0 to 1.
struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

void blend(Uint32& d, const Premul& s) {
  if (s.a <= 0) return;
  const float keep = 1 - s.a;
  auto ch = [&](int shift, float v) {
    const float out = v * 255 + ((d >> shift) & 0xff) * keep;
    return static_cast<Uint32>(std::min(out + 0.5f, 255.f)) << shift;
  };
  d = ch(24, s.a) | ch(16, s.r) | ch(8, s.g) | ch(0, s.b);
}

// The pixel rows and columns the quad touches, clipped to dst.
struct Span {
  int x0, y0, x1, y1;
};
Span spanOf(const SDL_Surface& dst, const Affine& m, const Box& local) {
  const Box b = m.apply(local);
  return {std::max(0, static_cast<int>(std::floor(b.left))), std::max(0, static_cast<int>(std::floor(b.top))),
          std::min(dst.w, static_cast<int>(std::ceil(b.right))),
          std::min(dst.h, static_cast<int>(std::ceil(b.bottom)))};
}

}  // namespace

void fillQuad(SDL_Surface& dst, const Affine& m, const Box& local, SDL_Color color) {
  const Span s = spanOf(dst, m, local);
  const Affine inv = m.inverse();
  const float a = color.a / 255.f;
  const Premul p{a, color.r / 255.f * a, color.g / 255.f * a, color.b / 255.f * a};
  for (int y = s.y0; y < s.y1; ++y) {
    Uint32* px = row(dst, y);
    for (int x = s.x0; x < s.x1; ++x) {
      const auto q = inv.apply(engine::Point{x + 0.5, y + 0.5});
      if (q.x >= local.left && q.x < local.right && q.y >= local.top && q.y < local.bottom) blend(px[x], p);
    }
  }
}

void textureQuad(SDL_Surface& dst, const SDL_Surface& src, const Affine& m, const Box& local, SDL_FRect uv,
                 SDL_Color color) {
  if (local.width() <= 0 || local.height() <= 0) return;
  // From output pixels to texels.
  const double kx = uv.w * src.w / local.width(), ky = uv.h * src.h / local.height();
  const Affine toTexel = Affine::translate(uv.x * src.w - local.left * kx, uv.y * src.h - local.top * ky) *
                         Affine::scale(kx, ky) * m.inverse();
  const double u0 = uv.x * src.w, v0 = uv.y * src.h, u1 = (uv.x + uv.w) * src.w, v1 = (uv.y + uv.h) * src.h;
  // Texels outside the part drawn count as transparent when the part is the whole picture, and as
  // its nearest edge when it is a frame of a sheet.
  const bool whole = uv.x <= 0 && uv.y <= 0 && uv.w >= 1 && uv.h >= 1;
  const int lo_x = static_cast<int>(std::floor(u0)), hi_x = static_cast<int>(std::ceil(u1)) - 1;
  const int lo_y = static_cast<int>(std::floor(v0)), hi_y = static_cast<int>(std::ceil(v1)) - 1;
  const float mr = color.r / 255.f, mg = color.g / 255.f, mb = color.b / 255.f, ma = color.a / 255.f;
  const Span s = spanOf(dst, m, local);
  for (int y = s.y0; y < s.y1; ++y) {
    Uint32* px = row(dst, y);
    engine::Point t = toTexel.apply(engine::Point{s.x0 + 0.5, y + 0.5});
    for (int x = s.x0; x < s.x1; ++x, t.x += toTexel.a, t.y += toTexel.b) {
      if (t.x < u0 || t.x >= u1 || t.y < v0 || t.y >= v1) continue;
      const double fu = t.x - 0.5, fv = t.y - 0.5;
      const int tx = static_cast<int>(std::floor(fu)), ty = static_cast<int>(std::floor(fv));
      const float wx = static_cast<float>(fu - tx), wy = static_cast<float>(fv - ty);
      Premul acc;
      for (int j = 0; j < 2; ++j) {
        int sy = ty + j;
        if (!whole) sy = std::clamp(sy, lo_y, hi_y);
        if (sy < 0 || sy >= src.h) continue;
        const Uint32* srow = row(src, sy);
        for (int i = 0; i < 2; ++i) {
          int sx = tx + i;
          if (!whole) sx = std::clamp(sx, lo_x, hi_x);
          if (sx < 0 || sx >= src.w) continue;
          const Uint32 p = srow[sx];
          const float w = (i ? wx : 1 - wx) * (j ? wy : 1 - wy) * (p >> 24) / 255.f;
          acc.a += w, acc.r += w * ((p >> 16) & 0xff), acc.g += w * ((p >> 8) & 0xff),
              acc.b += w * (p & 0xff);
        }
      }
      if (acc.a <= 0) continue;
      acc.a *= ma;
      acc.r *= mr * ma / 255.f, acc.g *= mg * ma / 255.f, acc.b *= mb * ma / 255.f;
      blend(px[x], acc);
    }
  }
}

void blitPremultiplied(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
  for (int j = std::max(0, -y); j < src.h && y + j < dst.h; ++j) {
    const Uint32* s = row(src, j);
    Uint32* d = row(dst, y + j);
    for (int i = std::max(0, -x); i < src.w && x + i < dst.w; ++i) {
      const Uint32 p = s[i];
      if (!(p >> 24)) continue;
      blend(d[x + i],
            {(p >> 24) / 255.f, ((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f});
    }
  }
}

}  // namespace platform
