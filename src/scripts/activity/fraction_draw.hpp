#pragma once
// The nine fractions of the fraction pages, cut figures of 2, 3 and 4 pieces, and the draw of one
// from a page's bag.

#include "scripts/activity/bag.hpp"
#include "state/app.hpp"

namespace mirevo {

struct Fraction {
  int tu, mau;  // numerator, denominator
};
inline constexpr Fraction kFractions[] = {{1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3},
                                          {1, 4}, {2, 4}, {3, 4}, {4, 4}};
inline constexpr int kFractionCount = 9;

inline Fraction fractionFromBag(App& app, const char* bag) {
  return kFractions[drawFromBag(app.global, app.engine.random, bag, upTo(kFractionCount - 1, 0))];
}

}  // namespace mirevo
