#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows.
ActivityRow howManyRow();
ActivityRow keyboardSpellingRow();
ActivityRow missingLetterRow();
ActivityRow tracingWordRow();
ActivityRow vocabularyRow();
std::vector<ActivityRow> equationRows();
std::vector<ActivityRow> spellingRows();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {howManyRow(), vocabularyRow()};
  for (auto& row : spellingRows()) rows.push_back(std::move(row));  // play17, play18, play_15
  rows.push_back(missingLetterRow());
  rows.push_back(tracingWordRow());
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  rows.push_back(keyboardSpellingRow());
  return rows;
}

}  // namespace mirevo
