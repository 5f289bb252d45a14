// What a quad is said to cover with opaque colour, which lets the CPU leave out what lies under it,
// must be opaque to the last pixel, at any scale and place, and leave out no more than rounding needs.

#include "draw/canvas.hpp"

#include <gtest/gtest.h>

#include "draw/raster.hpp"
#include "draw/rows_across.hpp"

namespace {

Uint32 alphaAt(const SDL_Surface& s, int x, int y) {
  return static_cast<const Uint32*>(s.pixels)[static_cast<std::ptrdiff_t>(y) * (s.pitch / 4) + x] >> 24;
}

}  // namespace

TEST(Canvas, WhatAQuadSurelyCoversIsOpaqueToItsEdge) {
  // An opaque picture of 40 x 30 texels, padded with a transparent edge as pictures are.
  draw::SurfacePtr plain(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, draw::kPixelFormat));
  SDL_FillRect(plain.get(), nullptr, 0xff3080c0);
  draw::SurfacePtr src = draw::padAndBleed(*plain);
  draw::premultiply(*src);
  const SDL_Rect opaque = draw::opaquePart(*src);
  ASSERT_EQ(opaque.w, 40);
  const engine::Box local = engine::Box::of(0, 0, src->w, src->h);
  struct Case {
    double pixelsPerTexel, x, y;  // where the picture's first texel begins, in pixels
  };
  const Case cases[] = {{0.8, 0, 0},      {0.8, 10.3, 7.77}, {0.4, 3.5, 2.25}, {1, 5, 5},
                        {1.25, 0.6, 0.1}, {1.6, 0, 0},       {2.5, 7.1, 3.9},  {3, 0.5, 0.5}};
  for (const Case& c : cases) {
    const double k = c.pixelsPerTexel;
    const engine::Affine m =
        engine::Affine::translate(c.x - draw::kPad * k, c.y - draw::kPad * k) * engine::Affine::scale(k, k);
    const SDL_Rect r = draw::opaqueCover(*src, opaque, m, local, {0, 0, 1, 1}, {255, 255, 255, 255});
    // Drawn straight, and with its rows filtered across kept, as a quad moving up and down is.
    draw::RowsAcross rows(*src, m, local, {0, 0, 1, 1});
    draw::SurfacePtr dst;
    for (draw::RowsAcross* kept : {static_cast<draw::RowsAcross*>(nullptr), &rows}) {
      dst.reset(SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, draw::kPixelFormat));
      SDL_FillRect(dst.get(), nullptr, 0);
      draw::textureQuad(*dst, *src, m, local, {0, 0, 1, 1}, {255, 255, 255, 255}, {0, 0}, kept);
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
          ASSERT_EQ(alphaAt(*dst, x, y), 255u) << k << " at " << x << ", " << y;
    }
    int opaqueColumns = 0;  // of the middle row, all opaque
    for (int x = 0; x < dst->w; ++x) opaqueColumns += alphaAt(*dst, x, r.y + r.h / 2) == 255;
    // A pixel that samples right at the middle of the first or last opaque texel is given up.
    EXPECT_GE(r.w, opaqueColumns - 2) << k;
    // A picture that begins at the output's edge, drawn no larger than its texels, covers it from there.
    if (c.x == 0 && k <= 1) {
      EXPECT_EQ(r.x, 0) << k;
    }
  }
}
