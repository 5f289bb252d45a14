#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow howManyRow();
std::vector<ActivityRow> equationRows();
ActivityRow tileSumsRow();
std::vector<ActivityRow> resultCardRows();
ActivityRow trueFalseRow();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {howManyRow()};
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  rows.push_back(tileSumsRow());
  for (auto& row : resultCardRows()) rows.push_back(std::move(row));
  rows.push_back(trueFalseRow());
  return rows;
}

}  // namespace mirevo
