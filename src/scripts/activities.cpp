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
std::vector<ActivityRow> fractionRows();      // play31, play33
ActivityRow fractionPuzzleRow();              // play32
ActivityRow blockTowersRow();                 // play39
std::vector<ActivityRow> ballKickRows();      // play40, play41
std::vector<ActivityRow> equationRows();
std::vector<ActivityRow> ordinalRows();
std::vector<ActivityRow> nameAndTapRows();
ActivityRow orderedTapsRow();
ActivityRow tileSumsRow();
std::vector<ActivityRow> resultCardRows();
ActivityRow trueFalseRow();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {largestSumRow(), howManyRow(), compareSignRow(), countDownRow(),
                                   countDownAnimalsRow()};
  for (auto& row : shapePatternRows()) rows.push_back(std::move(row));
  for (auto& row : clockRows()) rows.push_back(std::move(row));
  for (auto& row : fractionRows()) rows.push_back(std::move(row));
  rows.push_back(fractionPuzzleRow());
  rows.push_back(blockTowersRow());
  for (auto& row : ballKickRows()) rows.push_back(std::move(row));
  for (auto& row : compareGroupsRows()) rows.push_back(std::move(row));
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  for (auto& row : ordinalRows()) rows.push_back(std::move(row));
  for (auto& row : nameAndTapRows()) rows.push_back(std::move(row));
  rows.push_back(orderedTapsRow());
  rows.push_back(tileSumsRow());
  for (auto& row : resultCardRows()) rows.push_back(std::move(row));
  rows.push_back(trueFalseRow());
  return rows;
}

}  // namespace mirevo
