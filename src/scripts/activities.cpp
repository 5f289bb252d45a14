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
ActivityRow numberWordsRow();
ActivityRow connectDotsRow();
std::vector<ActivityRow> pairsRows();
std::vector<ActivityRow> dragOrderRows();
std::vector<ActivityRow> countingRows();
std::vector<ActivityRow> pictureSumRows();
std::vector<ActivityRow> missingNumberRows();
std::vector<ActivityRow> equationRows();
ActivityRow numberPathRow();
ActivityRow picturePatternRow();
ActivityRow shapeSortRow();
ActivityRow polygonSidesRow();
ActivityRow fruitPlateRow();
ActivityRow polygonDrawingRow();
std::vector<ActivityRow> ordinalRows();  // play23, play35
ActivityRow ordinalGapRow();             // play25
std::vector<ActivityRow> nameAndTapRows();
ActivityRow signedSlotsRow();
ActivityRow compareDragRow();
ActivityRow shellGameRow();
ActivityRow rulerRow();
std::vector<ActivityRow> balanceRows();
ActivityRow fruitBasketsRow();
ActivityRow orderedTapsRow();
ActivityRow tileSumsRow();
std::vector<ActivityRow> resultCardRows();
ActivityRow trueFalseRow();
ActivityRow keyboardSpellingRow();
ActivityRow missingLetterRow();
ActivityRow tracingWordRow();
ActivityRow vocabularyRow();
std::vector<ActivityRow> spellingRows();

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows = {largestSumRow(), howManyRow(), compareSignRow(), countDownRow(),
                                   countDownAnimalsRow()};
  for (auto& row : shapePatternRows()) rows.push_back(std::move(row));
  for (auto& row : clockRows()) rows.push_back(std::move(row));
  for (auto& row : fractionRows()) rows.push_back(std::move(row));
  rows.push_back(fractionPuzzleRow());
  rows.push_back(blockTowersRow());
  for (auto& row : ballKickRows()) rows.push_back(std::move(row));
  for (auto& row : countingRows()) rows.push_back(std::move(row));
  for (auto& row : pictureSumRows()) rows.push_back(std::move(row));
  for (auto& row : missingNumberRows()) rows.push_back(std::move(row));
  for (auto& row : compareGroupsRows()) rows.push_back(std::move(row));
  for (auto& row : equationRows()) rows.push_back(std::move(row));
  for (auto& row : {numberPathRow(), picturePatternRow(), shapeSortRow(), polygonSidesRow(), fruitPlateRow(),
                    polygonDrawingRow()})
    rows.push_back(row);
  for (auto& row : ordinalRows()) rows.push_back(std::move(row));
  rows.push_back(ordinalGapRow());
  for (auto& row : nameAndTapRows()) rows.push_back(std::move(row));
  for (auto row : {signedSlotsRow(), compareDragRow(), shellGameRow(), rulerRow()}) rows.push_back(row);
  for (auto& row : balanceRows()) rows.push_back(std::move(row));
  rows.push_back(fruitBasketsRow());
  rows.push_back(orderedTapsRow());
  rows.push_back(tileSumsRow());
  for (auto& row : resultCardRows()) rows.push_back(std::move(row));
  rows.push_back(trueFalseRow());
  rows.push_back(numberWordsRow());
  rows.push_back(connectDotsRow());
  for (auto& row : pairsRows()) rows.push_back(std::move(row));
  for (auto& row : dragOrderRows()) rows.push_back(std::move(row));
  // The word pages.
  rows.push_back(vocabularyRow());
  for (auto& row : spellingRows()) rows.push_back(std::move(row));  // play17, play18, play_15
  rows.push_back(missingLetterRow());
  rows.push_back(tracingWordRow());
  rows.push_back(keyboardSpellingRow());
  return rows;
}

}  // namespace mirevo
