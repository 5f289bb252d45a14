/*
 * Checks the glyph table that tracing relies on: two glyphs against known points, then the shape
 * of every listed glyph, then keys that must find nothing.
 */
#include "trace/glyphs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace mirevo::trace {
namespace {

// Writes a point as "x,y" and marks a stroke's start with a star, so that a mismatch shows the
// points themselves.
std::string text(const Glyph& g) {
  std::string s;
  for (const auto& p : g) s += std::to_string(p.x) + "," + std::to_string(p.y) + (p.start ? "* " : " ");
  return s;
}

TEST(Glyphs, OneAndAAreTheGivenLists) {
  EXPECT_EQ(text(*findGlyph("1")),
            "75,153* 100,127 125,97 147,71 147,104 147,138 147,171 147,205 147,238 147,272 147,294 "
            "75,294* 111,294 147,294 183,294 219,294 ");
  const Glyph& a = *findGlyph("a");
  ASSERT_EQ(a.size(), 19u);
  EXPECT_EQ(text(Glyph(a.begin(), a.begin() + 1)), "178,91* ");
  // The slice spans the join of two strokes: index 6 ends the first and index 7 starts the second.
  EXPECT_EQ(text(Glyph(a.begin() + 6, a.begin() + 8)), "97,312 198,92* ");
  EXPECT_EQ(text(Glyph(a.begin() + 13, a.begin() + 15)), "272,313 118,254* ");
  EXPECT_EQ(text(Glyph(a.end() - 1, a.end())), "251,254 ");
}

TEST(Glyphs, EveryGlyphIsWellFormed) {
  ASSERT_EQ(glyphKeys().size(), 35u);
  for (std::string_view key : glyphKeys()) {
    SCOPED_TRACE(std::string(key));
    // findGlyph gives null for an unknown key, so this relies on glyphKeys naming only keys it
    // finds.
    const Glyph& g = *findGlyph(key);
    ASSERT_GE(g.size(), 2u);
    EXPECT_TRUE(g[0].start);
    for (std::size_t i = 0; i < g.size(); ++i) {
      EXPECT_GE(g[i].x, 40);
      EXPECT_LE(g[i].x, kPictureSize - 40);
      EXPECT_GE(g[i].y, 40);
      EXPECT_LE(g[i].y, kPictureSize - 40);
      const bool last = i + 1 == g.size();
      if (g[i].start) {
        EXPECT_FALSE(last || g[i + 1].start) << "a stroke of one point at " << i;
      }
      // A gap counts only within a stroke; the jump to the next stroke's start may be of any
      // length.
      if (!last && !g[i + 1].start) {
        EXPECT_LE(std::hypot(g[i + 1].x - g[i].x, g[i + 1].y - g[i].y), 50.0) << "gap after point " << i;
      }
    }
    if (key[0] >= '1' && key[0] <= '9') {
      EXPECT_GE(g.size(), 11u);
      EXPECT_LE(g.size(), 18u);
    }
  }
}

TEST(Glyphs, UnknownKeysGiveNothing) {
  EXPECT_EQ(findGlyph("0"), nullptr);
  EXPECT_EQ(findGlyph("A"), nullptr);
  EXPECT_EQ(findGlyph(""), nullptr);
}

}  // namespace
}  // namespace mirevo::trace
