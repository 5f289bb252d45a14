#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow largestSumRow();
std::vector<ActivityRow> compareGroupsRows();
ActivityRow howManyRow();
ActivityRow compareSignRow();
ActivityRow countDownRow();
ActivityRow countDownAnimalsRow();
std::vector<ActivityRow> equationRows();
ActivityRow tileSumsRow();
std::vector<ActivityRow> resultCardRows();
ActivityRow trueFalseRow();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {largestSumRow(), howManyRow(), compareSignRow(), countDownRow(),
                                   countDownAnimalsRow()};
  for (auto& row : compareGroupsRows()) rows.push_back(std::move(row));
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  rows.push_back(tileSumsRow());
  for (auto& row : resultCardRows()) rows.push_back(std::move(row));
  rows.push_back(trueFalseRow());
  return rows;
}

}  // namespace mirevo
