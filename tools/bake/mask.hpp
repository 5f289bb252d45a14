// Yes-or-no pictures of which pixels belong to something (an item's silhouette, the page it closes
// in, one part of a drawing), and the few questions the bake asks of them: which pixels are joined
// into one piece, which the page beyond the border reaches, which holes a shape closes in. Pixels
// are joined side by side only, never corner to corner, so that a one-pixel diagonal gap still parts
// two pieces.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

// One yes or no per pixel, row by row.
struct Mask {
  int width = 0, height = 0;
  std::vector<char> on;

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), on(static_cast<std::size_t>(w) * h, 0) {}
  std::size_t size() const { return on.size(); }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
  char& operator[](std::size_t k) { return on[k]; }
  char operator[](std::size_t k) const { return on[k]; }
};

// The connected pieces of a mask.
struct Pieces {
  std::vector<int> of;                          // each pixel's piece, or -1 off the mask
  std::vector<std::vector<std::size_t>> cells;  // each piece's pixels
  int count() const { return static_cast<int>(cells.size()); }
};

// Numbers the pieces from 0 in the order their first pixels come, row by row.
Pieces piecesOf(const Mask& m);

// The pixels of `open` that the border reaches through `open`.
Mask joinedToBorder(const Mask& open);

// The pixels off the mask that it closes in: those the border cannot reach without crossing it.
Mask holesOf(const Mask& m);

// The pieces of the mask of at most `most` pixels.
Mask smallPieces(const Mask& m, double most);

}  // namespace bake
