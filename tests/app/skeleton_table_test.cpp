// Every page's skeleton values, as the page really sets them: curlevel, the title (key, picture, y,
// and whether the control panel stands above it), the background set, the answer panel, the hint
// object, the open delay, the page colours, the activity music on channel 6, and channel 1 stopped
// by the builder. Seen from outside the page, on the stage and in the sound log. Then the speaker
// button, and the bags that outlive every page.

#include <gtest/gtest.h>

#include "scripts/activities.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "support/app_harness.hpp"
#include "support/cases.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

enum Panel { None, Shown, Hidden };  // no answer panel; one that comes in; one built and never shown

struct Row {
  const char* scene;
  int level;
  bool levelAsText;
  std::vector<std::string> keys;  // one title key, or the two a page chooses between
  double titleY;
  int background;
  Panel panel;
  int delayMs;
  bool fixed;            // fixed tints, the music left alone, the title above the control panel
  bool music;            // starts or stops the activity music
  bool panelAboveTitle;  //
  bool hint;
  bool stopsInstruction;  // the builder stops channel 1
};

// The first template's usual row: colour scheme, music, panel above the title, hint, channel 1 stopped.
Row easy(const char* scene, int level, std::vector<std::string> keys, int background, Panel panel,
         int delayMs, double titleY = 25) {
  return {scene, level, false, std::move(keys), titleY, background, panel, delayMs, false, true,
          true,  true,  true};
}
// The second template.
Row fixed(const char* scene, int level, bool asText, std::vector<std::string> keys, int background,
          Panel panel, bool stopsInstruction = true) {
  return {scene, level, asText, std::move(keys), 25,   background,      panel,
          500,   true,  false,  false,           true, stopsInstruction};
}
// A hard page: 500 ms, the title above the control panel.
Row hard(const char* scene, int level, bool asText, std::vector<std::string> keys, double titleY = 25,
         bool hint = true, int background = 1, Panel panel = None) {
  return {scene, level, asText, std::move(keys), titleY, background, panel,
          500,   false, true,   false,           hint,   true};
}
Row choiceHard(const char* scene, int level, const char* key) {
  return hard(scene, level, false, {key}, 25, false, 2, Shown);
}
Row quickHard(const char* scene, int level, const char* key, double titleY) {  // 100 ms, panel above
  Row r = hard(scene, level, false, {key}, titleY);
  r.delayMs = 100;
  r.panelAboveTitle = true;
  return r;
}

