// The sequencer and the advert pacing, on the whole app.

#include <gtest/gtest.h>

#include "sources/func.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// Solves whatever page is on screen and waits until the next one has opened.
void finishPage(AppHarness& h) {
  const std::string was = h.scene();
  h.app->global.win = true;
  h.app->func().ranplay();
  for (int i = 0; i < 200 && h.scene() == was; ++i) h.run(50ms);
}

}  // namespace

TEST(Sequencer, NeverTheSamePageTwiceAndEachRowOncePerPass) {
  AppHarness h(5);
  h.runUntilScene("scripts.menu");
  h.app->func().oneasy();
  const auto table = h.app->global.tpllv;
  int playable = 0;
  for (const auto& row : table) playable += h.engine.scenes.knows(h.app->func().sceneOf(row.scene));
  std::vector<int> drawn;
  for (int i = 0; i < playable * 3; ++i) {
    const auto row = h.app->func().getLv();
    if (!drawn.empty() && playable > 1) {
      EXPECT_NE(row.scene, drawn.back());
    }
    h.app->global.curlevel = {row.scene, false};
    drawn.push_back(row.scene);
  }
  // Within the first pass no page comes twice.
  std::vector<int> first(drawn.begin(), drawn.begin() + playable);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end());
}

TEST(Sequencer, TheFifthEndedPageShowsALoadedAdvertWhenKidsModeIsOffAndTheNetworkIsUp) {
  AppHarness h(7);
  h.probe.up = true;
  h.adverts.loaded = true;
  h.openActivity("scripts.play_3");
  h.runUntilScene("scripts.play_3");
  for (int i = 1; i <= 4; ++i) finishPage(h);
  EXPECT_EQ(h.app->global.slwwin, 4);
  EXPECT_EQ(h.adverts.shows, 0);
  const std::string fifth = h.scene();
  h.app->global.win = true;
  h.app->func().ranplay();
  h.run(6s);
  EXPECT_EQ(h.adverts.shows, 1);
  EXPECT_EQ(h.scene(), fifth) << "the closed page stays under the advert";
  EXPECT_EQ(h.app->global.slwwin, -1);
  // The advert closes: the next page opens at once.
  h.adverts.listener({"closed", false, ""});
  h.run(100ms);
  EXPECT_NE(h.scene(), fifth);
}

TEST(Sequencer, WithKidsModeOnNoProbeRunsAndNoAdvertIsShown) {
  AppHarness h(8);
  h.app->global._isKidmode = true;
  h.probe.up = true;
  h.adverts.loaded = true;
  h.openActivity("scripts.play_3");
  h.runUntilScene("scripts.play_3");
  const int probesBefore = h.probe.calls;
  std::vector<int> counter;
  for (int i = 0; i < 7; ++i) {
    finishPage(h);
    counter.push_back(h.app->global.slwwin);
  }
  EXPECT_EQ(counter, (std::vector<int>{1, 2, 3, 4, -1, 0, 1}));
  EXPECT_EQ(h.probe.calls, probesBefore);
  EXPECT_EQ(h.adverts.shows, 0);
  EXPECT_EQ(h.adverts.starts, 0);
}

TEST(Adverts, AStartThatReportsAnErrorIsNoStart) {
  AppHarness h(9);
  h.probe.up = true;
  h.runUntilScene("scripts.menu");
  h.run(300ms);
  ASSERT_EQ(h.adverts.starts, 1);
  h.adverts.listener({"init", true, "no service"});
  EXPECT_FALSE(h.app->adverts().adIsInit);
  EXPECT_EQ(h.adverts.loads, 0);
  h.app->resume();
  h.run(1100ms);
  EXPECT_EQ(h.adverts.starts, 2) << "the resume tries again";
  h.adverts.listener({"init", false, ""});
  EXPECT_TRUE(h.app->adverts().adIsInit);
  EXPECT_EQ(h.adverts.loads, 1);
  h.app->resume();
  h.run(1100ms);
  EXPECT_EQ(h.adverts.starts, 2) << "a started service is not started again";
}

