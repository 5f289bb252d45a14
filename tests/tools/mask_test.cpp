#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mask.hpp"

namespace bake {
namespace {

Mask maskOf(const std::vector<std::string>& rows) {
  Mask m(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) m[m.at(x, y)] = rows[y][x] == '#';
  return m;
}

std::vector<std::string> rowsOf(const Mask& m) {
  std::vector<std::string> rows(m.height, std::string(m.width, '.'));
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m[m.at(x, y)]) rows[y][x] = '#';
  return rows;
}

// A ring round a hole, a speck touching it only at a corner, and a bar along the border: pieces are
// joined side by side only, so the speck is a piece of its own, and a corner does not shut the page
// in.
const std::vector<std::string> kShapes = {
    "........", ".####...", ".#..#...", ".####...", ".....#..", "........", "########",
};

TEST(Mask, PiecesAreJoinedSideBySideAndNumberedInReadingOrder) {
  const Pieces p = piecesOf(maskOf(kShapes));
  ASSERT_EQ(p.count(), 3);
  EXPECT_EQ(p.of[maskOf(kShapes).at(1, 1)], 0);
  EXPECT_EQ(p.of[maskOf(kShapes).at(5, 4)], 1);
  EXPECT_EQ(p.of[maskOf(kShapes).at(0, 6)], 2);
  EXPECT_EQ(p.of[0], -1);
  EXPECT_EQ(p.cells[0].size(), 10u);
  EXPECT_EQ(p.cells[1].size(), 1u);
  EXPECT_EQ(rowsOf(smallPieces(maskOf(kShapes), 7)),
            (std::vector<std::string>{"........", "........", "........", "........", ".....#..", "........",
                                      "........"}));
}

TEST(Mask, HolesAreThePageTheBorderCannotReach) {
  const Mask shapes = maskOf(kShapes);
  EXPECT_EQ(rowsOf(holesOf(shapes)), (std::vector<std::string>{"........", "........", "..##....", "........",
                                                               "........", "........", "........"}));
  // The page between the ring and the bar is reached from the sides.
  Mask page = shapes;
  for (char& v : page.on) v = !v;
  const Mask reached = joinedToBorder(page);
  EXPECT_TRUE(reached[shapes.at(4, 5)]);
  EXPECT_FALSE(reached[shapes.at(2, 2)]);
  EXPECT_FALSE(reached[shapes.at(1, 1)]);  // the mask itself is not passable
}

}  // namespace
}  // namespace bake
