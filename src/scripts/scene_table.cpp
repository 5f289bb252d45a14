/*
 * Binds each scene name to a factory that builds the scene, and tells whether a name is bound.
 * Five names are fixed; the rest come from activityTable(), which both functions walk. The
 * factories hold the App by reference, so it must outlive them.
 */
#include "scripts/scene_table.hpp"

#include "engine/engine.hpp"
#include "module/more_apps.hpp"
#include "module/parental_gate.hpp"
#include "scripts/activities.hpp"
#include "scripts/menu.hpp"
#include "scripts/reward_board.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
const char* const kLoading = "scripts.menuload";
const char* const kMenu = "scripts.menu";
const char* const kSettings = "scripts.app_settings";
const char* const kRewardBoard = "scripts.win";
}  // namespace

void registerScenes(App& app) {
  auto& scenes = app.engine.scenes;
  scenes.add(kLoading, [&app](engine::Engine&) { return makeLoadingScreen(app); });
  scenes.add(kMenu, [&app](engine::Engine&) { return makeHomeMenu(app); });
  scenes.add(kSettings, [&app](engine::Engine&) { return makeSettingsScreen(app); });
  scenes.add(kRewardBoard, [&app](engine::Engine&) { return makeRewardBoard(app); });
  scenes.add(kMoreAppsScene,
             [&app](engine::Engine&) { return makeMoreApps(app, std::make_unique<MParentalGates>(app)); });
  // The init-capture gives each factory its own copy of make, as the loop's binding is gone when
  // the factory runs.
  for (const auto& [name, make] : activityTable())
    scenes.add(name, [&app, make = make](engine::Engine&) { return make(app); });
}

bool isSceneName(const std::string& name) {
  // A fixed scene added to registerScenes must be listed here too, or its name is reported as
  // unknown.
  for (const char* fixed : {kLoading, kMenu, kSettings, kRewardBoard, kMoreAppsScene})
    if (name == fixed) return true;
  for (const auto& row : activityTable())
    if (row.scene == name) return true;
  return false;
}

}  // namespace mirevo
