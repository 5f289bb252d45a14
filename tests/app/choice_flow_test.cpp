// The three-choice flow on every choice page, seen from outside: three answers on the panel's slots,
// the first tapped as early as it can be; each tap stops the page's channels and says the answer on
// its channel; a wrong one is judged when its voice ends (the mascot is sorry on channel 9), stays
// whole in its place and is sorry again when tapped again; the right one is praised, with a star
// burst where the page has one. Over several visits the right answer stands in more than one place.

#include <gtest/gtest.h>

#include <set>

#include "scripts/activities.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "support/app_harness.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

constexpr int kSilent = -1;  // the answer says nothing and is judged at once

struct Row {
  const char* scene;
  std::array<double, 3> slots;
  double y;
  std::set<int> stops;  // channels stopped by the tap
  int sayOn;            // the channel of the answer's voice; 0 any free one
  bool burst = true;    // a star burst goes off in the right answer's closing
  bool tapdung = true;  // the right answer plays the right-tap sound
};

std::vector<Row> rows() {
  const std::array<double, 3> left{270, 470, 670}, wide{270, 490, 710}, shapes{260, 460, 660};
  std::vector<Row> out = {
      {"scripts.play3", left, 400, {2, 3, 4}, 2},
      {"scripts.play4", left, 400, {2, 3, 4}, 2},
      {"scripts.play5", {270, 490, 690}, 404, {2}, 2, false},
      {"scripts.play8", {270, 470, 690}, 407, {2}, 2},
      {"scripts.play9", wide, 407, {2}, 2},
      {"scripts.play14", wide, 400, {2, 3, 4}, 2},
      {"scripts.play15", wide, 400, {2, 3, 4}, 2},
      {"scripts.play19", shapes, 402, {3}, 3},
      {"scripts.play20", shapes, 402, {3}, 3},
      {"scripts.play25", {280, 480, 680}, 405, {}, 0},
      {"scripts.play26", {240, 460, 680}, 400, {3}, 3, false},
      {"scripts.play33", left, 375, {}, kSilent, false, false},
      {"scripts.play40", left, 400, {2, 3, 4}, 2},
      {"scripts.play41", left, 400, {2, 3, 4}, 2},
      {"scripts.play42", shapes, 402, {3}, 3},
      {"scripts.play_1", left, 402, {2}, 2, false},
      {"scripts.play_2", left, 400, {2, 3, 4}, 2},
      {"scripts.play_24", left, 404, {2}, 2, false},
  };
  for (const char* s : {"scripts.play_3", "scripts.play_4", "scripts.play_5", "scripts.play_6",
                        "scripts.play_7", "scripts.play_8", "scripts.play_9", "scripts.play_10"})
    out.push_back({s, left, 402, {2, 3, 4}, 2});
  return out;
}

void PrintTo(const Row& r, std::ostream* os) {
  *os << r.scene;
}

// The group above the answer panel in the top layer, which holds the answers.
const engine::Group* answerGroup(const AppHarness& h) {
  const auto* scene = h.engine.scenes.find(h.scene());
  if (!scene) return nullptr;
  const auto* top = dynamic_cast<const engine::Group*>(scene->view().child(2).get());
  if (!top) return nullptr;
  for (std::size_t i = 0; i + 1 < top->numChildren(); ++i)
    if (dynamic_cast<const mirevo::AnswerPanel*>(top->child(i).get()))
      return dynamic_cast<const engine::Group*>(top->child(i + 1).get());
  return nullptr;
}

struct Seen {
  engine::ObjectRef obj;
  engine::Box box;
};

// The answers that can be touched now: objects of the answer group on the answers' row that a
// visible picture of theirs offers to the finger, from left to right.
std::vector<Seen> answersOnShow(const AppHarness& h, double y) {
  std::vector<Seen> out;
  const auto* group = answerGroup(h);
  if (!group) return out;
  const auto leaves = h.look();
  for (const auto& child : group->children()) {
    if (std::abs(child->y - y) > 40) continue;
    engine::Box box;
    for (const auto& l : leaves)
      if (l.touch == child.get() && l.box.width() > 0) box.join(l.box);
    if (!box.empty) out.push_back({child, box});
  }
  std::sort(out.begin(), out.end(), [](const Seen& a, const Seen& b) { return a.obj->x < b.obj->x; });
  return out;
}

bool heardOn(const std::vector<engine::Audio::Played>& played, const std::string& name, int channel) {
  return std::any_of(played.begin(), played.end(),
                     [&](const auto& p) { return p.name == name && (channel < 0 || p.channel == channel); });
}

class ChoiceFlow : public testing::TestWithParam<Row> {};

