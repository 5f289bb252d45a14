// Players of the pages that compare and count down: the sign between two numbers, the biggest or
// smallest sum, the group with more or fewer, and the two count-downs.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

double distance(engine::Point a, engine::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Gives how many pictures each frame holds (each picture counts for the frame nearest to it), and
// checks that they stand centred on it.
std::vector<int> countInFrames(Player& p, const std::vector<engine::Leaf>& frames) {
  std::vector<int> counts(frames.size());
  // Each box grows by `join` to enclose all pictures of its frame, so the check below is on the
  // group's centre, not on single pictures.
  std::vector<engine::Box> held(frames.size());
  for (const auto& l : p.pictures(p.h.app->imgs().bigvoc)) {
    std::size_t nearest = 0;
    // The strict comparison leaves a picture equally far from two frames with the earlier one.
    for (std::size_t k = 1; k < frames.size(); ++k)
      if (distance(l.box.center(), frames[k].box.center()) <
          distance(l.box.center(), frames[nearest].box.center()))
        nearest = k;
    ++counts[nearest];
    held[nearest].join(l.box);
  }
  for (std::size_t k = 0; k < frames.size(); ++k) {
    EXPECT_NEAR(held[k].center().x, frames[k].box.center().x, 1)
        << "the pictures stand centred in frame " << k;
    EXPECT_NEAR(held[k].center().y, frames[k].box.center().y, 1)
        << "the pictures stand centred in frame " << k;
  }
  return counts;
}

// Taps a wrong target once, then the right one.
void wrongThenRight(Player& p, engine::Point wrong, engine::Point right) {
  // The wrong tap has to come first, since after the right one the page is solved and the check
  // would prove nothing. A failed assertion returns from this helper only, before the right tap.
  p.tapAndWait(wrong);
  ASSERT_FALSE(p.solved()) << "a wrong answer does not solve the page";
  p.tapAndWait(right);
}

void compareSign(Player& p) {
  const auto& imgs = p.h.app->imgs();
  auto pair = p.settledNumbers(120, 300, 2);
  ASSERT_EQ(pair.size(), 2u) << "two numbers side by side";
  const int a = pair[0].value, b = pair[1].value;
  const auto signs = p.shownPictures({imgs.be, imgs.bang, imgs.lon}, 3);
  ASSERT_EQ(signs.size(), 3u);
  // With 3 and 5 the right sign is `be`, with 4 and 4 `bang`, with 5 and 3 `lon`.
  const std::string& right = a < b ? imgs.be : a == b ? imgs.bang : imgs.lon;
  engine::Point rightAt, wrongAt;
  // Two signs are wrong and both write `wrongAt`; the later one stays, and either serves.
  for (const auto& s : signs) (s.picture == right ? rightAt : wrongAt) = s.box.center();
  wrongThenRight(p, wrongAt, rightAt);
}

// The title decides the question: "6-1" asks for the largest sum, "6-2" for the smallest. The
// opposite extreme serves as the wrong answer.
void largestSum(Player& p) {
  const auto& imgs = p.h.app->imgs();
  const auto corners = p.settledNumbers(100, 430, 4);
  ASSERT_EQ(corners.size(), 4u) << "four numbers at the corners";
  const auto plus = p.shownPictures({imgs.cong}, 4);
  ASSERT_EQ(plus.size(), 4u);
  const bool largest = p.titleIs("6-1");
  ASSERT_TRUE(largest || p.titleIs("6-2"));
  // Each plus joins the two numbers nearest to it.
  std::vector<std::pair<int, engine::Point>> sums;
  for (const auto& s : plus) {
    std::vector<SeenNumber> byDistance(corners.begin(), corners.end());
    std::sort(byDistance.begin(), byDistance.end(), [&](const SeenNumber& x, const SeenNumber& y) {
      return distance(x.box.center(), s.box.center()) < distance(y.box.center(), s.box.center());
    });
    // The value is kept with the position of its plus, because the plus is what gets tapped once
    // the sums are sorted.
    sums.emplace_back(byDistance[0].value + byDistance[1].value, s.box.center());
  }
  std::sort(sums.begin(), sums.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  const auto& right = largest ? sums.back() : sums.front();
  const auto& wrong = largest ? sums.front() : sums.back();
  // Compares the answer with its neighbour in sorted order. For sums 4, 5, 7, 9 and the largest
  // wanted, 9 is checked against 7; for the smallest, 4 against 5. A tie would mean two right
  // answers.
  EXPECT_NE(right.first, sums[largest ? 2 : 1].first) << "one extreme sum";
  wrongThenRight(p, wrong.second, right.second);
}

void compareTiles(Player& p) {
  auto counts = p.settledNumbers(0, 480, 2);
  ASSERT_EQ(counts.size(), 2u) << "a count on each tile";
  // `held` follows the order of `tiles` and is compared with the counts index by index, so the
  // counts have to run from left to right.
  std::sort(counts.begin(), counts.end(),
            [](const auto& a, const auto& b) { return a.box.left < b.box.left; });
  const auto tiles = p.settledPictures({p.h.app->imgs().bgchon}, 0, 480, 2);
  ASSERT_EQ(tiles.size(), 2u);
  const auto held = countInFrames(p, tiles);
  EXPECT_EQ(held[0], counts[0].value) << "the left tile holds as many pictures as its count says";
  EXPECT_EQ(held[1], counts[1].value);
  const bool more = p.titleIs("7-1");
  ASSERT_TRUE(more || p.titleIs("7-2"));
  // Equal counts would leave no right tile to tap.
  ASSERT_NE(counts[0].value, counts[1].value);
  const bool firstBigger = counts[0].value > counts[1].value;
  // With 3 on the left and 5 on the right, `firstBigger` is false: asked for more, the two flags
  // differ and the 5 is taken; asked for fewer, they agree and the 3 is taken.
  const auto& right = firstBigger == more ? counts[0] : counts[1];
  const auto& wrong = firstBigger == more ? counts[1] : counts[0];
  wrongThenRight(p, wrong.box.center(), right.box.center());
}

void compareSquares(Player& p) {
  const auto& imgs = p.h.app->imgs();
  const auto squares = p.shownPictures({imgs.shape[4][1]}, 3);
  ASSERT_EQ(squares.size(), 3u) << "three squares";
  const auto counts = countInFrames(p, squares);
  // Distinct counts make the biggest and the smallest unique, so the square picked below is the
  // only right one.
  EXPECT_EQ(std::set<int>(counts.begin(), counts.end()).size(), 3u) << "no two squares hold the same count";
  const bool most = p.titleIs("21-1");
  ASSERT_TRUE(most || p.titleIs("21-2"));
  const auto extreme =
      most ? std::max_element(counts.begin(), counts.end()) : std::min_element(counts.begin(), counts.end());
  const auto right = static_cast<std::size_t>(extreme - counts.begin());
  // The next square round is a wrong one; the remainder keeps the index in range, so right square
  // 2 gives wrong square 0.
  wrongThenRight(p, squares[(right + 1) % 3].box.center(), squares[right].box.center());
}

// The big number above the pictures.
std::vector<SeenNumber> numeral(Player& p) {
  return p.numbers(100, 210);
}

// Takes the pictures away one by one and reads the numeral after each tap, down to 0. The tap on
// the numeral must not count: the loop's first round still expects ten pictures.
void countDown(Player& p) {
  const auto& imgs = p.h.app->imgs();
  auto copies = p.shownPictures(imgs.bigvoc, 10);
  ASSERT_EQ(copies.size(), 10u) << "ten pictures";
  auto shown = numeral(p);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].value, 10);
  p.tapAndWait(shown[0].box.center());  // only says the number
  // `left` is the count expected after this round's tap, so `left + 1` pictures stand before it.
  for (int left = 9; left >= 0; --left) {
    const auto pictures = p.pictures(imgs.bigvoc);
    ASSERT_EQ(static_cast<int>(pictures.size()), left + 1);
    // Takes the first picture when `left` is a multiple of three, otherwise the last: at 9 index
    // 0, at 8 index 8 of nine. The list is read anew each round because its size changes.
    p.tapAndWait(pictures[static_cast<std::size_t>(left % 3 == 0 ? 0 : left)].box.center());
    shown = numeral(p);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].value, left);
  }
}

