// The home menu as a child meets it: the landscape keeps moving without gaps, one press starts one
// series, and the settings button wins over a bus that is still leaving.

#include <gtest/gtest.h>

#include "sources/imgs.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

std::optional<engine::Leaf> find(const std::vector<engine::Leaf>& leaves, const std::string& picture) {
  for (const auto& l : leaves)
    if (l.picture == picture && l.alpha > 0.3) return l;
  return std::nullopt;
}

}  // namespace

TEST(HomeMenu, TheFrontStripCoversTheStageAndWhatComesAndGoesPassesBehindTheBus) {
  AppHarness h(2);
  const auto& imgs = h.app->imgs();
  const auto& strip = imgs.hhr;
  auto passing = [&](const std::string& p) {
    auto in = [&](const auto& list) { return std::find(list.begin(), list.end(), p) != list.end(); };
    return in(imgs.cay) || in(imgs.embe) || in(imgs.may) || p == imgs.khicau;
  };
  h.pictures.sizes[strip] = {true, 800, 60};
  ASSERT_TRUE(h.runUntilScene("scripts.menu"));
  for (int second = 0; second < 70; ++second) {
    std::vector<engine::Box> boxes;
    bool busDrawn = false;
    for (const auto& l : h.look()) {
      if (l.picture == strip) boxes.push_back(l.box);
      busDrawn = busDrawn || l.picture == imgs.bus;
      EXPECT_FALSE(busDrawn && passing(l.picture))
          << l.picture << " in front of the bus at " << second << " s";
    }
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
    double covered = 0;  // from the left edge of the stage
    for (const auto& b : boxes)
      if (b.left <= covered + 1) covered = std::max(covered, b.right);
    EXPECT_GE(covered, 799) << "a gap in the front strip after " << second << " s";
    h.run(1s);
  }
}

// The fence's pickets stand every 100 units across the whole stage at every moment: none is missing
// and none vanishes where a child can see it, also when a row jumps back to the right.
TEST(HomeMenu, TheFencePicketsStandEveryHundredAcrossTheStageWithoutAGap) {
  AppHarness h(2);
  const auto& picket = h.app->imgs().hr[1];
  ASSERT_TRUE(h.runUntilScene("scripts.menu"));
  for (int quarter = 0; quarter < 4 * 70; ++quarter) {
    std::vector<double> xs;
    for (const auto& l : h.look())
      if (l.picture == picket && l.box.right > 0 && l.box.left < 800) xs.push_back(l.box.center().x);
    std::sort(xs.begin(), xs.end());
    ASSERT_FALSE(xs.empty());
    const double at = quarter / 4.0;
    EXPECT_LE(xs.front(), 100) << "no picket at the left edge after " << at << " s";
    EXPECT_GE(xs.back(), 700) << "no picket at the right edge after " << at << " s";
    for (std::size_t i = 1; i < xs.size(); ++i)
      EXPECT_NEAR(xs[i] - xs[i - 1], 100, 1) << "a gap in the fence at " << xs[i] << " after " << at << " s";
    h.run(250ms);
  }
}

TEST(HomeMenu, OnePressStartsOneSeriesAndTheSettingsButtonStopsTheBus) {
  AppHarness h(3);
  const auto& imgs = h.app->imgs();
  ASSERT_TRUE(h.runUntilScene("scripts.menu"));
  h.run(1s);  // the buttons come in
  const auto easy = find(h.look(), imgs.btnpre_k[0]);
  const auto hard = find(h.look(), imgs.btnkindergarten[0]);
  const auto settings = find(h.look(), imgs.config[0]);
  ASSERT_TRUE(easy && hard && settings);
  h.tap(*easy);
  h.tap(*hard);
  EXPECT_EQ(h.app->global.sublv, "") << "the second press finds input locked";
  h.run(300ms);
  h.tap(settings->box.center());  // the settings button is still leaving
  ASSERT_TRUE(h.runUntilScene("scripts.app_settings", 3s));
  h.run(5s);
  EXPECT_EQ(h.scene(), "scripts.app_settings") << "the bus was swept before it arrived";
}

TEST(HomeMenu, TwoQuickPressesOfHomeBuildTheMenuOnce) {
  AppHarness h(4);
  const auto& imgs = h.app->imgs();
  h.app->global.music = true;  // each build of the menu starts its music once
  h.openActivity("scripts.play_3");
  ASSERT_TRUE(h.runUntilScene("scripts.play_3"));
  h.run(300ms);
  const auto tab = find(h.look(), imgs.show_hide_over[0]);
  ASSERT_TRUE(tab);
  h.tap(*tab);  // the panel starts folded away
  h.run(400ms);
  const auto home = find(h.look(), imgs.btnhome[0]);
  ASSERT_TRUE(home);
  h.engine.audio.takePlayed();
  h.tap(*home);
  h.run(100ms);
  h.tap(*home);
  ASSERT_TRUE(h.runUntilScene("scripts.menu", 3s));
  h.run(1s);
  int builds = 0;
  for (const auto& p : h.engine.audio.takePlayed()) builds += p.name == "_menu" ? 1 : 0;
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(h.app->global.slwwin, 0);
}
