#include <gtest/gtest.h>

#include "measure.hpp"
#include "svg.hpp"

namespace family {
namespace {

Measures of(const std::string& body) {
  return measure(bake::renderSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' width='140' height='140' viewBox='0 0 128 128'>" + body +
          "</svg>",
      "fixture.svg"));
}

TEST(Family, TellsFlatColourFromGradientsLinesAndThinParts) {
  const Measures flat = of("<circle cx='64' cy='64' r='58' fill='#e53935'/>");
  EXPECT_GT(flat.flat, 99);
  EXPECT_LT(flat.gradient, 1);
  EXPECT_EQ(flat.thin, 0);
  EXPECT_NEAR(flat.extent, 91, 1);
  EXPECT_NEAR(flat.cover, 65, 1);
  EXPECT_TRUE(outside(flat).empty());

  // A soft gloss all over, as on a shaded ball.
  const Measures shaded =
      of("<radialGradient id='g' cx='0.35' cy='0.3' r='0.8'><stop offset='0' stop-color='#ffffff'/>"
         "<stop offset='1' stop-color='#b71c1c'/></radialGradient><circle cx='64' cy='64' r='58' "
         "fill='url(#g)'/>");
  EXPECT_GT(shaded.gradient, 60);
  EXPECT_GT(shaded.shine, 8);
  EXPECT_EQ(outside(shaded), (std::vector<std::string>{"flat", "gradient", "shine"}));

  // Fine print on a page, and a dark line drawn round it.
  const Measures print =
      of("<rect x='14' y='6' width='84' height='116' fill='#fff8e1' stroke='#212121' stroke-width='2.5'/>"
         "<path d='M20 20h72M20 25h72M20 30h72M20 35h72M20 40h72M20 45h72M20 50h72M20 55h72M20 60h72M20 65h72"
         "M20 70h72M20 75h72M20 80h72M20 85h72M20 90h72M20 95h72M20 100h72M20 105h72' "
         "stroke='#616161' stroke-width='1.2'/>");
  EXPECT_EQ(outside(print), (std::vector<std::string>{"lines", "outline"}));

  // A hairline string hanging from a disc vanishes at the size it is seen.
  const Measures string =
      of("<circle cx='40' cy='40' r='30' fill='#1e88e5'/>"
         "<path d='M40 70Q60 120 120 124' fill='none' stroke='#1e88e5' stroke-width='2'/>");
  EXPECT_GT(string.thin, 1);
}

// Every word picture, as the bake draws it before its edge, keeps to the family's ranges.
TEST(Family, EveryWordPictureIsInTheFamily) {
  const auto words = wordPictures(MIREVO_REPO);
  ASSERT_EQ(words.size(), 52u);
  for (const auto& w : words) {
    const auto off = outside(measure(w.picture));
    EXPECT_TRUE(off.empty()) << w.word << " is outside the family in " << off.front();
  }
}

}  // namespace
}  // namespace family
