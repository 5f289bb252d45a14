// Easy pages on every colour scheme: the lines and outlines a child must see stand out of the page
// colour.

#include <gtest/gtest.h>

#include <cmath>

#include "app/playthrough.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// How light a colour looks to the eye, 0 to 1.
double luminance(const engine::Color& c) {
  // Undoes the sRGB curve, so that the weights below apply to linear light: a channel of 0.5
  // becomes about 0.21.
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(const engine::Color& a, const engine::Color& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Returns void because ASSERT_TRUE needs it; a failed one leaves this helper, not the test that
// called it.
void openIn(AppHarness& h, const std::string& scene, int scheme) {
  h.runUntilScene("scripts.menu");
  h.app->func().openAtOnce(scene, scheme);
  ASSERT_TRUE(h.runUntilScene(scene, 5s));
  ASSERT_TRUE(h.runUntilUnlocked(30s));
}

// What a colour at alpha looks like over the page colour.
engine::Color over(const engine::Color& c, double alpha, const engine::Color& page) {
  // Black at alpha 0.25 over a white page gives 0.75 in each channel.
  return {alpha * c.r + (1 - alpha) * page.r, alpha * c.g + (1 - alpha) * page.g,
          alpha * c.b + (1 - alpha) * page.b};
}
// Needs at least one leaf, the lowest first. The result refers to the fill of the stage's own
// rectangle, so it lasts no longer than that object.
const engine::Color& pageColour(const std::vector<engine::Leaf>& leaves) {
  EXPECT_EQ(leaves.front().kind, engine::DisplayObject::Kind::Rect) << "the page colour lies at the bottom";
  return static_cast<const engine::Rect*>(leaves.front().object)->fill;
}

struct Scheme {
  int number;  // 1 to 7
};

void PrintTo(const Scheme& s, std::ostream* os) {
  *os << "scheme " << s.number;
}

std::vector<Scheme> schemes() {
  std::vector<Scheme> out;
  for (int n = 1; n <= 7; ++n) out.push_back({n});
  return out;
}

class OnEveryScheme : public testing::TestWithParam<Scheme> {};

TEST_P(OnEveryScheme, ThePuzzleOutlineShows) {
  AppHarness h(3);
  openIn(h, "scripts.play32", GetParam().number);
  const auto leaves = h.look();
  const engine::Color& page = pageColour(leaves);
  int faint = 0;
  for (const auto& l : leaves) {
    // Leaves out pieces that take touches and those nearly opaque, so only the faint outline is
    // judged.
    if (l.picture.find("phanso") == std::string::npos || l.touch || l.alpha > 0.9) continue;
    ++faint;
    EXPECT_GE(contrast(over(l.object->tint, l.alpha, page), page), 2.0);
  }
  // Without this count the loop would pass with no outline on show.
  EXPECT_GE(faint, 2) << "the outline's pieces are on show, faint";
}

TEST_P(OnEveryScheme, TheLinesDrawnBetweenDotsShow) {
  AppHarness h(3);
  openIn(h, "scripts.play11", GetParam().number);
  std::vector<SeenNumber> dots;
  for (const auto& n : readNumbers(h.look()))
    if (n.alpha > 0.99 && n.box.center().y > 80) dots.push_back(n);
  // Readings come in no promised order; sorting puts the two lowest values, the pair to join,
  // first.
  std::sort(dots.begin(), dots.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
  ASSERT_GE(dots.size(), 2u);
  const engine::Point a = dots[0].box.center(), b = dots[1].box.center();
  h.engine.touch.down(0, a);
  // The finger glides in twenty steps with 16 ms run after each: from x 100 to 300, step 10 is at
  // 200.
  for (int s = 1; s <= 20; ++s) {
    h.engine.touch.move(0, {a.x + (b.x - a.x) * s / 20, a.y + (b.y - a.y) * s / 20});
    h.run(16ms);
  }
  // Looked at before the finger lifts, while the band that follows it is still drawn.
  const auto leaves = h.look();
  const engine::Color& page = pageColour(leaves);
  int drawn = 0;
  for (const auto& l : leaves) {
    if (l.kind != engine::DisplayObject::Kind::Line) continue;
    const auto& line = *static_cast<const engine::Line*>(l.object);
    if (line.color == engine::Color::rgb255(255, 0, 255)) continue;  // the closing line, there from the start
    ++drawn;
    EXPECT_GE(contrast(over(line.color, l.alpha, page), page), 2.0);
  }
  EXPECT_EQ(drawn, 2) << "the line fixed between the first two dots, and the band to the finger";
  h.engine.touch.up(0, b);
}

INSTANTIATE_TEST_SUITE_P(Schemes, OnEveryScheme, testing::ValuesIn(schemes()), CaseName{});

}  // namespace
