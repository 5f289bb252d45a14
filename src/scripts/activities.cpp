#include "scripts/activities.hpp"

namespace mirevo {

// Each activity file gives its rows: one page, or a family of pages that differ only in data.
// The easy series.
std::vector<ActivityRow> countingRows();       // play1, play2
std::vector<ActivityRow> pictureSumRows();     // play3, play4, play14, play15
std::vector<ActivityRow> missingNumberRows();  // play5, and play_1 of the hard series
ActivityRow largestSumRow();                   // play6
std::vector<ActivityRow> compareGroupsRows();  // play7, play21
ActivityRow howManyRow();                      // play8
ActivityRow compareSignRow();                  // play9
ActivityRow numberWordsRow();                  // play10
ActivityRow connectDotsRow();                  // play11
std::vector<ActivityRow> pairsRows();          // play12, play13, and play_17, play_25
ActivityRow vocabularyRow();                   // play16
std::vector<ActivityRow> spellingRows();       // play17, play18, and play_15
std::vector<ActivityRow> shapePatternRows();   // play19, play42
ActivityRow missingLetterRow();                // play20
ActivityRow countDownRow();                    // play22
std::vector<ActivityRow> ordinalRows();        // play23, play35
ActivityRow ordinalGapRow();                   // play25
std::vector<ActivityRow> clockRows();          // play24, play26, play37
std::vector<ActivityRow> dragOrderRows();      // play27, play36
std::vector<ActivityRow> nameAndTapRows();     // play28, play29, play30
std::vector<ActivityRow> fractionRows();       // play31, play33
ActivityRow fractionPuzzleRow();               // play32
ActivityRow countDownAnimalsRow();             // play34
ActivityRow tracingWordRow();                  // play38
ActivityRow blockTowersRow();                  // play39
std::vector<ActivityRow> ballKickRows();       // play40, play41
// The hard series.
std::vector<ActivityRow> equationRows();    // play_2 to play_10
ActivityRow keyboardSpellingRow();          // play_11
ActivityRow tileSumsRow();                  // play_12
ActivityRow signedSlotsRow();               // play_13
ActivityRow compareDragRow();               // play_14
ActivityRow shellGameRow();                 // play_16
ActivityRow rulerRow();                     // play_18
std::vector<ActivityRow> resultCardRows();  // play_22, play_29
ActivityRow fruitBasketsRow();              // play_21
ActivityRow numberPathRow();                // play_23
ActivityRow picturePatternRow();            // play_24
ActivityRow shapeSortRow();                 // play_26
ActivityRow polygonSidesRow();              // play_27
ActivityRow fruitPlateRow();                // play_28
std::vector<ActivityRow> balanceRows();     // play_19, play_20
ActivityRow polygonDrawingRow();            // play_30
ActivityRow orderedTapsRow();               // play_31
ActivityRow trueFalseRow();                 // play_32

namespace {

void add(std::vector<ActivityRow>& rows, ActivityRow row) {
  rows.push_back(std::move(row));
}

void add(std::vector<ActivityRow>& rows, std::vector<ActivityRow> family) {
  for (auto& row : family) rows.push_back(std::move(row));
}

}  // namespace

std::string sceneName(Series series, int number) {
  return (series == Series::Easy ? "scripts.play" : "scripts.play_") + std::to_string(number);
}

std::vector<ActivityRow> activityTable() {
  std::vector<ActivityRow> rows;
  for (auto* family : {countingRows, pictureSumRows, missingNumberRows, compareGroupsRows, pairsRows,
                       spellingRows, shapePatternRows, ordinalRows, clockRows, dragOrderRows, nameAndTapRows,
                       fractionRows, ballKickRows, equationRows, resultCardRows, balanceRows})
    add(rows, family());
  for (auto* page : {largestSumRow,     howManyRow,          compareSignRow,
                     numberWordsRow,    connectDotsRow,      vocabularyRow,
                     missingLetterRow,  countDownRow,        ordinalGapRow,
                     fractionPuzzleRow, countDownAnimalsRow, tracingWordRow,
                     blockTowersRow,    keyboardSpellingRow, tileSumsRow,
                     signedSlotsRow,    compareDragRow,      shellGameRow,
                     rulerRow,          fruitBasketsRow,     numberPathRow,
                     picturePatternRow, shapeSortRow,        polygonSidesRow,
                     fruitPlateRow,     polygonDrawingRow,   orderedTapsRow,
                     trueFalseRow})
    add(rows, page());
  return rows;
}

}  // namespace mirevo