std::vector<Row> table() {
  Row pageTurn = hard("scripts.play_29", 29, false, {"_29"}, 28, false);
  pageTurn.music = false;
  return {
      easy("scripts.play1", 1, {"1"}, 1, None, 100),
      easy("scripts.play2", 2, {"1"}, 1, None, 0),
      easy("scripts.play3", 3, {"3"}, 2, Shown, 100),
      easy("scripts.play4", 4, {"4"}, 2, Shown, 100),
      easy("scripts.play5", 5, {"5"}, 2, Shown, 100),
      easy("scripts.play6", 6, {"6-1", "6-2"}, 1, None, 100),
      easy("scripts.play7", 7, {"7-1", "7-2"}, 1, None, 100),
      easy("scripts.play8", 8, {"8"}, 2, Shown, 100),
      easy("scripts.play9", 9, {"9"}, 2, Shown, 100),
      easy("scripts.play10", 10, {"10"}, 1, None, 100),
      easy("scripts.play11", 11, {"11"}, 1, None, 100),
      easy("scripts.play12", 12, {"12"}, 1, None, 100),
      easy("scripts.play13", 13, {"12"}, 1, None, 100),
      easy("scripts.play14", 14, {"3"}, 2, Shown, 100),
      easy("scripts.play15", 15, {"4"}, 2, Shown, 100),
      easy("scripts.play16", 16, {"16"}, 1, None, 100),
      easy("scripts.play17", 17, {"17"}, 1, None, 100, 28),
      easy("scripts.play18", 18, {"18"}, 1, None, 100),
      easy("scripts.play19", 19, {"19"}, 2, Shown, 100),
      easy("scripts.play20", 20, {"20"}, 2, Shown, 100),
      easy("scripts.play21", 21, {"21-1", "21-2"}, 2, Hidden, 100),
      easy("scripts.play22", 22, {"22"}, 1, None, 100),
      easy("scripts.play23", 23, {"23"}, 2, Hidden, 100),
      easy("scripts.play24", 24, {"24"}, 1, None, 500),
      easy("scripts.play25", 25, {"5"}, 2, Shown, 100),
      easy("scripts.play26", 26, {"26"}, 2, Shown, 100),
      easy("scripts.play27", 27, {"27-1", "27-2"}, 1, None, 100),
      easy("scripts.play28", 28, {"28"}, 1, None, 100),
      easy("scripts.play29", 29, {"29"}, 1, None, 100),
      easy("scripts.play30", 30, {"30"}, 1, None, 100),
      easy("scripts.play31", 31, {"31"}, 1, None, 500),
      easy("scripts.play32", 32, {"32"}, 1, None, 500),
      easy("scripts.play33", 33, {"33"}, 2, Shown, 500),
      fixed("scripts.play34", 34, false, {"22"}, 1, None),
      fixed("scripts.play35", 35, false, {"23"}, 1, None),
      easy("scripts.play36", 36, {"27-1", "27-2"}, 1, None, 100),
      fixed("scripts.play37", 37, false, {"24"}, 1, None, false),
      fixed("scripts.play38", 38, false, {"38"}, 1, None),
      fixed("scripts.play39", 39, false, {"7-1", "7-2"}, 1, None),
      fixed("scripts.play40", 40, true, {"40"}, 2, Shown, false),
      fixed("scripts.play41", 41, true, {"41"}, 2, Shown, false),
      fixed("scripts.play42", 42, true, {"42"}, 2, Shown, false),
      choiceHard("scripts.play_1", 1, "5"),
      choiceHard("scripts.play_2", 2, "3"),
      choiceHard("scripts.play_3", 3, "4"),
      choiceHard("scripts.play_4", 4, "3"),
      choiceHard("scripts.play_5", 5, "3"),
      choiceHard("scripts.play_6", 6, "4"),
      choiceHard("scripts.play_7", 7, "5"),
      choiceHard("scripts.play_8", 8, "5"),
      choiceHard("scripts.play_9", 9, "3"),
      choiceHard("scripts.play_10", 10, "4"),
      hard("scripts.play_11", 11, false, {"_11"}),
      hard("scripts.play_12", 12, false, {"_12"}, 28, false),
      hard("scripts.play_13", 13, false, {"27-1", "27-2"}),
      hard("scripts.play_14", 14, false, {"_14"}),
      quickHard("scripts.play_15", 15, "17", 30),
      hard("scripts.play_16", 16, false, {"_16"}),
      quickHard("scripts.play_17", 17, "12", 25),
      hard("scripts.play_18", 18, false, {"_18"}),
      hard("scripts.play_19", 19, false, {"_19"}),
      hard("scripts.play_20", 20, false, {"_20"}, 29),
      hard("scripts.play_21", 21, false, {"_21"}),
      hard("scripts.play_22", 22, false, {"_22"}, 25, false),
      hard("scripts.play_23", 23, true, {"_23"}, 29),
      hard("scripts.play_24", 24, true, {"19"}, 25, true, 2, Shown),
      quickHard("scripts.play_25", 25, "_25", 30),
      hard("scripts.play_26", 26, true, {"_26"}, 30),
      hard("scripts.play_27", 27, true, {"_27"}),
      hard("scripts.play_28", 28, true, {"_28"}),
      pageTurn,
      hard("scripts.play_30", 30, true, {"_30"}),
      hard("scripts.play_31", 31, true, {"_31-1", "_31-2"}),
      hard("scripts.play_32", 32, true, {"_32"}),
  };
}

struct Case {
  Row row;
  bool music;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.row.scene << (c.music ? " music" : " quiet");
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const auto& r : table())
    for (bool music : {true, false}) out.push_back({r, music});
  return out;
}

void collectImages(const engine::Group& g, std::vector<const engine::Image*>& out) {
  for (const auto& c : g.children()) {
    if (auto* i = dynamic_cast<const engine::Image*>(c.get())) out.push_back(i);
    if (auto* sub = dynamic_cast<const engine::Group*>(c.get())) collectImages(*sub, out);
  }
}

// The instruction picture of the title: the title itself, or the first picture of a title group.
const engine::Image* titleImage(const engine::ObjectRef& title) {
  if (auto* i = dynamic_cast<const engine::Image*>(title.get())) return i;
  if (auto* g = dynamic_cast<const engine::Group*>(title.get())) return findIn<engine::Image>(*g);
  return nullptr;
}

engine::Color rgb(const mirevo::Rgb& c) {
  return engine::Color::rgb255(c.r, c.g, c.b);
}

