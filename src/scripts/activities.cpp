#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow howManyRow();
std::vector<ActivityRow> equationRows();
ActivityRow signedSlotsRow();
ActivityRow compareDragRow();
ActivityRow shellGameRow();
ActivityRow rulerRow();
std::vector<ActivityRow> balanceRows();
ActivityRow fruitBasketsRow();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {howManyRow()};
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  for (auto row : {signedSlotsRow(), compareDragRow(), shellGameRow(), rulerRow()}) rows.push_back(row);
  for (auto& row : balanceRows()) rows.push_back(std::move(row));
  rows.push_back(fruitBasketsRow());
  return rows;
}

}  // namespace mirevo
