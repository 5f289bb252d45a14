// Point lists of the self-tracing glyphs: the digits 1 to 9 and the letters a to z (drawn as capitals).
//
// A point is in the units of the glyph's pictures (trace/stroke<key>.png and trace/mask<key>.png),
// which are kPictureSize units square with the origin at their top left corner; the baked files have
// two pixels per unit, as every picture does. `start` marks the first point of a stroke, where the pen
// is lifted and set down anew; the first point of every glyph carries it, and every stroke has at
// least two points. Neighbouring points of a stroke are at most 50 units apart, so the brush dots
// cover every segment. The bake draws the outlines and masks from these same lists.
#pragma once

#include <string_view>
#include <vector>

namespace mirevo::trace {

struct GlyphPoint {
  int x = 0;
  int y = 0;
  bool start = false;
};

using Glyph = std::vector<GlyphPoint>;

inline constexpr int kPictureSize = 360;  // outline and mask, units square
inline constexpr int kBrushSize = 40;     // diameter of a brush dot, units

// The glyph of a key ("1".."9", "a".."z"), or nullptr.
const Glyph* findGlyph(std::string_view key);

// Every key, digits first.
const std::vector<std::string_view>& glyphKeys();

}  // namespace mirevo::trace
