// What a word picture's style is made of, measured on its pixels: how much is flat colour and how
// much gradient, how busy it is, whether it has a dark line of its own round it, soft light, its
// palette, thin parts, and how much of its cell it fills. The family's ranges are taken from the
// emoji library's majority (docs/ART.md says how).
#pragma once

#include <string>
#include <vector>

#include "bake.hpp"

namespace family {

struct Measures {
  double flat = 0;       // % of the solid area off boundaries that is flat colour
  double gradient = 0;   // % of the solid area in smooth gradients
  double detail = 0;     // % of the solid area on a boundary between colours or at the silhouette
  double lines = 0;      // % of the solid area on lines narrower than 3 units across a ground
  double outline = 0;    // % of the silhouette's outer band much darker than the colour inside it
  double shine = 0;      // % of the solid area that is soft light: a light gradient (gloss, glow)
  double lightness = 0;  // mean CIELAB L* of the solid area
  double chroma = 0;     // mean CIELAB C* of the solid area
  double dark = 0;       // % of the solid area darker than L* 20
  double thin = 0;       // % of the silhouette in parts narrower than 3 units
  double extent = 0;     // the longer side of the silhouette's box, % of the cell's side
  double cover = 0;      // the silhouette's area, % of the cell
};

// Measures a picture drawn at the bake's 2 pixels per unit, before its edge is added.
Measures measure(const bake::Surface& picture);

// One property of the family and the range that its members keep to.
struct Range {
  const char* name;
  double Measures::*field;
  double low, high;
};
const std::vector<Range>& familyRanges();

// The names of the ranges that `m` falls outside.
std::vector<std::string> outside(const Measures& m);

// A word picture as the bake makes it, without the edge.
struct WordPicture {
  std::string word;
  bool library = false;  // from the emoji library, not drawn for the app
  bake::Surface picture;
};

// Every word picture of the catalogue, in the catalogue's order. Throws bake::SourceError where a
// source is broken or missing (the library pictures need `npm ci`).
std::vector<WordPicture> wordPictures(const bake::fs::path& repo);

}  // namespace family
