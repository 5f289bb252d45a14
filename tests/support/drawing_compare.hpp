#pragma once
// Two drawings of one stage, compared pixel by pixel as far as filtering and edge placement allow.
//
// The CPU path filters its texels bilinearly and places edges exactly. SDL's software triangles take
// the nearest texel, place an edge to within about a pixel (measured on a turned bar: its centre up
// to 0.9 pixels off, its area up to 4% larger), and a texel to within about a texel. So each pixel of
// the filtered drawing is held against the range of the nearest drawing's pixels within reach of it,
// the reach being some two and a half texels: a bilinear sample lies between the texels around it,
// which the nearest drawing shows close by, and an edge a pixel or two away still has both its sides
// in reach. What lies outside that range, by more than the tolerance for the rounding of 8-bit
// blending, was drawn differently: a picture dropped by either drawing, misplaced by more than that,
// or coloured otherwise. (The other way round does not hold: taking the nearest texel shows a line one
// texel thin at full strength where filtering blends it with its neighbours.)
//
// A difference up to four pixels thin, or smaller than five pixels square, is left out: along an
// edge filtering mixes the layers on either side, so that a layer under the edge shows through in one
// drawing and not at all in the other; a sharp corner, or a small gap where two sharp edges meet,
// lands a few pixels from where the other drawing has it, since each edge may be off by two; a
// highlight a texel thin on a shrunk picture falls between the nearest drawing's samples. Nothing a
// child must read is that small (a small digit is some 15 by 22 pixels), and a picture dropped or
// misplaced differs over its area: its patch has a core, a pixel that differs with the 24 around it.

#include <SDL.h>

#include <cstddef>
#include <string>

namespace testing_support {

struct DrawingDifference {
  int largest = 0;       // the largest difference of a channel outside the range, 0 to 255, among the pixels
                         // that differ from the other drawing's own by more than the tolerance
  int x = -1, y = -1;    // a pixel where it lies
  std::size_t over = 0;  // pixels that differ by more than the tolerance, in patches with a core
  std::size_t thin = 0;  // pixels that do so in patches without one
  std::size_t largestThin = 0;  // the largest such patch
};

// Both surfaces hold kPixelFormat pixels of one size.
DrawingDifference compareDrawings(const SDL_Surface& filtered, const SDL_Surface& nearest, int tolerance,
                                  int reach = 2);

// Two drawings that filter and blend alike, held pixel for pixel: a pixel differs when a channel is off
// by more than the tolerance, and touching such pixels make a patch. A line along an edge, drawn by one
// drawing and not the other, is a long patch; rounding leaves single pixels.
struct CloseDifference {
  std::size_t over = 0;          // pixels that differ by more than the tolerance
  std::size_t largestPatch = 0;  // the most of them that touch
  int largest = 0;               // the largest difference of a channel
  int x = -1, y = -1;            // a pixel of the largest patch
};
CloseDifference compareClosely(const SDL_Surface& a, const SDL_Surface& b, int tolerance);

// A picture to look at when they differ: the two drawings and the difference, side by side.
bool saveComparison(const SDL_Surface& filtered, const SDL_Surface& nearest, const std::string& path,
                    int reach = 2);

}  // namespace testing_support
