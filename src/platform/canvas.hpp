#pragma once
// Drawing on the CPU, for SDL's software renderer: its triangles sample the nearest texel, which
// leaves turned and shrunk pictures jagged. These sample bilinearly and blend with premultiplied
// alpha: every surface here holds premultiplied 0xAARRGGBB.
//
// Quads are given in output pixels. A surface drawn into may stand for a part of the output: origin is
// the output pixel its top left pixel shows. Every pixel comes out the same wherever the surface lies
// and however its clip rectangle cuts the quad, so a frame can be drawn a rectangle at a time, and a
// picture filtered into a copy looks as it does filtered straight into the frame.

#include "engine/geometry.hpp"
#include "platform/sdl.hpp"

namespace platform {

// Fills the quad local under m with one colour (straight alpha in color.a).
void fillQuad(SDL_Surface& dst, const engine::Affine& m, const engine::Box& local, SDL_Color color);
// Draws the part uv (fractions of src) of src over the quad local under m, its colours multiplied by
// color.
void textureQuad(SDL_Surface& dst, const SDL_Surface& src, const engine::Affine& m, const engine::Box& local,
                 SDL_FRect uv, SDL_Color color, SDL_Point origin = {0, 0});
// Puts src over dst with its top left corner at (x, y), its colours multiplied by color. Only the
// part inside dst's clip rectangle is touched.
void blitPremultiplied(SDL_Surface& dst, const SDL_Surface& src, int x, int y,
                       SDL_Color color = {255, 255, 255, 255});
// Turns straight alpha into premultiplied, in place.
void premultiply(SDL_Surface& s);

}  // namespace platform
