// The one edge of every item the app shows: outside the item's silhouette, a light band and then a
// thin dark line, both of one width at the size the item is seen, crisp and anti-aliased. The item's
// own pixels stay as drawn: the edge lies under them, so a counter keeps its opening but for the
// line, a thin part keeps its colour, and a see-through part shows the page, not the edge. An item
// whose body is itself white (digits, letters) takes the line alone: its body is the light band.
#pragma once

#include "bake.hpp"
#include "engine/geometry.hpp"

namespace bake {

// The widths as a child sees them, in stage units: at 800 by 480 one unit is one pixel. The line is
// that wide where the item is seen smallest (it must part the item from the page there), the band
// where the item is mostly seen.
inline constexpr double kEdgeLineSeen = engine::kEdgeLine;  // the dark line
inline constexpr double kEdgeBandSeen = engine::kEdgeBand;  // the light band inside it

// In a hole the item closes in (the counter of a 6, a cup's handle), the edge reaches no farther
// than this share of the hole's half-width: a round hole keeps nearly half its opening.
inline constexpr double kHoleShare = 1.0 / 3;

// The edge of one picture, in the picture's own units.
struct Edge {
  double band = 0;  // light band, next to the item
  double line = 0;  // dark line, outermost
  constexpr double reach() const { return band + line; }
};

// The edge of a picture that pages show at `smallest` of its own size at the least and mostly at
// `usual`; without a band for an item whose body is its own light band.
constexpr Edge edgeSeen(double usual, double smallest, bool band) {
  return {band ? kEdgeBandSeen / usual : 0.0, kEdgeLineSeen / smallest};
}

// The edge of the word pictures and the counting animals. Word pictures are seen from 0.3 of their
// size (a row of ten) to the whole, most often at about two thirds; the animals walk at about the
// same size.
inline constexpr Edge kPictureEdge = edgeSeen(0.65, 0.3, true);

// Draws the edge under the picture, outside its silhouette (what is covered at all, but for the
// faintest fringe), and
// narrower in its holes. Pixels of the silhouette's anti-aliased rim get the edge's colour beneath
// them, so that nothing of the page shows between the item and its edge; pixels well inside are
// left as they are.
void addEdge(const Surface& s, const Edge& edge);

}  // namespace bake
