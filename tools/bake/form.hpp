// Form for drawings made of flat fills. The word pictures are lit from the upper left: a part that
// has a body turns its lower right side away from the light, drawn as a darker patch of its own
// colour that follows its outline. The library draws its objects so; this gives the same light to
// the drawings it left flat (most of its animals).
#pragma once

#include <string>
#include <vector>

#include "bake.hpp"

namespace bake {

// A drawing as the list of what it paints, in order.
struct FlatDrawing {
  std::string open;                   // "<svg ...>" and any groups around the parts
  std::string defs;                   // gradients the parts may use
  std::vector<std::string> elements;  // one painted element each ("<path .../>")
  std::string close;                  // closes what `open` opened
};

// Splits an SVG body of top-level elements into its defs (gradients) and what it paints.
// Throws SourceError naming `name` for an element that does not close.
void splitElements(const std::string& body, const std::string& name, FlatDrawing& into);

// Darker than its colour by this factor, a part's shaded side.
inline constexpr double kShadeFactor = 0.8;

// Paints the drawing part by part, each with its shaded side. A part left as drawn: a see-through
// or gradient fill, one smaller than a square of kLeastFormSide units, and a thin one (a stripe, a
// leg, a whisker), whose shaded side would be most of it.
inline constexpr double kLeastFormSide = 20;
Surface renderWithForm(const FlatDrawing& drawing, const fs::path& name);

}  // namespace bake
