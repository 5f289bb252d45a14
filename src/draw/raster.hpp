#pragma once
// Pixel work done on the CPU: smooth shapes, half-size copies for drawing small, and colour bleeding
// so that transparent edges filter without dark fringes.

#include <vector>

#include "draw/sdl.hpp"
#include "engine/geometry.hpp"

namespace draw {

// Transparent pixels this wide surround every picture and shape, so the filtered edge fades out
// inside the texture instead of being cut by the triangle's edge.
inline constexpr int kPad = 2;

struct Rgba {
  double r = 1, g = 1, b = 1, a = 1;
};

// The one edge round a drawn shape, in pixels: a white band, then a line of ink, outside it.
struct EdgeWidths {
  double band = 0, line = 0;
  double reach() const { return band + line; }
};
// A rounded rectangle w x h pixels with corner radius r, its stroke of width s centred on the edge,
// and the edge outside it (the fill then shaded a little downwards), anti-aliased, on a transparent canvas of
// w + s + 2 (edge + kPad) by h + s + 2 (edge + kPad) pixels.
SurfacePtr rasterRoundedRect(double w, double h, double r, double s, Rgba fill, Rgba stroke,
                             EdgeWidths edge = {});
// A polyline of width s with round joins and ends; the points are in pixels, relative to the
// canvas's top left corner, which lies at origin (whole pixels) of the space the points came from.
struct RasterLine {
  SurfacePtr surface;
  int originX = 0, originY = 0;
};
RasterLine rasterPolyline(const std::vector<engine::Point>& points, double s, Rgba color);

// Each pixel of the result averages 2 x 2 pixels, weighting colour by alpha.
SurfacePtr halve(const SDL_Surface& src);
// Copies src into a canvas kPad larger on each side and gives transparent pixels the colour of
// their visible neighbours.
SurfacePtr padAndBleed(const SDL_Surface& src);

}  // namespace draw