class SkeletonTable : public testing::TestWithParam<Case> {};

TEST(SkeletonTable, ListsEveryPage) {
  std::set<std::string> listed;
  for (const auto& r : table()) listed.insert(r.scene);
  for (const auto& row : mirevo::activityTable()) EXPECT_TRUE(listed.count(row.scene)) << row.scene;
}

TEST_P(SkeletonTable, ThePageSetsItsRow) {
  const Case& c = GetParam();
  const Row& r = c.row;
  bool built = false;
  for (const auto& a : mirevo::activityTable()) built |= a.scene == r.scene;
  if (!built) GTEST_SKIP() << "not built";

  AppHarness h(7);
  auto& g = h.app->global;
  const auto& imgs = h.app->imgs();
  ASSERT_TRUE(h.runUntilScene("scripts.menu"));
  g.music = c.music;
  auto& audio = h.engine.audio;
  const auto loop = h.app->aud.ect.play;
  // What the page finds on the two channels it may stop: the menu's voice on 1, the music on 6 when
  // it is off (as a page that leaves the music alone may have left it).
  audio.play(loop, {.channel = 1, .loops = -1});
  if (c.music)
    audio.stop(6);
  else
    audio.play(loop, {.channel = 6, .loops = -1});
  audio.takePlayed();
  const auto opened = h.engine.clock.now();
  h.app->func().openAtOnce(r.scene);
  ASSERT_EQ(h.scene(), r.scene);

  EXPECT_EQ(g.curlevel, (mirevo::Level{r.level, r.levelAsText}));
  EXPECT_EQ(audio.busy(1), !r.stopsInstruction) << "channel 1 before the instruction";
  const bool musicPlays = c.music ? r.music : !r.music;
  EXPECT_EQ(audio.busy(6), musicPlays) << "the activity music";

  const auto* scene = h.engine.scenes.find(r.scene);
  ASSERT_NE(scene, nullptr);
  const auto& view = scene->view();
  EXPECT_EQ(findIn<mirevo::AnswerPanel>(view) != nullptr, r.panel != None) << "the answer panel";
  EXPECT_EQ(findIn<mirevo::Hint>(view) != nullptr, r.hint) << "the hint object";

  // The frame artwork of the background set, centred on the stage.
  std::vector<const engine::Image*> images;
  collectImages(view, images);
  const auto set = static_cast<std::size_t>(r.background - 1);
  for (const auto& path : {imgs.bgplay[set], imgs.fbgplay[set][0], imgs.sbgplay[set]}) {
    const bool there = std::any_of(images.begin(), images.end(), [&](const engine::Image* i) {
      return i->path == path && i->x == 400 && i->y == 240;
    });
    EXPECT_TRUE(there) << path;
  }

  // Page colours: the fixed tints, or the colour scheme of the page.
  const auto* bottom = dynamic_cast<const engine::Group*>(view.child(0).get());
  ASSERT_NE(bottom, nullptr);
  const auto* bgduoi = findIn<engine::Rect>(*bottom);
  ASSERT_NE(bgduoi, nullptr);
  const auto& scheme = imgs.colorplay[static_cast<std::size_t>(*g.newcolor - 1)];
  EXPECT_EQ(bgduoi->fill, r.fixed ? engine::Color::rgb255(255, 228, 191) : rgb(scheme.bgduoi));
  if (const auto* panel = findIn<mirevo::AnswerPanel>(view); panel && panel->nen.size() > 1) {
    EXPECT_EQ(panel->nen[1]->tint, r.fixed ? engine::Color::rgb255(254, 35, 232) : rgb(scheme.nenplay2));
  }

  // The title: picture and y; then the instruction on channel 1 once the delay and the curtains'
  // 700 ms have passed.
  ASSERT_TRUE(g.title);
  const auto* picture = titleImage(g.title);
  ASSERT_NE(picture, nullptr);
  std::string key;
  for (const auto& k : r.keys)
    if (imgs.title.count(k) && imgs.title.at(k) == picture->path) key = k;
  EXPECT_FALSE(key.empty()) << "title picture " << picture->path;
  EXPECT_DOUBLE_EQ(picture->y, r.titleY);
  EXPECT_DOUBLE_EQ(picture->x, 400);

  std::optional<engine::Audio::Played> voice;
  for (int i = 0; i < 200 && !voice; ++i) {
    h.run(10ms);
    for (const auto& p : audio.takePlayed())
      if (p.channel == 1 && p.name.rfind("title", 0) == 0) voice = p;
  }
  ASSERT_TRUE(voice) << "the instruction";
  EXPECT_EQ(voice->name, "title" + key);
  const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(voice->time - opened).count();
  EXPECT_NEAR(static_cast<double>(delay), r.delayMs + 700.0, 20.0) << "the open delay";

  // Once the title has faded in: is the control panel drawn above it or below?
  h.run(300ms);
  const auto leaves = h.look();
  std::ptrdiff_t titleAt = -1, panelAt = -1;
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    if (leaves[i].object == picture) titleAt = static_cast<std::ptrdiff_t>(i);
    if (leaves[i].picture == imgs.show_hide_over[0] || leaves[i].picture == imgs.show_hide[0])
      panelAt = static_cast<std::ptrdiff_t>(i);
  }
  ASSERT_GE(titleAt, 0);
  ASSERT_GE(panelAt, 0);
  EXPECT_EQ(panelAt > titleAt, r.panelAboveTitle) << "the control panel above the title";

  if (r.panel == Hidden) {
    ASSERT_TRUE(h.runUntilUnlocked());
    EXPECT_EQ(findIn<mirevo::AnswerPanel>(view)->alpha, 0) << "never shown";
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, SkeletonTable, testing::ValuesIn(cases()), CaseName{});

}  // namespace

