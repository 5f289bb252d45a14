#pragma once
// The output a renderer draws into, and how it gets its quads: what every part of the renderer
// (renderer.hpp) needs to know of it.

#include <SDL.h>

namespace draw {

// How the quads reach the output: filtered on the CPU into one frame that is then copied out, or as
// SDL geometry, which the renderer filters itself. By default the CPU draws for SDL's software
// renderer, whose triangles sample the nearest texel, and the renderer draws otherwise.
enum class DrawingPath { Automatic, Cpu, Geometry };

// How an output gets its quads. Textures are premultiplied wherever they are filtered: on the CPU, and
// as geometry blended by a premultiplied blend mode, so that a see-through texel filtered beside an
// opaque one adds only its own colour, as much as it covers. A renderer that filters its textures but
// cannot take that blend mode is drawn on the CPU. SDL's software renderer, when made to draw geometry,
// takes the nearest texel and filters nothing, so it may blend straight alpha.
struct PathChoice {
  bool cpu = false;            // the CPU draws the quads
  bool premultiplied = false;  // textures hold premultiplied colour
  friend bool operator==(const PathChoice&, const PathChoice&) = default;
};
PathChoice choosePath(DrawingPath asked, bool softwareOutput, bool takesPremultipliedBlend);
// The blend mode of premultiplied colour: the source as it is, over what lies under it.
SDL_BlendMode premultipliedBlend();

struct Output {
  // Asks the renderer what it is and what it takes.
  Output(SDL_Renderer* renderer, DrawingPath path);

  SDL_Renderer* sdl = nullptr;
  bool software = false;       // SDL's software renderer
  bool cpu = false;            // the CPU draws into a frame it keeps (kept_frame.hpp)
  bool premultiplied = false;  // textures hold premultiplied colour (choosePath)
  bool keepsPixels = false;    // the output keeps its pixels from one present to the next
  int width = 0, height = 0;   // in pixels, as the frame being drawn found it
  // Output pixels a stage unit across and down, as the stage is stretched to the output.
  double unitX = 1, unitY = 1;
  // Of what is drawn into now: the output, or the texture a masked group is drawn into.
  int targetWidth = 0, targetHeight = 0;
};

}  // namespace draw
