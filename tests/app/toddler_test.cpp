// A toddler over every page of the play-through table, with and without sounds. Whatever it does, no
// page is counted twice, none stays locked, and when it stops the page's player can still finish.
//
// The round here is short. MIREVO_TODDLER_HOURS=H plays H hours of virtual time, shared out over the
// rows; split it over processes with GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX. To look into a round
// it found, MIREVO_TODDLER_SEED=N plays that round alone and MIREVO_TODDLER_LOG=1 shows the console.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/playthrough.hpp"
#include "app/toddler.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

struct Case {
  std::string scene;
  std::size_t row;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (std::size_t i = 0; i < playRows().size(); ++i) out.push_back({playRows()[i].scene, i});
  return out;
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.scene;
}

const PlayRow* rowOf(const std::string& scene) {
  for (const auto& r : playRows())
    if (r.scene == scene) return &r;
  return nullptr;
}

// Virtual time for each row: a short round, or its share of the hours asked for.
engine::Duration budget() {
  const char* hours = std::getenv("MIREVO_TODDLER_HOURS");
  if (!hours) return 20s;
  const double h = std::atof(hours);
  return std::chrono::duration_cast<engine::Duration>(
      std::chrono::duration<double>(h * 3600.0 / static_cast<double>(playRows().size())));
}

// One visit: the toddler plays a while, stops, and the player of the page it left finishes it.
void round(const Case& c, std::uint64_t seed, engine::Duration time, bool silent, Toddler::Counts& sum) {
  SCOPED_TRACE(c.scene + " seed " + std::to_string(seed) + (silent ? " silent" : ""));
  AppHarness h(seed);
  if (std::getenv("MIREVO_TODDLER_LOG"))
    h.engine.log.setSink([](const std::string& l) { std::cerr << l << "\n"; });
  h.sounds.allMissing = silent;
  // One round in three has the network and a loaded advert, and the pacing counter one page short
  // of a check.
  const bool adverts = seed % 3 == 0;
  h.probe.up = h.adverts.loaded = adverts;
  h.openActivity(c.scene);
  ASSERT_TRUE(h.runUntilScene(c.scene, 5s));
  if (adverts) h.app->global.slwwin = 4;
  Toddler t(h, seed * 7919 + c.row, c.scene);
  const bool played = t.play(time);
  sum += t.counts();
  ASSERT_TRUE(played);
  t.lift();
  ASSERT_TRUE(t.settle(40s)) << "a page opens and frees input after the toddler stops (" << t.where() << ")";
  // A page the toddler left untouched is finished where it stands. A player works from a fresh
  // page, so after a half-played one the row's page is opened again, in the state the toddler left
  // the app in.
  if (!t.pageUntouched() || !rowOf(h.scene())) {
    h.engine.scenes.go("scripts.menu", {engine::Effect::CrossFade, 300ms});  // and from there, the row
    ASSERT_TRUE(t.settle(40s)) << "the page opens again and frees input (" << t.where() << ")";
  }
  const PlayRow* row = rowOf(h.scene());
  Player player{h, {}};
  player.listen();
  const int counted = h.app->global.slwwin;
  row->play(player);
  EXPECT_TRUE(player.solved()) << "the player finishes " << h.scene() << " (" << t.where() << ")";
  h.run(5s);  // a page may show itself solved before it ends, and counts when it ends
  EXPECT_TRUE(h.app->global.slwwin == counted + 1 || h.app->global.slwwin == -1)
      << "counted once: " << counted << " before, " << h.app->global.slwwin << " after (" << t.where() << ")";
}

class Toddling : public testing::TestWithParam<Case> {};

TEST_P(Toddling, NoPageIsStuckOrSolvedTwice) {
  const Case& c = GetParam();
  const engine::Duration total = budget();
  constexpr engine::Duration kRound = 20s;
  if (const char* only = std::getenv("MIREVO_TODDLER_SEED")) {
    const auto seed = std::strtoull(only, nullptr, 10);
    Toddler::Counts sum;
    round(c, seed, kRound, seed % 2 == 0, sum);
    return;
  }
  // A long run goes on past a failing round, to show more of what there is; three are enough.
  const auto* result = testing::UnitTest::GetInstance()->current_test_info()->result();
  int failing = 0, rounds = 0;
  Toddler::Counts sum;
  // Seeds alternate between sounds and none; the short round starts with sounds on even rows, silent
  // on odd ones.
  std::uint64_t seed = 1 + c.row % 2;
  for (engine::Duration spent{}; spent < total && failing < 3; spent += kRound, ++seed, ++rounds) {
    const int parts = result->total_part_count();
    round(c, seed, kRound, seed % 2 == 0, sum);
    failing += result->total_part_count() > parts;
  }
  if (std::getenv("MIREVO_TODDLER_HOURS"))
    std::cout << c.scene << ": " << rounds << " rounds, " << sum.acts << " acts, " << sum.pages << " pages, "
              << sum.wins << " solved, " << sum.skips << " skips, " << sum.homes << " homes, " << sum.adverts
              << " adverts\n";
}

INSTANTIATE_TEST_SUITE_P(Rows, Toddling, testing::ValuesIn(cases()), CaseName{});

}  // namespace
