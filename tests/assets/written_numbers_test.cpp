// Ordinals and times as the pages write them on the real pictures and font: a suffix right after its
// last digit and level with its top (by their ink, for the pictures), and a colon as clear of the hour
// as of the minutes.

#include <gtest/gtest.h>

#include "real_page.hpp"
#include "sources/imgs.hpp"

using namespace real_page;

namespace {

bool isDigit(const engine::Leaf& l) {
  return l.picture.find("imgs/number/large/") != std::string::npos &&
         l.picture.find("haicham") == std::string::npos && l.picture.find("hoi") == std::string::npos;
}

// Where a picture shown in a box is inked on the stage, in the rows between top and bottom (all of
// it when they are not given).
engine::Box inkOf(draw::Pictures& pictures, const engine::Leaf& leaf, double top = -1e9,
                  double bottom = 1e9) {
  engine::Box ink;
  const auto s = pictures.decode(leaf.picture);
  if (!s) return ink;
  for (int y = 0; y < s->h; ++y) {
    const double at = leaf.box.top + (y + 0.5) * leaf.box.height() / s->h;
    if (at < top || at > bottom) continue;
    for (int x = 0; x < s->w; ++x) {
      const engine::Point p{leaf.box.left + (x + 0.5) * leaf.box.width() / s->w, at};
      if (pixelAt(*s, leaf.box, p).a > 128) ink.join(p);
    }
  }
  return ink;
}

// Every suffix picture stands right after the ink of the digit left of it, in the rows beside it, and
// level with the top of the digits' ink; its letters are over half as tall as the digits. Placed by
// the pictures' boxes, the "st" of "1st" stood off beside the stem of the 1, a third as tall.
void expectSuffixPicturesAfterTheirDigits(draw::Pictures& pictures, const std::vector<engine::Leaf>& digits,
                                          const std::vector<engine::Leaf>& suffixes,
                                          const std::string& where) {
  ASSERT_FALSE(suffixes.empty()) << where;
  for (const auto& s : suffixes) {
    const engine::Box letters = inkOf(pictures, s);
    const engine::Leaf* last = nullptr;  // the digit whose ink ends nearest left of the suffix
    for (const auto& d : digits) {
      const engine::Box ink = inkOf(pictures, d);
      if (std::abs(ink.top - letters.top) < 0.2 * ink.height() && ink.right < letters.right &&
          (!last || ink.right > inkOf(pictures, *last).right))
        last = &d;
    }
    ASSERT_NE(last, nullptr) << where << ": the suffix at " << letters.left << ", " << letters.top
                             << " has no digit beside it";
    const engine::Box digit = inkOf(pictures, *last),
                      beside = inkOf(pictures, *last, letters.top, letters.bottom);
    const double gap = letters.left - beside.right;
    SCOPED_TRACE(where + " " + s.picture + " after " + last->picture);
    EXPECT_GE(gap, 0.02 * digit.height());
    EXPECT_LE(gap, 0.1 * digit.height());
    EXPECT_NEAR(letters.top, digit.top, 0.02 * digit.height());
    EXPECT_GE(letters.height(), 0.5 * digit.height());
  }
}

// Every suffix text has a number just left of it whose right edge it touches, their tops level.
void expectSuffixesAfterTheirDigits(const std::vector<engine::Leaf>& numbers,
                                    const std::vector<engine::Leaf>& suffixes, const std::string& where) {
  ASSERT_FALSE(suffixes.empty()) << where;
  for (const auto& s : suffixes) {
    const auto* number = [&]() -> const engine::Leaf* {
      for (const auto& n : numbers)
        if (std::abs(n.box.right - s.box.left) < 0.5 && std::abs(n.box.top - s.box.top) < 0.5) return &n;
      return nullptr;
    }();
    EXPECT_NE(number, nullptr) << where << ": the suffix at " << s.box.left << ", " << s.box.top
                               << " stands apart from its digits";
  }
}

}  // namespace

TEST(RealWriting, OrdinalPicturesSetTheirSuffixRightAfterTheLastDigit) {
  for (const char* scene : {"scripts.play35", "scripts.play25"}) {
    Page page(scene);
    ASSERT_TRUE(page.launch);
    page.run(8000);
    std::vector<engine::Leaf> digits, suffixes;
    for (const auto& l : page.look()) {
      if (isDigit(l)) digits.push_back(l);
      if (l.picture.find("imgs/ctrl/play/thutu") != std::string::npos) suffixes.push_back(l);
    }
    expectSuffixPicturesAfterTheirDigits(page.pictures(), digits, suffixes, scene);
  }
}

// The labels over the row of ten are text, and follow the same rule: "10th" keeps its suffix off the 0.
TEST(RealWriting, TheOrdinalRowsTextLabelsFollowTheSameRule) {
  Page page("scripts.play23");
  ASSERT_TRUE(page.launch);
  page.run(4000);
  for (int n = 0; n < 10; ++n) {
    page.tap({400, 135});
    page.run(2500);
  }
  std::vector<engine::Leaf> numbers, suffixes;
  for (const auto& l : page.look()) {
    if (l.kind != engine::DisplayObject::Kind::Text) continue;
    (std::isdigit(static_cast<unsigned char>(l.text[0])) ? numbers : suffixes).push_back(l);
  }
  EXPECT_EQ(numbers.size(), 10u);
  EXPECT_EQ(suffixes.size(), 10u);
  expectSuffixesAfterTheirDigits(numbers, suffixes, "scripts.play23");
}

// Each answer time: the colon as clear of the hour as of the minutes, one- and two-digit hours alike,
// and every time well inside the answer panel's visible end.
TEST(RealWriting, AnswerTimesKeepTheirColonEvenlyClearAndStayOnThePanel) {
  int twoDigitHours = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Page page("scripts.play26", seed);
    ASSERT_TRUE(page.launch);
    page.run(4000);
    std::vector<engine::Leaf> digits, colons;
    for (const auto& l : page.look()) {
      if (l.box.top < 330) continue;  // the answers, on the panel
      if (isDigit(l)) digits.push_back(l);
      if (l.picture.find("haicham") != std::string::npos) colons.push_back(l);
    }
    ASSERT_EQ(colons.size(), 3u) << seed;
    for (const auto& c : colons) {
      double hourRight = -1e9, minutesLeft = 1e9, end = 0;
      int hourDigits = 0;
      for (const auto& d : digits) {
        if (std::abs(d.box.center().x - c.box.center().x) > 100) continue;
        if (d.box.right <= c.box.left) hourRight = std::max(hourRight, d.box.right), ++hourDigits;
        if (d.box.left >= c.box.right)
          minutesLeft = std::min(minutesLeft, d.box.left), end = std::max(end, d.box.right);
      }
      twoDigitHours += hourDigits == 2;
      EXPECT_NEAR(c.box.left - hourRight, minutesLeft - c.box.right, 0.01) << "seed " << seed;
      EXPECT_LE(c.box.left - hourRight, 6) << "seed " << seed;
      EXPECT_LE(end, 760) << "seed " << seed << ": a time runs to the panel's end";
    }
  }
  EXPECT_GT(twoDigitHours, 0);
}
