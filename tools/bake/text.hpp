// Text in Andika Bold with a bold outline, measured and drawn in stage units.
#pragma once

#include <string>

#include "bake.hpp"
#include "engine/geometry.hpp"

namespace bake {

struct Rgb {
  double r, g, b;  // 0..1
};

// The dark outline of all printed text and of the shapes, the app's own ink: deep enough to stand
// out by itself from the answer panel's mid-dark colours.
inline constexpr Rgb kInk{engine::kInk.r, engine::kInk.g, engine::kInk.b};
inline constexpr Rgb kWhite{1, 1, 1};

struct TextStyle {
  double size = 40;     // font size, units
  double outline = 4;   // outline width outside the letters, units
  Rgb top = kWhite;     // fill at the top of the letters ...
  Rgb bottom = kWhite;  // ... and at the bottom
  Rgb outlineColour = kInk;
};

// The ink box of a text relative to its baseline origin (x to the right, y down; y is negative
// above the baseline), without the outline.
struct Ink {
  double x = 0, y = 0, w = 0, h = 0;
};

Ink measure(const std::string& text, double size);
// The advance width of a text.
double advance(const std::string& text, double size);

// Draws the text with its baseline origin at (x, y) of a unit context.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);

// Checks that the font is Andika Bold; throws SourceError naming the font file otherwise.
void checkFont(const fs::path& fontFile);

}  // namespace bake
