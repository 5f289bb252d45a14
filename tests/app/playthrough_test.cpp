// Every activity, solved by its player, over several seeds and screen shapes, and with every sound
// missing. No file may be asked for in vain, and a page is solved exactly once.

#include <gtest/gtest.h>

#include "app/playthrough.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Case {
  std::string scene;
  std::uint64_t seed;
  double scaleX, scaleY;  // the content scale factors of the screen
  bool silent;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene << " seed " << c.seed;
  if (c.scaleX != c.scaleY) *os << (c.scaleX < c.scaleY ? " wide" : " square");
  if (c.silent) *os << " silent";
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const auto& row : playRows()) {
    for (std::uint64_t seed : {1u, 2u, 3u}) out.push_back({row.scene, seed, 1, 1, false});
    out.push_back({row.scene, 4, 0.625, 1, false});  // a wider screen: 1280 x 480 points
    out.push_back({row.scene, 5, 1, 0.8, false});    // a squarer one: 800 x 600
    out.push_back({row.scene, 6, 1, 1, true});
  }
  return out;
}

class PlayThrough : public testing::TestWithParam<Case> {};

TEST_P(PlayThrough, ThePlayerSolvesThePage) {
  const Case& c = GetParam();
  AppHarness h(c.seed);
  h.sounds.allMissing = c.silent;
  h.app->setContentScale(c.scaleX, c.scaleY);
  ASSERT_TRUE(h.openUntilUnlocked(c.scene));

  const PlayRow* row = nullptr;
  for (const auto& r : playRows())
    if (r.scene == c.scene) row = &r;
  Player player{h, {}};
  player.listen();
  row->play(player);
  ASSERT_TRUE(h.app->global.win) << "the page is solved";
  const int counted = h.app->global.slwwin;
  h.run(1s);
  EXPECT_EQ(h.app->global.slwwin, counted) << "solved once";
  EXPECT_EQ(counted, 1);
  if (!c.silent) {
    EXPECT_TRUE(h.engine.audio.takeMissing().empty());
    EXPECT_TRUE(h.engine.display.takeMissing().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Activities, PlayThrough, testing::ValuesIn(cases()), CaseName{});

}  // namespace
