#pragma once
// Two drawings of one stage, compared pixel by pixel as far as filtering and edge placement allow.
// The CPU path filters its texels bilinearly and places edges exactly; SDL's software triangles take
// the nearest texel and place an edge to within about a pixel (measured on a turned bar: its centre up
// to 0.9 pixels off, its area up to 4% larger). So a pixel of either drawing is held against the range
// of the other's pixels within kReach of it: a bilinear sample lies between the texels around it, a
// nearest sample is one of them, and an edge a pixel away still has both its sides in reach. What lies
// outside that range, by more than the rounding of 8-bit blending, was drawn differently: a picture
// dropped, misplaced by more than that, or coloured otherwise. A patch of at most kSpeck pixels that
// differ, touching no others, is the tip of a sharp corner that the triangles let jut out a pixel or
// two further, or a picture shrunk below a pixel, which one path blends in and the other takes or
// leaves whole; those are counted apart.

#include <SDL.h>

#include <cstddef>
#include <string>

namespace testing_support {

inline constexpr int kReach = 2;
inline constexpr std::size_t kSpeck = 4;

struct DrawingDifference {
  int largest = 0;         // the largest difference of a channel outside the range, 0 to 255
  int x = -1, y = -1;      // a pixel where it lies
  std::size_t over = 0;    // pixels that differ by more than the tolerance, in patches larger than specks
  std::size_t specks = 0;  // pixels that do so in specks
  std::size_t pixels = 0;  // pixels compared
};

// Both surfaces hold kPixelFormat pixels of one size.
DrawingDifference compareDrawings(const SDL_Surface& a, const SDL_Surface& b, int tolerance);

// A picture to look at when they differ: a, b, and their difference beyond the range, side by side.
bool saveComparison(const SDL_Surface& a, const SDL_Surface& b, const std::string& path);

}  // namespace testing_support