bool isAnimal(const engine::Leaf& l) {
  // `rfind` from position 0 can match only at the start, which makes this a prefix test. The alpha
  // bound leaves out animals that are still fading.
  return l.picture.rfind("imgs/animal/", 0) == 0 && l.alpha > 0.99;
}

void countDownAnimals(Player& p) {
  std::vector<engine::Leaf> animals;
  for (const auto& l : p.look())
    if (isAnimal(l)) animals.push_back(l);
  ASSERT_EQ(animals.size(), 3u) << "three animals have walked in";
  std::sort(animals.begin(), animals.end(),
            [](const engine::Leaf& a, const engine::Leaf& b) { return a.box.left < b.box.left; });
  // Each animal carries its count just above it.
  const auto carried = p.settledNumbers(200, 440, 3);
  ASSERT_EQ(carried.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const SeenNumber& count = carried[k];
    // The first and last animals are tapped, the middle one by its number.
    const engine::Point at = k == 1 ? count.box.center() : animals[k].box.center();
    // A plain tap, not `tapAndWait`, because the row must be watched while the count is running.
    p.h.tap(at);
    std::set<int> row;
    // Looks every 50 ms until touch is locked again or the page is solved, and gives up after 400
    // looks, 20 s of the harness's time.
    for (int i = 0; i < 400 && p.h.app->global.isTouch && !p.solved(); ++i) {
      for (const auto& n : p.numbers(120, 180)) row.insert(n.value);
      p.h.run(std::chrono::milliseconds(50));
    }
    // For a count of 3 the row must have shown exactly 1, 2 and 3. A set tells which numbers
    // appeared, not in what order.
    std::set<int> expected;
    for (int i = 1; i <= count.value; ++i) expected.insert(i);
    EXPECT_EQ(row, expected) << "the row counts down from " << count.value;
    // The third animal is left out, since its count ends the page.
    if (k < 2) {
      p.h.tap(at);  // a counted animal takes no more taps
      EXPECT_FALSE(p.h.app->global.isTouch);
    }
  }
}

