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

enum class Series { Easy, Hard };
// The scene of page `number` of a series: "scripts.play8", "scripts.play_12".
std::string sceneName(Series series, int number);

// The rows of a family of like pages: a `Page` built from each member of `members`, a table that
// lives for the run. A member names its scene, or gives its `number` in `series`.
template <class Page, class Members>
std::vector<ActivityRow> familyRows(const Members& members) {
  std::vector<ActivityRow> rows;
  for (const auto& m : members)
    rows.push_back({m.scene, [&m](App& app) { return std::make_unique<Page>(app, m); }});
  return rows;
}

template <class Page, class Members>
std::vector<ActivityRow> familyRows(Series series, const Members& members) {
  std::vector<ActivityRow> rows;
  for (const auto& m : members)
    rows.push_back({sceneName(series, m.number), [&m](App& app) { return std::make_unique<Page>(app, m); }});
  return rows;
}

}  // namespace mirevo