TEST(Adverts, AClosedAdvertLoadsTheNextOneASecondLaterAndOnlyAFailureWithTheNetworkUpIsRetried) {
  AppHarness h(10);
  h.probe.up = true;
  h.runUntilScene("scripts.menu");
  h.run(300ms);
  h.adverts.listener({"init", false, ""});
  ASSERT_EQ(h.adverts.loads, 1);
  auto& ads = h.app->adverts();
  int draws = 0;
  ads.ranplay = [&] { ++draws; };
  ads.adIsShown = true;
  h.adverts.listener({"closed", false, ""});
  EXPECT_EQ(draws, 1) << "the next page is drawn at once";
  h.run(900ms);
  EXPECT_EQ(h.adverts.loads, 1);
  h.run(200ms);
  EXPECT_EQ(h.adverts.loads, 2);

  h.adverts.listener({"hidden", false, ""});
  EXPECT_FALSE(ads.adIsShown);
  h.probe.up = false;
  h.adverts.listener({"failed", false, ""});
  h.probe.up = true;
  h.adverts.listener({"failed", true, "no fill"});  // an error is only logged
  h.run(2s);
  EXPECT_EQ(h.adverts.loads, 2);
  h.adverts.listener({"failed", false, ""});
  h.run(1100ms);
  EXPECT_EQ(h.adverts.loads, 3);

  // A resume while the service runs asks the network all the same, and starts nothing.
  const int probes = h.probe.calls;
  h.app->resume();
  h.run(1100ms);
  EXPECT_EQ(h.probe.calls, probes + 1);
  EXPECT_EQ(h.adverts.starts, 1);
}

// Every row of both level tables names a page that is built and opens.
TEST(Sequencer, EveryRowOfBothLevelTablesOpensItsPage) {
  AppHarness h(5);
  h.runUntilScene("scripts.menu");
  auto& f = h.app->func();
  for (bool hard : {false, true}) {
    hard ? f.onhard() : f.oneasy();
    const auto table = h.app->global.tpllv;
    EXPECT_FALSE(table.empty());
    for (const auto& row : table) {
      const std::string scene = f.sceneOf(row.scene);
      ASSERT_TRUE(h.engine.scenes.knows(scene)) << scene;
      h.openActivity(scene);
      EXPECT_TRUE(h.runUntilScene(scene, 5s)) << scene;
    }
  }
}

// The next page is named while the last one closes, and from the menu before the bus has gone; the
// look ahead draws on copies, so a seed gives the same pages with it and without it.
TEST(Sequencer, NamesTheNextPageBeforeItIsBuiltAndTheLookAheadChangesNoDraw) {
  auto play = [](bool lookAhead) {
    AppHarness h(11);
    std::vector<std::string> expected, opened;
    h.engine.scenes.expected = [&](const std::string& scene) { expected.push_back(scene); };
    h.runUntilScene("scripts.menu");
    auto& f = h.app->func();
    f.oneasy();
    if (lookAhead) f.expectNext();
    h.run(2s);
    f.ranplay();
    h.run(1s);
    opened.push_back(h.scene());
    for (int i = 0; i < 6; ++i) {
      if (lookAhead) f.expectNext();
      finishPage(h);
      opened.push_back(h.scene());
    }
    if (lookAhead) {
      EXPECT_EQ(expected.size(), 13u);
      // Each page is named twice: by the look ahead while the last one is on screen, and by the draw.
      for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(expected.at(2 * i), opened[i]) << "drawn before page " << i;
        if (i) {
          EXPECT_EQ(expected.at(2 * i - 1), opened[i]) << "looked ahead to page " << i;
        }
      }
    } else {
      EXPECT_EQ(expected.size(), 6u) << "one for each page that closed";
    }
    return opened;
  };
  EXPECT_EQ(play(true), play(false));
}
