// The decade cards draw their decade from a bag that lives for the whole run: nine visits show the
// nine decades once each, and the visit after starts a new round.

#include <gtest/gtest.h>

#include <set>

#include "sources/imgs.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// Taps every picture of the page that is one of these, once, waiting for input between taps.
void tapAll(AppHarness& h, const std::vector<std::string>& among) {
  std::vector<engine::Point> at;
  for (const auto& l : h.look())
    if (l.alpha > 0.99 && std::find(among.begin(), among.end(), l.picture) != among.end())
      at.push_back(l.box.center());
  for (auto p : at) {
    h.tap(p);
    h.runUntilUnlocked(5s);
  }
}

TEST(DecadeCards, NineVisitsShowTheNineDecadesOnceThenTheBagRefills) {
  AppHarness h(4);
  h.app->global.easy = {{1, 1}, {2, 1}};  // the run goes to and fro between the two counting pages
  h.openActivity("scripts.play2");
  const auto& imgs = h.app->imgs();
  std::set<int> seen;
  for (int visit = 1; visit <= 10; ++visit) {
    ASSERT_TRUE(h.runUntilScene("scripts.play2", 15s));
    ASSERT_TRUE(h.runUntilUnlocked());
    h.run(1s);  // the cards settle
    std::set<int> decades;
    for (const auto& n : readNumbers(h.look()))
      if (n.alpha > 0.99 && n.box.center().y > 100) decades.insert(n.value / 10);
    ASSERT_EQ(decades.size(), 1u) << "the cards of one decade";
    const int decade = *decades.begin();
    if (visit <= 9) {
      EXPECT_TRUE(seen.insert(decade).second) << "decade " << decade << " came twice";
    }
    if (visit == 9) {
      EXPECT_FALSE(h.app->global.bags.contains("lv2")) << "the emptied bag is cleared";
    }
    tapAll(h, {imgs.xephinh[0]});
    ASSERT_TRUE(h.app->global.win);
    ASSERT_TRUE(h.runUntilScene("scripts.play1", 15s));
    ASSERT_TRUE(h.runUntilUnlocked());
    tapAll(h, imgs.bigvoc_mo);
    ASSERT_TRUE(h.app->global.win);
  }
  EXPECT_EQ(h.app->global.bags.at("lv2").size(), 8u) << "the tenth visit began a new round";
}

}  // namespace