AddPlayRows rows({
    {"scripts.play6", largestSum},
    {"scripts.play7", compareTiles},
    {"scripts.play9", compareSign},
    {"scripts.play21", compareSquares},
    {"scripts.play22", countDown},
    {"scripts.play34", countDownAnimals},
});

// The corner numbers are drawn so that every pair sum is 2 to 10 and the two numbers on each diagonal
// differ: then exactly one plus has the largest sum and one the smallest.
TEST(LargestSum, EveryDrawHasOneLargestAndOneSmallestSum) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    AppHarness h(seed);
    h.openActivity("scripts.play6");
    ASSERT_TRUE(h.runUntilScene("scripts.play6", std::chrono::seconds(5)));
    std::map<std::pair<int, int>, int> at;  // corner (column, row) -> number
    // The stage is split at x 460 and y 270. Two numbers in one quarter would share a key, and the
    // size check would then find fewer than four.
    for (const auto& n : readNumbers(h.look()))
      if (n.alpha > 0.99) at[{n.box.center().x < 460 ? 0 : 1, n.box.center().y < 270 ? 0 : 1}] = n.value;
    ASSERT_EQ(at.size(), 4u) << "seed " << seed;
    const int a = at[{0, 0}], b = at[{1, 0}], c = at[{0, 1}], d = at[{1, 1}];
    EXPECT_NE(a, d) << "seed " << seed;
    EXPECT_NE(b, c) << "seed " << seed;
    // The four sides of the square, one for each plus; the diagonals are not summed.
    std::vector<int> sums = {a + b, c + d, a + c, b + d};
    for (int s : sums) {
      EXPECT_GE(s, 2);
      EXPECT_LE(s, 10);
    }
    std::sort(sums.begin(), sums.end());
    // Each sum takes one of a and d and one of b and c, so differing diagonals give a single
    // largest and a single smallest. The middle two may tie: a = 1, b = 1, c = 2, d = 2 gives 2,
    // 3, 3, 4, so they are not compared.
    EXPECT_LT(sums[0], sums[1]) << "seed " << seed;
    EXPECT_LT(sums[2], sums[3]) << "seed " << seed;
  }
}

}  // namespace
}  // namespace testing_support
