#pragma once
// Every activity page of both series, by scene name. Each activity file adds its rows here.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.hpp"

namespace mirevo {

class App;

using ActivityMaker = std::function<std::unique_ptr<engine::Scene>(App&)>;
struct ActivityRow {
  std::string scene;  // "scripts.play8", "scripts.play_12"
  ActivityMaker make;
};

std::vector<ActivityRow> activityTable();

}  // namespace mirevo
