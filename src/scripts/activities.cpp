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
ActivityRow numberPathRow();
ActivityRow picturePatternRow();
ActivityRow shapeSortRow();
ActivityRow polygonSidesRow();
ActivityRow fruitPlateRow();
ActivityRow polygonDrawingRow();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {largestSumRow(), howManyRow(), compareSignRow(), countDownRow(),
                                   countDownAnimalsRow()};
  for (auto& row : compareGroupsRows()) rows.push_back(std::move(row));
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  for (auto& row : {numberPathRow(), picturePatternRow(), shapeSortRow(), polygonSidesRow(), fruitPlateRow(),
                    polygonDrawingRow()})
    rows.push_back(row);
  return rows;
}

}  // namespace mirevo
