// Taps all over the page from the moment it opens until input first unlocks, with and without
// sounds: the page still comes in whole and its player still solves it.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Case {
  std::string scene;
  bool silent;
};

// GoogleTest finds this overload by the type of the parameter and uses it to print a case in its
// messages.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene << (c.silent ? " silent" : "");
}

class EarlyTaps : public testing::TestWithParam<Case> {};

TEST_P(EarlyTaps, ThePageStaysSolvable) {
  const Case& c = GetParam();
  AppHarness h(7);
  // Set before the page opens, so that its opening sounds are covered too.
  h.sounds.allMissing = c.silent;
  h.openActivity(c.scene);
  ASSERT_TRUE(h.runUntilScene(c.scene, 5s));
  tapAllOverWhileLocked(h);
  // isTouch is true while input is locked, so it has to be false by now, however many taps fell
  // during the intro.
  ASSERT_FALSE(h.app->global.isTouch) << "the intro unlocks input";

  Player player{h, {}};
  player.listen();
  // Only the row of this scene is played; a scene without a row would go unplayed, leaving the
  // check below to notice.
  for (const auto& row : playRows())
    if (row.scene == c.scene) row.play(player);
  EXPECT_TRUE(player.solved());
}

std::vector<Case> cases() {
  std::vector<Case> out;
  // These eleven scenes and the ten below each run with and without sounds, 42 cases in all.
  for (const char* scene : {"scripts.play19", "scripts.play24", "scripts.play26", "scripts.play31",
                            "scripts.play32", "scripts.play33", "scripts.play37", "scripts.play39",
                            "scripts.play40", "scripts.play41", "scripts.play42"})
    for (bool silent : {false, true}) out.push_back({scene, silent});
  for (const char* scene :
       {"scripts.play_12", "scripts.play_13", "scripts.play_16", "scripts.play_18", "scripts.play_22",
        "scripts.play_26", "scripts.play_27", "scripts.play_29", "scripts.play_30", "scripts.play_32"})
    for (bool silent : {false, true}) out.push_back({scene, silent});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, EarlyTaps, testing::ValuesIn(cases()), CaseName{});

}  // namespace
