#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow largestSumRow();
std::vector<ActivityRow> compareGroupsRows();
ActivityRow howManyRow();
ActivityRow compareSignRow();
ActivityRow countDownRow();
ActivityRow countDownAnimalsRow();
ActivityRow numberWordsRow();
ActivityRow connectDotsRow();
std::vector<ActivityRow> pairsRows();
std::vector<ActivityRow> dragOrderRows();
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
  for (auto& row : compareGroupsRows()) rows.push_back(std::move(row));
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  for (auto& row : ordinalRows()) rows.push_back(std::move(row));
  for (auto& row : nameAndTapRows()) rows.push_back(std::move(row));
  rows.push_back(orderedTapsRow());
  rows.push_back(tileSumsRow());
  for (auto& row : resultCardRows()) rows.push_back(std::move(row));
  rows.push_back(trueFalseRow());
  rows.push_back(numberWordsRow());
  rows.push_back(connectDotsRow());
  for (auto& row : pairsRows()) rows.push_back(std::move(row));
  for (auto& row : dragOrderRows()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace mirevo
