#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow howManyRow();
ActivityRow numberWordsRow();
ActivityRow connectDotsRow();
std::vector<ActivityRow> pairsRows();
std::vector<ActivityRow> dragOrderRows();
std::vector<ActivityRow> equationRows();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {howManyRow(), numberWordsRow(), connectDotsRow()};
  for (auto* family : {pairsRows, dragOrderRows, equationRows})
    for (auto& row : family()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace mirevo
