// The page frame between two pages, and the control panel's slides: on the whole app.

#include <gtest/gtest.h>

#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "sources/page_frame.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;
using mirevo::PageFrame;

namespace {

// A hard series of three pages, the first of colour group 1 and the others of group 2: the change
// from the first closes the curtains, the change between the other two only the blind.
struct ThreePages {
  AppHarness h{6};
  ThreePages() {
    h.app->global.hard = {{3, 1}, {4, 2}, {5, 2}};
    h.openActivity("scripts.play_3");
    EXPECT_TRUE(h.runUntilScene("scripts.play_3"));
    EXPECT_TRUE(h.runUntilUnlocked());
  }
  PageFrame& frame() { return *h.app->global.gmang; }
  // Runs until another page is on screen.
  bool runUntilNextPage() {
    const std::string left = h.scene();
    for (int i = 0; i < 100 && h.scene() == left; ++i) h.run(20ms);
    return h.scene() != left;
  }
  void solve() {
    h.app->global.win = true;
    h.app->func().ranplay();
  }
  bool heard(const std::vector<engine::Audio::Played>& played, const std::string& prefix) {
    return std::any_of(played.begin(), played.end(),
                       [&](const auto& p) { return p.name.rfind(prefix, 0) == 0; });
  }
};

}  // namespace

TEST(PageFrame, ACurtainCloseTakesTheNextSchemeAndABlindCloseKeepsTheCurtainsAway) {
  ThreePages t;
  auto& h = t.h;
  h.engine.audio.takePlayed();
  t.solve();
  auto played = h.engine.audio.takePlayed();
  EXPECT_TRUE(t.heard(played, "_bgwin1"));
  EXPECT_TRUE(t.heard(played, "_dung"));
  h.run(2900ms);
  EXPECT_DOUBLE_EQ(t.frame().mangtren->y, PageFrame::kUpperOpen) << "the praise lasts 3000 ms";
  h.run(400ms);
  EXPECT_NEAR(t.frame().mangtren->y, PageFrame::kUpperTurn, 1);
  h.run(700ms);
  EXPECT_DOUBLE_EQ(t.frame().mangtren->y, PageFrame::kUpperClosed);
  EXPECT_DOUBLE_EQ(t.frame().mangduoi->y, PageFrame::kLowerClosed);
  const auto& scheme = h.app->imgs().colorplay[static_cast<std::size_t>(*h.app->global.newcolor - 1)];
  EXPECT_EQ(t.frame().mang->tint, engine::Color::rgb255(scheme.gmang.r, scheme.gmang.g, scheme.gmang.b));

  // The next page opens behind the closed curtains, then parts them.
  ASSERT_TRUE(t.runUntilNextPage());
  EXPECT_DOUBLE_EQ(t.frame().mangtren->y, PageFrame::kUpperClosed);
  EXPECT_DOUBLE_EQ(t.frame().gmangnho->alpha, 0);
  ASSERT_TRUE(h.runUntilUnlocked());
  EXPECT_DOUBLE_EQ(t.frame().mangtren->y, PageFrame::kUpperOpen);
  EXPECT_DOUBLE_EQ(t.frame().mangduoi->y, PageFrame::kLowerOpen);

  // The same group again: the blind comes in from the left over the exercise alone.
  t.solve();
  h.run(3250ms);
  EXPECT_LT(t.frame().gmangnho->x, 0);
  EXPECT_GT(t.frame().gmangnho->x, -800);
  h.run(300ms);
  EXPECT_DOUBLE_EQ(t.frame().gmangnho->x, 0);
  EXPECT_DOUBLE_EQ(t.frame().mangtren->y, PageFrame::kUpperOpen) << "the curtains stay open";
  ASSERT_TRUE(t.runUntilNextPage());
  EXPECT_DOUBLE_EQ(t.frame().mangtren->y, PageFrame::kUpperAway);
  EXPECT_DOUBLE_EQ(t.frame().mangduoi->y, PageFrame::kLowerAway);
  EXPECT_DOUBLE_EQ(t.frame().gmangnho->alpha, 1);
  ASSERT_TRUE(h.runUntilUnlocked());
  const auto& blind = *t.frame().gmangnho;
  EXPECT_TRUE(std::abs(blind.x) == 800 || std::abs(blind.y) == 480) << "the blind has left to one side";
  EXPECT_DOUBLE_EQ(t.frame().mangtren->y, PageFrame::kUpperOpen);
  EXPECT_DOUBLE_EQ(t.frame().mangduoi->y, PageFrame::kLowerAway);
}

TEST(PageFrame, AnUnsolvedPageClosesAtOnceWithoutPraise) {
  ThreePages t;
  auto& h = t.h;
  h.engine.audio.takePlayed();
  h.app->func().ranplay();
  h.run(300ms);
  EXPECT_FALSE(t.heard(h.engine.audio.takePlayed(), "_bgwin1"));
  EXPECT_NEAR(t.frame().mangtren->y, PageFrame::kUpperTurn, 1);
  EXPECT_TRUE(t.runUntilNextPage());
}

TEST(ControlPanel, TheFadeToHalfComesOnlyIfThePanelStaysCollapsed) {
  ThreePages t;
  auto& h = t.h;
  auto& page = *h.engine.scenes.current();
  h.app->global.hidemenu = false;
  auto panel = h.app->func().newCreateBnt(page);
  page.view().insert(panel->group);
  EXPECT_DOUBLE_EQ(panel->group->x, 0);
  EXPECT_DOUBLE_EQ(panel->show_hide_over->alpha, 0);
  auto release = [](const engine::ButtonRef& b) { b->onRelease(*b); };

  // Collapsed and opened again within 1000 ms: no late fade.
  release(panel->show_hide);
  EXPECT_TRUE(h.app->global.hidemenu);
  h.run(500ms);
  EXPECT_DOUBLE_EQ(panel->group->x, -110);
  release(panel->show_hide_over);
  h.run(1500ms);
  EXPECT_DOUBLE_EQ(panel->group->x, 0);
  EXPECT_DOUBLE_EQ(panel->group->alpha, 1);
  EXPECT_FALSE(h.app->global.hidemenu);

  // hideCtr: the slide, then 1000 ms, then half alpha; the show tab is the one that can be seen.
  h.app->func().hideCtr(*panel);
  h.run(1250ms);
  EXPECT_DOUBLE_EQ(panel->group->alpha, 1);
  h.run(100ms);
  EXPECT_DOUBLE_EQ(panel->group->alpha, 0.5);
  EXPECT_DOUBLE_EQ(panel->show_hide->alpha, 0);
  EXPECT_DOUBLE_EQ(panel->show_hide_over->alpha, 1);
}
