#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow howManyRow();
std::vector<ActivityRow> equationRows();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {howManyRow()};
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace mirevo
