#pragma once
// Drawing on the CPU, for SDL's software renderer: its triangles sample the nearest texel, which
// leaves turned and shrunk pictures jagged. These sample bilinearly and blend with premultiplied
// alpha: every surface here holds premultiplied 0xAARRGGBB.
//
// Quads are given in output pixels. A surface drawn into may stand for a part of the output: origin is
// the output pixel its top left pixel shows. Every pixel comes out the same wherever the surface lies
// and however its clip rectangle cuts the quad, so a frame can be drawn a rectangle at a time, and a
// picture filtered into a copy looks as it does filtered straight into the frame.

#include "draw/sdl.hpp"
#include "engine/geometry.hpp"

namespace draw {

class RowsAcross;

// A view of s for the functions here alone, whose clip rectangle is clip: several threads may draw
// into parts of one surface, each through its own view.
inline SDL_Surface clippedView(const SDL_Surface& s, const SDL_Rect& clip) {
  SDL_Surface view = s;
  SDL_IntersectRect(&s.clip_rect, &clip, &view.clip_rect);
  return view;
}

// Fills the quad local under m with one colour (straight alpha in color.a).
void fillQuad(SDL_Surface& dst, const engine::Affine& m, const engine::Box& local, SDL_Color color);
// Draws the part uv (fractions of src) of src over the quad local under m, its colours multiplied by
// color. For a quad square to the output, rows may keep its texture's rows filtered across from one
// draw to the next.
void textureQuad(SDL_Surface& dst, const SDL_Surface& src, const engine::Affine& m, const engine::Box& local,
                 SDL_FRect uv, SDL_Color color, SDL_Point origin = {0, 0}, RowsAcross* rows = nullptr);
// Puts src, or the part of it given, over dst with its top left corner at (x, y), its colours
// multiplied by color. Only the part inside dst's clip rectangle is touched.
void blitPremultiplied(SDL_Surface& dst, const SDL_Surface& src, int x, int y,
                       SDL_Color color = {255, 255, 255, 255}, const SDL_Rect* part = nullptr);
// Turns straight alpha into premultiplied, in place.
void premultiply(SDL_Surface& s);
// A rectangle of s whose pixels are all opaque: the longest opaque run of its middle row, and the rows
// above and below it that are opaque there too. Empty when there is none.
SDL_Rect opaquePart(const SDL_Surface& s);
// The output pixels that the quad, drawn from a texture whose part opaque is opaque, surely covers with
// opaque colour: it is square to the output, and color is opaque.
SDL_Rect opaqueCover(const SDL_Surface& src, SDL_Rect opaque, const engine::Affine& m,
                     const engine::Box& local, SDL_FRect uv, SDL_Color color);

}  // namespace draw
