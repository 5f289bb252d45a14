// The one edge of every item the app shows: outside the item's silhouette, a light band and then a
// thin dark line, both of one width at the size the item is seen, crisp and anti-aliased. The item's
// own pixels stay as drawn: the edge lies under them, so a counter keeps its opening but for the
// line, a thin part keeps its colour, and a see-through part shows the page, not the edge. Only a
// part as light as the band, where the band lies next to it, takes a light rim of its own colour. An
// item whose body is itself white (digits, letters) takes the line alone: its body is the light band.
#pragma once

#include <algorithm>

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

// In a glyph's open notches the line, which alone parts its white body from the page, gives way a
// little less than a picture's edge does: it keeps most of a bay open and still reads where many
// notches meet (a w).
inline constexpr double kGlyphNotchShare = 0.4;

// The edge of one picture, in the picture's own units.
struct Edge {
  double band = 0;  // light band, next to the item
  double line = 0;  // dark line, outermost
  // Without a band (a glyph): how far the line reaches into an open notch, as a share of its
  // half-width there.
  double glyphNotchShare = kGlyphNotchShare;
  constexpr double reach() const { return band + line; }
};

// The edge of a picture that pages show at `smallest` of its own size at the least and mostly at
// `usual`; without a band for an item whose body is its own light band.
constexpr Edge edgeSeen(double usual, double smallest, bool band) {
  return {band ? kEdgeBandSeen / usual : 0.0, kEdgeLineSeen / smallest};
}

// The least the line of a picture may be, in stage units, where the picture is seen smallest: as
// much as where it is mostly seen, since a thinner line no longer parts a small picture from a
// coloured tile.
inline constexpr double kEdgeLineFloor = kEdgeLineSeen;

// The edge of a picture shown at many sizes: both widths as a child mostly sees them, the line no
// thinner than the floor where the picture is seen smallest.
constexpr Edge edgeMostlySeen(double usual, double smallest) {
  return {kEdgeBandSeen / usual, std::max(kEdgeLineSeen / usual, kEdgeLineFloor / smallest)};
}

// The counting animals walk across the page at a little over half their frame's size.
inline constexpr Edge kAnimalEdge = edgeMostlySeen(0.55, 0.55);

// Draws the edge under the picture, outside its silhouette (what it covers at least an eighth), and
// narrower where the page between its parts is narrow. Pixels of the silhouette's anti-aliased rim
// get the edge's colour beneath them, so that nothing of the page shows between the item and its
// edge; pixels well inside are left as they are, but for a faint part, which lies on the band.
void addEdge(const Surface& s, const Edge& edge);

}  // namespace bake