// The speaker button replays the instruction on channel 1 and fades the title in again; on the
// polygon-drawing page, whose level is the text "30", it also says the side count on channel 2.
// The easy page 30 stores the number 30 and is not taken for it.
TEST(SpeakerButton, ReplaysTheInstructionAndOnTheDrawingPageTheSideCount) {
  for (const auto& [scene, key, count] :
       {std::tuple{"scripts.play30", "30", false}, std::tuple{"scripts.play_30", "_30", true}}) {
    SCOPED_TRACE(scene);
    AppHarness h(3);
    const auto& imgs = h.app->imgs();
    ASSERT_TRUE(h.openUntilUnlocked(scene));
    auto shown = [&](const std::string& picture) {  // the folded panel is drawn at half alpha
      for (const auto& l : h.look())
        if (l.picture == picture && l.alpha > 0.4) return std::optional<engine::Leaf>(l);
      return std::optional<engine::Leaf>();
    };
    if (auto tab = shown(imgs.show_hide_over[0])) {
      h.tap(*tab);
      h.run(400ms);
    }
    const auto speaker = shown(imgs.btndoc[0]);
    ASSERT_TRUE(speaker);
    ASSERT_FALSE(h.app->global.isTouch);
    h.engine.audio.takePlayed();
    h.tap(*speaker);
    EXPECT_LT(h.app->global.title->alpha, 1) << "the title fades in again";
    h.run(1500ms);
    EXPECT_DOUBLE_EQ(h.app->global.title->alpha, 1);
    const auto played = h.engine.audio.takePlayed();
    auto heard = [&](const std::string& name, int channel) {
      return std::any_of(played.begin(), played.end(),
                         [&](const auto& p) { return p.name == name && p.channel == channel; });
    };
    EXPECT_TRUE(heard(std::string("title") + key, 1));
    const int sides = h.app->global.titleNumber;
    EXPECT_EQ(heard(std::to_string(sides), 2), count) << sides << " sides";
  }
}

// A bag lives for the whole run: the home menu and a change of series leave it as it was.
TEST(Bags, OutliveTheMenuAndAChangeOfSeries) {
  AppHarness h(4);
  auto& bags = h.app->global.bags;
  h.openActivity("scripts.play8");
  ASSERT_TRUE(h.runUntilScene("scripts.play8", 5s));
  ASSERT_EQ(bags.at("lv8").size(), 9u);
  const auto left = bags.at("lv8");
  h.engine.scenes.go("scripts.menu");
  ASSERT_TRUE(h.runUntilScene("scripts.menu", 5s));
  h.app->func().openAtOnce("scripts.play_4");
  ASSERT_TRUE(h.runUntilScene("scripts.play_4", 5s));
  h.engine.scenes.go("scripts.menu");
  ASSERT_TRUE(h.runUntilScene("scripts.menu", 5s));
  EXPECT_EQ(bags.at("lv8"), left);
  h.app->func().openAtOnce("scripts.play8");
  ASSERT_TRUE(h.runUntilScene("scripts.play8", 5s));
  EXPECT_EQ(bags.at("lv8").size(), 8u) << "the next visit draws from what was left";
}
