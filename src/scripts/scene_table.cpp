#include "scripts/scene_table.hpp"

#include "engine/engine.hpp"
#include "module/more_apps.hpp"
#include "module/parental_gate.hpp"
#include "scripts/activities.hpp"
#include "scripts/menu.hpp"
#include "scripts/reward_board.hpp"
#include "state/app.hpp"

namespace mirevo {

void registerScenes(App& app) {
  auto& scenes = app.engine.scenes;
  scenes.add("scripts.menuload", [&app](engine::Engine&) { return makeLoadingScreen(app); });
  scenes.add("scripts.menu", [&app](engine::Engine&) { return makeHomeMenu(app); });
  scenes.add("scripts.app_settings", [&app](engine::Engine&) { return makeSettingsScreen(app); });
  scenes.add("scripts.win", [&app](engine::Engine&) { return makeRewardBoard(app); });
  scenes.add(kMoreAppsScene,
             [&app](engine::Engine&) { return makeMoreApps(app, std::make_unique<MParentalGates>(app)); });
  for (const auto& [name, make] : activityTable())
    scenes.add(name, [&app, make = make](engine::Engine&) { return make(app); });
}

}  // namespace mirevo
