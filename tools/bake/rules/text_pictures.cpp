/*
 * Two steps that work as one: fitSet settles a size and baseline shared by a set of texts, and
 * textPicture takes that fit and wraps one text in a Picture whose drawing runs only when its
 * lambda is called.
 */
#include <algorithm>
#include <sstream>

#include "../edge.hpp"
#include "rules.hpp"

namespace bake::rules {

SetFit fitSet(const std::vector<std::string>& texts, double h, double maxWidth, double pad) {
  constexpr double kProbe = 100;
  double top = 0, bottom = 0, widest = 0;
  for (const auto& t : texts) {
    const Ink ink = measure(t, kProbe);
    top = std::min(top, ink.y);
    bottom = std::max(bottom, ink.y + ink.h);
    widest = std::max(widest, ink.w);
  }
  // The tighter of height and width wins. A span from -75 to 25 with h 46 and pad 5.5 gives 0.35
  // by height: size 35, baseline 31.75, ink from 5.5 to 40.5.
  const double k = std::min((h - 2 * pad) / (bottom - top), maxWidth / widest);
  SetFit fit;
  fit.size = kProbe * k;
  fit.baseline = h / 2 - (top + bottom) / 2 * k;
  return fit;
}

Picture textPicture(const Paths& paths, const std::string& text, double w, double h, const SetFit& fit,
                    const TextStyle& style, const std::string& recipe, double glyphNotchShare) {
  std::ostringstream r;
  r << "text v2|" << recipe << "|" << text << "|" << w << "x" << h << "|" << fit.size << "|" << fit.baseline
    << "|" << style.outline << "|" << style.top.r << style.top.g << style.top.b << "|" << style.bottom.r
    << style.bottom.g << style.bottom.b << "|" << glyphNotchShare;
  return Picture{{paths.font}, r.str(), [=] {
                   Surface s = newSurface(w, h);
                   Context cr = unitContext(s);
                   // Measured at fit.size but drawn at the style's own size: the two must agree,
                   // or the text stands off centre.
                   const Ink ink = measure(text, fit.size);
                   // The outline is the edge, drawn round the plain text, narrower in its counters.
                   TextStyle plain = style;
                   plain.outline = 0;
                   drawText(cr.get(), text, w / 2 - (ink.x + ink.w / 2), fit.baseline, plain);
                   if (style.outline > 0) addEdge(s, Edge{0, style.outline, glyphNotchShare});
                   return s;
                 }};
}

}  // namespace bake::rules
