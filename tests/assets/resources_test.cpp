// The baked resource folder: every picture the catalogue and the pages name loads, and every sound
// the app asks for is there in both formats.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "draw/pictures.hpp"
#include "engine/inspect.hpp"
#include "launch.hpp"
#include "platform/audio.hpp"
#include "scripts/activities.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"

namespace {

const std::filesystem::path kResources = MIREVO_RESOURCES;

std::set<std::string> soundNames() {
  std::set<std::string> names;
  std::ifstream script(std::filesystem::path(MIREVO_ASSETS) / "voice/script.tsv");
  std::string line;
  std::getline(script, line);  // the heading
  while (std::getline(script, line))
    if (auto tab = line.find('\t'); tab != std::string::npos) names.insert(line.substr(0, tab));
  for (const char* composed : {"_menu", "_play", "_win", "_bgwin1", "_pop", "_sai", "_tapdung"})
    names.insert(composed);
  return names;
}

}  // namespace

TEST(Resources, EveryPictureThatIsNamedLoads) {
  draw::Pictures pictures(kResources);
  const auto imgs = mirevo::getImgs();
  auto paths = mirevo::cataloguePictures(imgs);
  for (const auto& p : mirevo::directPictures()) paths.push_back(p);
  ASSERT_GT(paths.size(), 500u);
  for (const auto& path : paths) EXPECT_TRUE(pictures.picture(path).ok) << path;
}

TEST(Resources, EverySoundIsThereInBothFormats) {
  platform::Audio audio(kResources, false);
  const auto names = soundNames();
  ASSERT_GT(names.size(), 300u);
  for (const auto& name : names) {
    EXPECT_TRUE(audio.load("audio/common/" + name + ".mp3").ok) << name;
    EXPECT_TRUE(std::filesystem::exists(kResources / "audio/winphone" / (name + ".ogg"))) << name;
  }
  EXPECT_TRUE(std::filesystem::exists(kResources / "THIRD_PARTY.md"));
  EXPECT_TRUE(std::filesystem::exists(kResources / "settings.json"));
}

// Every page opened on the real resources for a while asks for no file in vain, and shows no target
// too small for a child's finger.
TEST(Resources, NoPageAsksForAFileInVainOrShowsATargetTooSmall) {
  const auto documents =
      std::filesystem::temp_directory_path() / ("mirevo-resources-" + std::to_string(::getpid()));
  std::vector<std::string> scenes = {"scripts.menuload", "scripts.menu", "scripts.app_settings"};
  for (const auto& row : mirevo::activityTable()) scenes.push_back(row.scene);
  for (const auto& scene : scenes) {
    mirevo::LaunchOptions options;
    options.resources = kResources;
    options.documents = documents;
    options.seed = 3;
    options.sound = false;
    std::string error;
    auto launch = mirevo::Launch::make(options, &error);
    ASSERT_TRUE(launch) << error;
    auto& engine = *launch->engine;
    engine.log.setSink([](const std::string&) {});
    launch->app->func().openAtOnce(scene);
    for (int i = 0; i < 480; ++i) engine.advance(std::chrono::microseconds(16667));
    // Every target that a child can touch on the page is at least 36 units across.
    std::map<const engine::DisplayObject*, engine::Box> targets;
    for (const auto& leaf : engine::visibleLeaves(*engine.root()))
      if (leaf.touch && leaf.alpha > 0.5 && leaf.box.left > 0 && leaf.box.top > 40)
        targets[leaf.touch].join(leaf.box);
    for (const auto& [target, box] : targets) {
      if (target->tween && target->tween->pending()) continue;  // still coming in or going away
      EXPECT_GE(std::min(box.width(), box.height()), 36)
          << scene << ": a target of " << box.width() << " x " << box.height();
    }
    auto missing = engine.audio.takeMissing();
    for (auto& m : engine.display.takeMissing()) missing.push_back(m);
    EXPECT_TRUE(missing.empty()) << scene << " asked for " << missing.front();
  }
  std::filesystem::remove_all(documents);
}

// Started at an activity, as `--scene` starts the program, the page is the first of its series: skip
// leads on to another page of that series, as it does from the home menu.
TEST(Launch, AnActivityNamedAtTheStartRunsOnIntoItsSeries) {
  mirevo::LaunchOptions options;
  options.resources = kResources;
  options.documents =
      std::filesystem::temp_directory_path() / ("mirevo-launch-" + std::to_string(::getpid()));
  options.seed = 5;
  options.sound = false;
  std::string error;
  auto launch = mirevo::Launch::make(options, &error);
  ASSERT_TRUE(launch) << error;
  auto& engine = *launch->engine;
  std::vector<std::string> log;
  engine.log.setSink([&log](const std::string& line) { log.push_back(line); });
  const auto& imgs = launch->app->imgs();
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) engine.advance(std::chrono::microseconds(16667));
  };
  auto tap = [&](const std::string& picture) {
    for (const auto& leaf : engine::visibleLeaves(*engine.root()))
      if (leaf.picture == picture && leaf.alpha > 0) {
        engine.touch.down(0, leaf.box.center());
        engine.touch.up(0, leaf.box.center());
        return true;
      }
    return false;
  };

  launch->open("scripts.play_12");
  run(240);
  ASSERT_EQ(engine.scenes.currentName(), "scripts.play_12");
  // The control panel starts folded away: its tab opens it.
  if (!tap(imgs.btnskip[0])) {
    ASSERT_TRUE(tap(imgs.show_hide_over[0]));
    run(90);
    ASSERT_TRUE(tap(imgs.btnskip[0]));
  }
  run(300);
  const std::string next = engine.scenes.currentName();
  EXPECT_NE(next, "scripts.play_12");
  EXPECT_EQ(next.rfind("scripts.play_", 0), 0u) << next;  // still the hard series
  for (const auto& line : log) EXPECT_EQ(line.find("no scene named"), std::string::npos) << line;
  std::filesystem::remove_all(*options.documents);
}
