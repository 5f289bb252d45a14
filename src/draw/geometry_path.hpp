#pragma once
// The path of a renderer that filters its own textures (a GPU): each quad goes to SDL as geometry,
// its colour premultiplied where the textures are, and a masked group as the texture of its masked
// pixels.

#include <cstddef>

#include "draw/frame_list.hpp"
#include "draw/masks.hpp"
#include "draw/output.hpp"
#include "draw/quads.hpp"

namespace draw {

class GeometryPath {
 public:
  GeometryPath(const Output& output, Quads& quads, Masks& masks)
      : output_(output), quads_(quads), masks_(masks) {}

  // Draws the frame's commands onto the output cleared to black.
  void draw(const FrameList& frame);
  // A quad as the renderer draws it.
  void draw(const Quad& q);

 private:
  void drawRange(const FrameList& frame, std::size_t begin, std::size_t end, const engine::Affine& view);

  const Output& output_;
  Quads& quads_;
  Masks& masks_;
};

}  // namespace draw
