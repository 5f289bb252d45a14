// Touches as early as input allows on the sum, word, pairs and ordinal pages and on hard pages: all over the
// page until input unlocks, then on what is still coming in. With and without sounds, the page still comes in
// whole and its player still solves it. And the drag-to-spell page whose tiles all lie low, which once moved
// its drag box off the slots.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Case {
  std::string scene;
  std::vector<engine::Point> comingIn;  // tapped again and again from the moment input unlocks
};

struct Visit {
  Case page;
  bool silent;
};

void playRow(Player& player, const std::string& scene) {
  for (const auto& row : playRows())
    if (row.scene == scene) row.play(player);
}

void PrintTo(const Visit& v, std::ostream* os) {
  *os << v.page.scene << (v.silent ? " silent" : "");
}

class EntranceTaps : public testing::TestWithParam<Visit> {};

TEST_P(EntranceTaps, ThePageComesInWholeAndStaysSolvable) {
  const Visit& r = GetParam();
  AppHarness h(7);
  h.sounds.allMissing = r.silent;
  h.openActivity(r.page.scene);
  ASSERT_TRUE(h.runUntilScene(r.page.scene, 5s));
  tapAllOverWhileLocked(h);
  ASSERT_FALSE(h.app->global.isTouch) << "the intro unlocks input";
  for (int i = 0; i < 20; ++i)  // a second of taps
    for (const auto& p : r.page.comingIn) h.tap(p);

  Player player{h, {}};
  player.waitUnlocked();
  if (!player.solved()) playRow(player, r.page.scene);  // a tap above may have been the answer
  EXPECT_TRUE(player.solved());
}

std::vector<Visit> visits() {
  const std::vector<Case> pages = {
      {"scripts.play3", {{270, 400}}},
      {"scripts.play4", {}},
      {"scripts.play14", {}},
      {"scripts.play15", {}},
      {"scripts.play10", {}},
      {"scripts.play12", {}},
      {"scripts.play13", {}},
      {"scripts.play_17", {}},
      {"scripts.play_25", {}},
      {"scripts.play16", {}},
      {"scripts.play17", {}},
      {"scripts.play18", {}},
      {"scripts.play_15", {}},
      {"scripts.play20", {{400, 165}}},  // the falling picture
      {"scripts.play23", {}},
      {"scripts.play25", {{280, 405}}},
      {"scripts.play35", {}},
      {"scripts.play28", {}},
      {"scripts.play29", {}},
      {"scripts.play30", {}},
      {"scripts.play6", {}},
      {"scripts.play5", {}},
      {"scripts.play_1", {}},
      {"scripts.play38", {}},
      // The hard pages, on their answers, tiles, weights, fruits and cards as they come in.
      {"scripts.play_3", {{270, 402}, {470, 402}, {670, 402}}},
      {"scripts.play_11", {}},
      {"scripts.play_14", {{290, 170}, {630, 170}}},
      {"scripts.play_19", {{220, 412}, {460, 412}, {700, 412}}},
      {"scripts.play_21", {{245, 150}, {455, 150}, {665, 150}}},
      {"scripts.play_24", {{270, 404}, {470, 404}, {670, 404}, {400, 200}}},
      {"scripts.play_28", {{65, 300}}},
      {"scripts.play_31", {{260, 180}, {460, 360}}},
  };
  std::vector<Visit> out;
  for (const auto& p : pages)
    for (bool silent : {false, true}) out.push_back({p, silent});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, EntranceTaps, testing::ValuesIn(visits()), CaseName{});

// The tiles' centres above the slot row.
std::vector<engine::Point> tiles(const AppHarness& h) {
  std::vector<engine::Point> out;
  for (const auto& l : h.look())
    if (l.picture == h.app->imgs().vuong[0] && l.box.center().y < 370) out.push_back(l.box.center());
  return out;
}

// The single-word spelling page keeps its tile group where it stands wherever the tiles lie: a word
// whose tiles all draw home points of the lower half is still spelt into the slots.
TEST(SpellingTiles, AllLyingLowTheWordIsStillSpelt) {
  for (std::uint64_t seed = 1; seed < 400; ++seed) {
    AppHarness h(seed);
    h.openActivity("scripts.play_15");
    ASSERT_TRUE(h.runUntilScene("scripts.play_15", 5s));
    // The tiles set out from the group's origin.
    std::vector<engine::Point> start;
    for (int i = 0; i < 300 && start.empty(); ++i) h.run(16ms), start = tiles(h);
    ASSERT_FALSE(start.empty());
    ASSERT_TRUE(h.runUntilUnlocked());
    h.run(1500ms);  // the tiles are home
    const auto home = tiles(h);
    const bool low = std::all_of(home.begin(), home.end(), [&](auto p) { return p.y - start[0].y > 30; });
    if (home.size() != 3 || !low) continue;
    Player player{h, {}};
    playRow(player, "scripts.play_15");
    EXPECT_TRUE(player.solved()) << "seed " << seed;
    return;
  }
  FAIL() << "no three-letter word with every tile low";
}

}  // namespace
