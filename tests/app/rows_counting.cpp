// Players of the counting pages, the picture sums and the missing-number rows.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

// Taps every grey picture once; the big numeral keeps the count, and says it when tapped.
void countPictures(Player& p) {
  const auto& imgs = p.h.app->imgs();
  for (std::size_t n = 1; n <= 10; ++n) {
    const auto grey = p.pictures(imgs.bigvoc_mo);
    ASSERT_EQ(grey.size(), 11 - n) << "one picture coloured a tap";
    p.tapAndWait(grey.front().box.center());
    if (n == 10) break;
    const auto numeral = p.settledNumbers(60, 230, 1);
    ASSERT_EQ(numeral.size(), 1u);
    EXPECT_EQ(numeral[0].value, static_cast<int>(n)) << "the numeral shows the count so far";
    if (n == 3) {
      p.heard.clear();
      p.tapAndWait(numeral[0].box.center());
      ASSERT_FALSE(p.heard.empty());
      EXPECT_EQ(p.heard.back().name, "3");
      EXPECT_EQ(p.heard.back().channel, 2);
    }
  }
}

// Taps the ten cards of a decade in any order.
void decadeCards(Player& p) {
  const auto cards = p.settledNumbers(100, 470, 10);
  ASSERT_EQ(cards.size(), 10u);
  const int decade = cards.front().value / 10;
  for (const auto& card : cards) EXPECT_EQ(card.value / 10, decade) << "one decade";
  for (const auto& card : cards) p.tapAndWait(card.box.center());
}

// Counts the full-colour pictures of the rows: in the sums every picture, in the differences those
// that are not grey.
void pictureSum(Player& p) {
  ASSERT_EQ(p.settledNumbers(350, 470, 3).size(), 3u);
  int pictures = 0;
  for (const auto& l : p.pictures(p.h.app->imgs().bigvoc)) pictures += l.box.center().y < 340;
  p.answerNumber(pictures);
}

// Reads the row of labels with its question mark and continues the run.
void missingNumber(Player& p) {
  ASSERT_EQ(p.settledNumbers(350, 470, 3).size(), 3u);
  struct Label {
    double x;
    std::optional<int> value;
  };
  std::vector<Label> row;
  for (const auto& n : p.numbers(100, 340)) row.push_back({n.box.center().x, n.value});
  for (const auto& q : p.pictures({p.h.app->imgs().smallnum.hoi}))
    if (q.box.center().y < 340) row.push_back({q.box.center().x, std::nullopt});
  ASSERT_EQ(row.size(), 4u) << "three labels and the question mark";
  std::sort(row.begin(), row.end(), [](const Label& a, const Label& b) { return a.x < b.x; });
  std::vector<std::pair<int, int>> known;  // place, value
  int hidden = 0;
  for (int i = 0; i < 4; ++i) {
    const auto& v = row[static_cast<std::size_t>(i)].value;
    if (v)
      known.emplace_back(i, *v);
    else
      hidden = i;
  }
  const auto [i, a] = known[0];
  const auto [j, b] = known[1];
  const int step = (b - a) / (j - i);
  p.answerNumber(a + (hidden - i) * step);
}

AddPlayRows rows({
    {"scripts.play1", countPictures},
    {"scripts.play2", decadeCards},
    {"scripts.play3", pictureSum},
    {"scripts.play4", pictureSum},
    {"scripts.play5", missingNumber},
    {"scripts.play14", pictureSum},
    {"scripts.play15", pictureSum},
    {"scripts.play_1", missingNumber},
});

}  // namespace
}  // namespace testing_support
