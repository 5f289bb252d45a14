// Pictures made by rule, one family per file. Each family offers its pictures to `out`; a picture
// that an artist has drawn (an SVG at the same resource path) is kept and the rule's is dropped.
#pragma once

#include <string>
#include <vector>

#include "../bake.hpp"
#include "../text.hpp"

namespace bake::rules {

void addDigits(const Paths& paths, Pictures& out);
void addLetters(const Paths& paths, Pictures& out);
void addTitles(const Paths& paths, Pictures& out);
void addEmoji(const Paths& paths, Pictures& out);
void addTrace(const Paths& paths, Pictures& out);
void addShapes(const Paths& paths, Pictures& out);
void addTowers(const Paths& paths, Pictures& out);
void addWalkSheets(const Paths& paths, Pictures& out);
// The faded "_mo" variants of the word pictures, made from whatever makes the word picture.
void addVariants(const Paths& paths, Pictures& out);
// Last: the soft darker edge of every word picture, faded variant and counting animal.
void addRims(const Paths& paths, Pictures& out);

// The edge: `full` units wide at `darkness` (each channel scaled by it), then easing over `ease`
// units into the picture's own colours.
struct RimStyle {
  double full, ease, darkness;
};
inline constexpr RimStyle kPictureRim{6.0, 2.5, 0.10};
inline constexpr RimStyle kFadedPictureRim{6.0, 2.5, 0.32};
void addRim(const Surface& s, const RimStyle& style);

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
                    const TextStyle& style, const std::string& recipe);

}  // namespace bake::rules
