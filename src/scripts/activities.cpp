#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow howManyRow();
std::vector<ActivityRow> equationRows();
std::vector<ActivityRow> ordinalRows();
std::vector<ActivityRow> nameAndTapRows();
ActivityRow orderedTapsRow();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {howManyRow()};
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  for (auto& row : ordinalRows()) rows.push_back(std::move(row));
  for (auto& row : nameAndTapRows()) rows.push_back(std::move(row));
  rows.push_back(orderedTapsRow());
  return rows;
}

}  // namespace mirevo
