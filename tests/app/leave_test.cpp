// Every page left by skip or home at many moments, with a few taps before: nothing of the page that
// was left acts afterwards. No late unlock, no late praise or try-again voice, no second count.

#include <gtest/gtest.h>

#include "scripts/activities.hpp"
#include "sources/imgs.hpp"
#include "support/app_harness.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Case {
  std::string scene;
  int momentMs;
  bool home;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const auto& row : mirevo::activityTable())
    for (int ms : {0, 300, 900, 1800, 3500, 7000})
      for (bool home : {false, true}) out.push_back({row.scene, ms, home});
  return out;
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene << " at " << c.momentMs << (c.home ? " ms, home" : " ms, skip");
}

std::optional<engine::Leaf> shown(const std::vector<engine::Leaf>& leaves, const std::string& picture) {
  for (const auto& l : leaves)
    if (l.picture == picture && l.alpha > 0.3) return l;
  return std::nullopt;
}

bool lateVoice(const std::vector<engine::Audio::Played>& played) {
  for (const auto& p : played)
    if (p.name == "_try" || p.name == "_tapdung" || p.name == "_bgwin1" || p.name == "_sai") return true;
  return false;
}

class Leave : public testing::TestWithParam<Case> {};

TEST_P(Leave, NothingOfTheLeftPageActsAfterwards) {
  const Case& c = GetParam();
  const bool hard = c.scene.find("play_") != std::string::npos;
  int sameSeries = 0;
  for (const auto& row : mirevo::activityTable())
    sameSeries += (row.scene.find("play_") != std::string::npos) == hard;
  if (!c.home && sameSeries < 2) GTEST_SKIP() << "a skip needs a second page in the series";
  AppHarness h(static_cast<std::uint64_t>(c.momentMs) + 11);
  const auto& imgs = h.app->imgs();
  h.openActivity(c.scene);
  ASSERT_TRUE(h.runUntilScene(c.scene, 5s));
  h.run(std::chrono::milliseconds(c.momentMs));

  // A few taps on whatever listens, as a child would, so that reactions are under way.
  auto& random = h.engine.random;
  for (int i = 0; i < 3; ++i) {
    std::vector<engine::Leaf> targets;
    for (const auto& l : h.look())
      if (l.touch && l.alpha > 0.5 && l.box.center().x > 150 && l.box.center().y > 60) targets.push_back(l);
    if (targets.empty()) break;
    h.tap(random.pick(targets).box.center());
    h.run(std::chrono::milliseconds(random.between(0, 400)));
  }

  // Open the panel, then skip or go home.
  if (const auto tab = shown(h.look(), imgs.show_hide_over[0])) {
    h.tap(tab->box.center());
    h.run(400ms);
  }
  const auto button = shown(h.look(), c.home ? imgs.btnhome[0] : imgs.btnskip[0]);
  ASSERT_TRUE(button);
  const int counted = h.app->global.slwwin;
  h.tap(button->box.center());
  h.engine.audio.takePlayed();  // what the page said before it was left is its own

  // Until the next page unlocks itself, nothing may unlock, praise or count.
  const bool toMenu = c.home;
  for (int i = 0; i < 60; ++i) {
    h.run(50ms);
    if (!toMenu && h.scene() != c.scene && !h.app->global.isTouch) {
      EXPECT_FALSE(h.engine.scenes.find(c.scene)) << "the page that was left is gone";
      break;
    }
    if (!toMenu) {
      EXPECT_FALSE(h.app->global.win);
    }
  }
  EXPECT_FALSE(lateVoice(h.engine.audio.takePlayed()));
  EXPECT_EQ(h.engine.scenes.find(c.scene), nullptr);
  EXPECT_EQ(h.app->global.slwwin, toMenu ? 0 : counted) << "a left page is not counted";
  EXPECT_EQ(h.scene() == "scripts.menu", toMenu);
}

INSTANTIATE_TEST_SUITE_P(Pages, Leave, testing::ValuesIn(cases()), CaseName{});

}  // namespace
