#pragma once
// What the CPU's filters share: rows of surfaces, and where a sample falls between texels.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace draw::sampling {

inline Uint32* row(const SDL_Surface& s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// floor() for the values met here, without its cost.
inline int floorInt(double v) {
  return static_cast<int>(v + 1048576.0) - 1048576;
}

// The two texels a sample falls between along one axis, and the weight of the second (0 to 255). A
// texel outside the picture has a mask of 0, so it counts as transparent.
struct Tap {
  int first = 0, second = 0;
  Uint32 keepFirst = 0, keepSecond = 0, weight = 0;
};
inline Tap tapAt(double t, int lo, int hi, int size, bool whole) {
  const int f = floorInt((t - 0.5) * 256), i = f >> 8;
  auto keep = [&](int k) { return whole && (k < 0 || k >= size) ? 0u : ~0u; };
  return {std::clamp(i, lo, hi), std::clamp(i + 1, lo, hi), keep(i), keep(i + 1),
          static_cast<Uint32>(f & 0xff)};
}

// The part uv of a texture, in texels. Texels outside it count as transparent when the part is the
// whole picture, and as its nearest edge when it is a frame of a sheet: lo and hi bound the texels
// sampled.
struct Part {
  double u0, v0, u1, v1;
  bool whole;
  int loX, hiX, loY, hiY;
};
inline Part partOf(const SDL_Surface& src, SDL_FRect uv) {
  Part p;
  p.u0 = uv.x * src.w, p.v0 = uv.y * src.h, p.u1 = (uv.x + uv.w) * src.w, p.v1 = (uv.y + uv.h) * src.h;
  p.whole = uv.x <= 0 && uv.y <= 0 && uv.w >= 1 && uv.h >= 1;
  p.loX = p.whole ? 0 : std::max(0, static_cast<int>(std::floor(p.u0)));
  p.hiX = p.whole ? src.w - 1 : std::min(src.w - 1, static_cast<int>(std::ceil(p.u1)) - 1);
  p.loY = p.whole ? 0 : std::max(0, static_cast<int>(std::floor(p.v0)));
  p.hiY = p.whole ? src.h - 1 : std::min(src.h - 1, static_cast<int>(std::ceil(p.v1)) - 1);
  return p;
}

}  // namespace draw::sampling
