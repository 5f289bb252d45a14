// Layouts that only the real pictures and font can show right or wrong: letters clear of lines and
// edges, a number that reads as a word of its title, towers that end where their blocks do.

#include <gtest/gtest.h>

#include <regex>

#include "real_page.hpp"
#include "sources/imgs.hpp"

using namespace real_page;

namespace {

// The ink of a picture shown in box, in stage units, within the stage columns [from, to).
engine::Box inkOf(SDL_Surface& s, const engine::Box& box, double from, double to) {
  engine::Box ink;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      const engine::Point p{box.left + (x + 0.5) * box.width() / s.w,
                            box.top + (y + 0.5) * box.height() / s.h};
      if (p.x >= from && p.x < to && pixelAt(s, box, p).a > 128) ink.join(p);
    }
  return ink;
}

// The mean colour of the light fill of the letters (not their dark outline) in those columns.
std::array<double, 3> fillOf(SDL_Surface& s, const engine::Box& box, double from, double to) {
  std::array<double, 3> sum{};
  int n = 0;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      const engine::Point p{box.left + (x + 0.5) * box.width() / s.w,
                            box.top + (y + 0.5) * box.height() / s.h};
      const auto c = pixelAt(s, box, p);
      if (p.x < from || p.x >= to || c.a < 250 || c.r + c.g + c.b < 3 * 160) continue;
      sum[0] += c.r / 255.0, sum[1] += c.g / 255.0, sum[2] += c.b / 255.0, ++n;
    }
  for (auto& v : sum) v /= std::max(n, 1);
  return sum;
}

}  // namespace

// The divider of a settings row runs between the letters, clear of those above and those below.
TEST(RealLayout, SettingsDividersRunClearOfTheLetters) {
  Page page("scripts.app_settings");
  ASSERT_TRUE(page.launch);
  page.run(500);
  std::vector<engine::Leaf> texts, lines;
  for (const auto& l : page.look()) {
    if (l.kind == engine::DisplayObject::Kind::Text) texts.push_back(l);
    if (l.kind == engine::DisplayObject::Kind::Line) lines.push_back(l);
  }
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    const double y = line.box.center().y;
    for (const auto& t : texts) {
      const Letters letters = lettersOf(page.pictures(), t);
      if (t.box.center().y < y)
        EXPECT_LE(t.box.top + letters.bottom, y - 4) << t.text << " reaches down to the divider at " << y;
      else
        EXPECT_GE(t.box.top + letters.top, y + 4) << "the divider at " << y << " runs into " << t.text;
    }
  }
}

// A word caption under a card's picture stands on the card's cream face, descenders and all.
TEST(RealLayout, PairCaptionsStandOnTheCreamOfTheirCards) {
  Page page("scripts.play12");
  ASSERT_TRUE(page.launch);
  page.run(900);  // the faces are up, before the backs cover them
  const auto& face = page.launch->app->imgs().xephinh[0];
  auto surface = page.pictures().decode(face);
  ASSERT_TRUE(surface);
  const auto cards = page.pictures(face);
  int captions = 0;
  for (const auto& t : page.look()) {
    if (t.kind != engine::DisplayObject::Kind::Text) continue;
    auto card = std::find_if(cards.begin(), cards.end(),
                             [&](const auto& c) { return c.box.contains(t.box.center()); });
    ASSERT_NE(card, cards.end()) << t.text;
    ++captions;
    const double lowest = t.box.top + lettersOf(page.pictures(), t).bottom;
    for (double x = t.box.left; x <= t.box.right; x += 4) {
      const auto c = pixelAt(*surface, card->box, {x, lowest + 1});
      EXPECT_TRUE(c.r > 220 && c.g > 200) << t.text << " leaves the cream at x " << x;
    }
  }
  EXPECT_EQ(captions, 6);
}

// The side count stands in the polygon title as a word of it: the title's colours, on its baseline,
// with as much room on either side.
TEST(RealLayout, ThePolygonTitlesCountReadsAsAWordOfIt) {
  std::set<std::string> counts;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Page page("scripts.play_30", seed);
    ASSERT_TRUE(page.launch);
    page.run(3000);
    const auto titles = page.pictures("imgs/title/title_30"), digits = page.pictures("imgs/number/title/");
    ASSERT_EQ(titles.size(), 1u);
    ASSERT_EQ(digits.size(), 1u);
    counts.insert(digits[0].picture);
    auto title = page.pictures().decode(titles[0].picture), digit = page.pictures().decode(digits[0].picture);
    ASSERT_TRUE(title && digit);
    const auto& tb = titles[0].box;
    const engine::Box d = inkOf(*digit, digits[0].box, 0, 800);
    const engine::Box before = inkOf(*title, tb, d.left - 40, d.center().x);
    const engine::Box after = inkOf(*title, tb, d.center().x, d.right + 40);
    const double left = d.left - before.right, right = after.left - d.right;
    EXPECT_GE(std::min(left, right), 10) << digits[0].picture;
    EXPECT_NEAR(left, right, 3) << digits[0].picture;
    EXPECT_NEAR(d.bottom, before.bottom, 1) << "on the line of \"with\"";
    EXPECT_NEAR(d.bottom, after.bottom, 1) << "on the line of \"sides\"";
    const auto ours = fillOf(*digit, digits[0].box, 0, 800),
               words = fillOf(*title, tb, d.right, d.right + 60);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(ours[i], words[i], 0.06) << digits[0].picture << " channel " << i;
  }
  EXPECT_GE(counts.size(), 2u);
}

// Each tower's picture is as tall as its blocks, the two stand on one line, and a tap in the air
// above the shorter one finds no tower.
TEST(RealLayout, ATowerAnswersOnlyWhereItsBlocksAre) {
  Page page("scripts.play39");
  ASSERT_TRUE(page.launch);
  page.run(6000);
  auto towers = page.pictures("imgs/ctrl/play/block");
  ASSERT_EQ(towers.size(), 2u);
  auto blocks = [](const engine::Leaf& l) {
    return std::stoi(std::regex_replace(l.picture, std::regex(R"(.*block(\d+)\.png)"), "$1"));
  };
  for (const auto& t : towers) EXPECT_NEAR(t.box.height(), 36 * blocks(t), 0.01) << t.picture;
  EXPECT_NEAR(towers[0].box.bottom, towers[1].box.bottom, 0.01);
  const auto& shorter = blocks(towers[0]) < blocks(towers[1]) ? towers[0] : towers[1];
  auto answers = [&](engine::Point p) {
    for (const auto& o : page.engine().touch.listenersAt(p))
      if (o.get() == shorter.touch) return true;
    return false;
  };
  EXPECT_TRUE(answers(shorter.box.center()));
  EXPECT_FALSE(answers({shorter.box.center().x, shorter.box.top - 20}));
}
