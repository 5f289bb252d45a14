// Pictures made by rule, one family per file. Each family offers its pictures to `out`; a picture
// that an artist has drawn (an SVG at the same resource path) is kept and the rule's is dropped.
#pragma once

#include <string>
#include <vector>

#include "../bake.hpp"
#include "../edge.hpp"
#include "../text.hpp"

namespace bake::rules {

// `edged` false: the same glyphs, at the same size and place, without their edge (to measure by).
void addDigits(const Paths& paths, Pictures& out, bool edged = true);
void addLetters(const Paths& paths, Pictures& out, bool edged = true);
void addTitles(const Paths& paths, Pictures& out, bool edged = true);
void addEmoji(const Paths& paths, Pictures& out);
void addTrace(const Paths& paths, Pictures& out);
void addShapes(const Paths& paths, Pictures& out);
void addTowers(const Paths& paths, Pictures& out);
void addWalkSheets(const Paths& paths, Pictures& out);
// The faded "_mo" variants of the word pictures, made from whatever makes the word picture.
void addVariants(const Paths& paths, Pictures& out);
// Last: the edge of every word picture, faded variant and counting animal, whatever made it.
void addPictureEdges(const Paths& paths, Pictures& out);
// The edge of one of those files, as wide as the pages mostly show it.
Edge pictureEdge(const std::string& path);

// Offers a picture unless one is already there.
inline void offer(Pictures& out, const std::string& path, Picture picture) {
  out.emplace(path, std::move(picture));
}

// One size and baseline for a set of texts drawn on canvases `h` units high, so that the union of
// their ink fits inside `pad` of the edges; `maxWidth` bounds each text's ink width.
struct SetFit {
  double size = 0;
  double baseline = 0;  // y of the baseline on the canvas
};
SetFit fitSet(const std::vector<std::string>& texts, double h, double maxWidth, double pad);

// A picture of `text` on a w x h canvas, its ink centred across, its baseline at `fit.baseline`.
Picture textPicture(const Paths& paths, const std::string& text, double w, double h, const SetFit& fit,
                    const TextStyle& style, const std::string& recipe,
                    double glyphNotchShare = kGlyphNotchShare);

}  // namespace bake::rules