TEST_P(ChoiceFlow, TapsAreSaidJudgedAndTheRightOneMovesAround) {
  const Row& r = GetParam();
  bool built = false;
  for (const auto& a : mirevo::activityTable()) built |= a.scene == r.scene;
  if (!built) GTEST_SKIP() << "not built";

  std::set<std::size_t> rightAt;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AppHarness h(seed);
    ASSERT_TRUE(h.openUntilUnlocked(r.scene));
    auto& audio = h.engine.audio;
    const auto dummy = h.app->aud.ect.play;
    const auto star = h.app->imgs().eff[1];

    std::vector<Seen> shown;
    for (int i = 0; i < 300 && shown.size() < 3; ++i) {
      shown = answersOnShow(h, r.y);
      if (shown.size() < 3) h.run(16ms);
    }
    ASSERT_EQ(shown.size(), 3u) << "three answers";
    const std::array<engine::ObjectRef, 3> answers{shown[0].obj, shown[1].obj, shown[2].obj};

    for (std::size_t i = 0; i < 3 && !h.app->global.win; ++i) {
      SCOPED_TRACE("answer " + std::to_string(i));
      // Something on each channel the tap may stop.
      for (int c : {2, 3, 4}) audio.play(dummy, {.channel = c, .loops = -1});
      audio.takePlayed();
      // As early as it takes: the first answer is tapped from the moment it shows.
      const auto tappedAt = h.engine.clock.now();
      bool took = false;
      for (int t = 0; t < 40 && !took; ++t) {
        const auto now = answersOnShow(h, r.y);
        for (const auto& s : now)
          if (s.obj == answers[i]) h.tap(s.box.center());
        took = h.app->global.isTouch || h.app->global.win;
        if (!took) h.run(16ms);
      }
      ASSERT_TRUE(took) << "the tap takes";
      for (int c : {2, 3, 4})
        if (c != r.sayOn) {
          EXPECT_EQ(audio.busy(c), !r.stops.count(c)) << "channel " << c;
        }
      const auto said = audio.takePlayed();
      if (r.sayOn != kSilent) {
        const bool onItsChannel = std::any_of(said.begin(), said.end(), [&](const auto& p) {
          return r.sayOn ? p.channel == r.sayOn : p.channel >= engine::Audio::kFirstFreeChannel;
        });
        EXPECT_TRUE(onItsChannel) << "said on channel " << r.sayOn << " (0: a free one)";
      }

      std::vector<engine::Audio::Played> heard = said;
      bool burst = false;
      for (int t = 0; t < 400 && h.app->global.isTouch && !h.app->global.win; ++t) {
        h.run(50ms);
        for (auto& p : audio.takePlayed()) heard.push_back(p);
        for (const auto& l : h.look()) burst |= l.picture == star;
      }
      if (h.app->global.win) {
        rightAt.insert(i);
        for (int t = 0; t < 20; ++t) {
          h.run(50ms);
          for (auto& p : audio.takePlayed()) heard.push_back(p);
        }
        EXPECT_EQ(heardOn(heard, "_tapdung", -1), r.tapdung) << "the right-tap sound";
        EXPECT_EQ(burst, r.burst) << "the star burst";
        EXPECT_FALSE(heardOn(heard, "_sai", 9));
        break;
      }
      ASSERT_FALSE(h.app->global.isTouch) << "a wrong answer unlocks again";
      const auto sorry =
          std::find_if(heard.begin(), heard.end(), [](const auto& p) { return p.channel == 9; });
      ASSERT_NE(sorry, heard.end()) << "the mascot is sorry on channel 9";
      if (r.sayOn != kSilent) {
        EXPECT_GE(sorry->time - tappedAt, 1000ms) << "judged when the voice ends";
      }
      // The wrong answer stays, whole and in its place, and the three stand on the slots.
      const auto& a = *answers[i];
      EXPECT_DOUBLE_EQ(a.alpha, 1);
      if (a.dxScale) {
        EXPECT_DOUBLE_EQ(a.xScale, *a.dxScale);
      }
      h.run(1s);
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(answers[k]->x, r.slots[k]);
        EXPECT_DOUBLE_EQ(answers[k]->y, r.y);
      }
      // The same wrong answer again: sorry again, with no limit of tries.
      for (const auto& s : answersOnShow(h, r.y))
        if (s.obj == answers[i]) h.tap(s.box.center());
      ASSERT_TRUE(h.app->global.isTouch) << "the wrong answer takes a second tap";
      std::vector<engine::Audio::Played> again = audio.takePlayed();
      for (int t = 0; t < 400 && h.app->global.isTouch; ++t) {
        h.run(50ms);
        for (auto& p : audio.takePlayed()) again.push_back(p);
      }
      ASSERT_FALSE(h.app->global.win);
      EXPECT_TRUE(std::any_of(again.begin(), again.end(), [](const auto& p) { return p.channel == 9; }))
          << "sorry again";
    }
    ASSERT_TRUE(h.app->global.win) << "one of the three is right";
  }
  EXPECT_GE(rightAt.size(), 2u) << "the right answer's place varies";
}

INSTANTIATE_TEST_SUITE_P(Pages, ChoiceFlow, testing::ValuesIn(rows()), CaseName{});

}  // namespace
