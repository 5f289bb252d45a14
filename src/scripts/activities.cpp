#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow largestSumRow();
std::vector<ActivityRow> compareGroupsRows();
ActivityRow howManyRow();
ActivityRow compareSignRow();
ActivityRow countDownRow();
ActivityRow countDownAnimalsRow();
std::vector<ActivityRow> shapePatternRows();  // play19, play42
std::vector<ActivityRow> clockRows();         // play24, play26, play37
std::vector<ActivityRow> fractionRows();      // play31, play32, play33
ActivityRow blockTowersRow();                 // play39
std::vector<ActivityRow> ballKickRows();      // play40, play41
std::vector<ActivityRow> equationRows();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {largestSumRow(), howManyRow(), compareSignRow(), countDownRow(),
                                   countDownAnimalsRow()};
  for (auto& row : shapePatternRows()) rows.push_back(std::move(row));
  for (auto& row : clockRows()) rows.push_back(std::move(row));
  for (auto& row : fractionRows()) rows.push_back(std::move(row));
  rows.push_back(blockTowersRow());
  for (auto& row : ballKickRows()) rows.push_back(std::move(row));
  for (auto& row : compareGroupsRows()) rows.push_back(std::move(row));
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace mirevo
