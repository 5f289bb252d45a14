// The main road, played as a child would: the loading screen, the menu, a series button, a page
// that speaks, a wrong and a right answer, praise, and the close into the next page.

#include <gtest/gtest.h>

#include "sources/imgs.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

std::optional<engine::Leaf> find(const std::vector<engine::Leaf>& leaves, const std::string& picture) {
  for (const auto& l : leaves)
    if (l.picture == picture && l.alpha > 0.99) return l;
  return std::nullopt;
}

bool heard(const std::vector<engine::Audio::Played>& played, const std::string& name, int channel = -1) {
  for (const auto& p : played)
    if (p.name == name && (channel < 0 || p.channel == channel)) return true;
  return false;
}

}  // namespace

TEST(MainRoad, FromTheLoadingScreenToASolvedHowManyPage) {
  AppHarness h(3);
  ASSERT_TRUE(h.runUntilScene("scripts.menuload"));
  ASSERT_TRUE(h.runUntilScene("scripts.menu"));
  h.run(1s);  // the buttons come in

  const auto& imgs = h.app->imgs();
  const auto easy = find(h.look(), imgs.btnpre_k[0]);
  ASSERT_TRUE(easy);
  h.tap(*easy);
  // The series opens a random page; the skip button leads on to the how-many page. The control
  // panel starts folded away: its tab opens it.
  h.run(3s);
  for (int skips = 0; skips < 60 && h.scene() != "scripts.play8"; ++skips) {
    if (!find(h.look(), imgs.btnskip[0])) {
      const auto leaves = h.look();
      const auto tab = std::find_if(leaves.begin(), leaves.end(), [&](const engine::Leaf& l) {
        return l.picture == imgs.show_hide_over[0];
      });
      ASSERT_NE(tab, leaves.end()) << h.scene();
      h.tap(*tab);
      h.run(1500ms);
    }
    const auto skip = find(h.look(), imgs.btnskip[0]);
    ASSERT_TRUE(skip) << h.scene();
    h.tap(*skip);
    h.run(700ms);
  }
  ASSERT_TRUE(h.runUntilScene("scripts.play8", 5s));
  h.engine.audio.takePlayed();
  ASSERT_TRUE(h.runUntilUnlocked());
  EXPECT_TRUE(heard(h.engine.audio.takePlayed(), "title8", 1));

  int animals = 0;
  for (const auto& l : h.look())
    for (const auto& a : imgs.animal)
      if (l.picture == a) ++animals;
  ASSERT_GE(animals, 1);
  ASSERT_LE(animals, 10);

  std::vector<SeenNumber> answers;
  for (const auto& n : readNumbers(h.look()))
    if (n.box.center().y > 350 && n.alpha > 0.99) answers.push_back(n);
  ASSERT_EQ(answers.size(), 3u);

  const SeenNumber* wrong = nullptr;
  const SeenNumber* right = nullptr;
  for (const auto& a : answers) (a.value == animals ? right : wrong) = &a;
  ASSERT_NE(right, nullptr);
  ASSERT_NE(wrong, nullptr);

  h.tap(wrong->box.center());
  h.run(100ms);
  EXPECT_TRUE(h.app->global.isTouch);  // judging
  ASSERT_TRUE(h.runUntilUnlocked(10s));
  auto played = h.engine.audio.takePlayed();
  EXPECT_TRUE(heard(played, "_sai", 9));
  EXPECT_TRUE(heard(played, "_try", 9));
  EXPECT_FALSE(h.app->global.win);

  h.tap(right->box.center());
  // The next page, once it opens behind the closed frame, starts unsolved again.
  for (int i = 0; i < 400 && !h.app->global.win; ++i) h.run(50ms);
  EXPECT_TRUE(h.app->global.win);
  h.run(1s);
  played = h.engine.audio.takePlayed();
  EXPECT_TRUE(heard(played, "_tapdung"));
  EXPECT_TRUE(heard(played, "_bgwin1"));
  EXPECT_TRUE(heard(played, std::to_string(animals)));  // the count reached the last animal
  EXPECT_EQ(h.app->global.slwwin, 1);
}

TEST(ControlPanel, TheSpeakerRepeatsOnlyWhileInputIsFreeAndTwoSkipsOpenOnePage) {
  AppHarness h(4);
  const auto& imgs = h.app->imgs();
  h.openActivity("scripts.play_3");
  ASSERT_TRUE(h.runUntilScene("scripts.play_3"));
  h.run(300ms);
  for (const auto& l : h.look())
    if (l.picture == imgs.show_hide_over[0] && l.alpha > 0.3) {
      h.tap(l);  // the panel starts folded away
      break;
    }
  h.run(400ms);
  auto speaker = [&] {
    for (const auto& l : h.look())
      if (l.picture == imgs.btndoc[0] && l.alpha > 0.9) return std::optional<engine::Leaf>(l);
    return std::optional<engine::Leaf>();
  };
  ASSERT_TRUE(speaker());
  ASSERT_TRUE(h.app->global.isTouch) << "still in the intro";
  h.engine.audio.takePlayed();
  h.tap(*speaker());
  EXPECT_FALSE(heard(h.engine.audio.takePlayed(), "title4", 1)) << "the speaker waits for input to be free";
  ASSERT_TRUE(h.runUntilUnlocked());
  h.engine.audio.takePlayed();
  h.tap(*speaker());
  EXPECT_TRUE(heard(h.engine.audio.takePlayed(), "title4", 1));

  // Two skips within 500 ms open one next page.
  std::optional<engine::Leaf> skip;
  for (const auto& l : h.look())
    if (l.picture == imgs.btnskip[0] && l.alpha > 0.9) skip = l;
  ASSERT_TRUE(skip);
  h.tap(*skip);
  const std::string next = h.scene();
  EXPECT_NE(next, "scripts.play_3");
  h.tap(skip->box.center());
  h.run(100ms);
  EXPECT_EQ(h.scene(), next);
}
