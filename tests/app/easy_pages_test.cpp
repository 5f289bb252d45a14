// Easy pages on every colour scheme: what must show must stand out of the page colour.

#include <gtest/gtest.h>

#include <cmath>

#include "app/playthrough.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// How light a colour looks to the eye, 0 to 1.
double luminance(const engine::Color& c) {
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(const engine::Color& a, const engine::Color& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void openIn(AppHarness& h, const std::string& scene, int scheme) {
  h.runUntilScene("scripts.menu");
  h.app->func().openAtOnce(scene, scheme);
  ASSERT_TRUE(h.runUntilScene(scene, 5s));
  ASSERT_TRUE(h.runUntilUnlocked(30s));
}

class PuzzleOutline : public testing::TestWithParam<int> {};

TEST_P(PuzzleOutline, StandsOutOfThePageColour) {
  AppHarness h(3);
  openIn(h, "scripts.play32", GetParam());
  const auto leaves = h.look();
  const auto* page = static_cast<const engine::Rect*>(leaves.front().object);
  ASSERT_EQ(leaves.front().kind, engine::DisplayObject::Kind::Rect) << "the page colour lies at the bottom";
  int faint = 0;
  for (const auto& l : leaves) {
    if (l.picture.find("phanso") == std::string::npos || l.touch || l.alpha > 0.9) continue;
    ++faint;
    const engine::Color t = l.object->tint;
    const engine::Color seen{l.alpha * t.r + (1 - l.alpha) * page->fill.r,
                             l.alpha * t.g + (1 - l.alpha) * page->fill.g,
                             l.alpha * t.b + (1 - l.alpha) * page->fill.b};
    EXPECT_GE(contrast(seen, page->fill), 2.0) << "the outline shows on scheme " << GetParam();
  }
  EXPECT_GE(faint, 2) << "the outline's pieces are on show, faint";
}

INSTANTIATE_TEST_SUITE_P(Schemes, PuzzleOutline, testing::Range(1, 8));

}  // namespace
