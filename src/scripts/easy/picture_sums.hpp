#pragma once
// Picture sums: the family's data and its one page class. picture_sums.cpp holds the storyboard,
// picture_sums_layout.cpp the pictures and the table of members.

#include <array>
#include <optional>
#include <vector>

#include "scripts/activity/choice.hpp"
#include "sources/number.hpp"

namespace mirevo {

inline constexpr double kRowPitch = 70;  // between the pictures of a row

// Terms: one row of pictures per term. KeptAndTaken: first the pictures that stay (the result),
// then one row per term taken away, the last term first, each turning grey when it is taken.
enum class Rows { Terms, KeptAndTaken };
enum class Answers { PictureWithBadge, Numeral };

// A piece of the sentence that is said: the terms, the signs between them, equals, the result.
enum class Word { None, T1, T2, T3, S1, S2, Equals, Result };
// A part of the picture rows: one row, the sign picture between two rows, or all of them.
enum class Part { None, Row1, Row2, Row3, Gap1, Gap2, AllRows };

// One step of a narration: a word said while pieces pulse and rows slide. A beat that says nothing
// ends the narration.
struct Beat {
  int gapMs = 0;           // wait from the end of the sound before (negative: before it ends)
  Word say = Word::None;   //
  bool pulseWord = false;  // the said piece of the sentence pulses
  Part part = Part::None;  // the part of the rows that pulses with it
  Attention effect = Attention::Pop;
  double pulseMs = 300;
  std::array<int, 3> shift{};  // the rows slide by these
  int shiftMs = 0;
  int greyRow = 0;         // this row (from 1) turns grey
  bool fromStart = false;  // the gap counts from the start of the beat before instead
};
static_assert(std::is_trivially_destructible_v<Beat>);

struct SumGame {
  const char* scene;
  int number;
  const char* titleKey;
  std::optional<Problem> (Func::*generate)(int min, int max);  // the problem generator
  bool adding;                                                 // plus signs, else minus
  int min, max;
  Rows rows;
  bool signsBetweenRows;           // a plus picture stands between the rows
  double rowGap;                   // from the last picture of a row to the first of the next
  double signScale;                // of the sentence's signs
  std::array<double, 3> columns;   // the terms' places in a wide sentence; all 0: laid out by widths
  double sentenceY, sentenceLift;  // the sentence stands at sentenceY - lift x its height
  double rowY, rowDrop;            // the rows stand at rowY + drop x their height
  Answers answers;
  double answerScale;                    // of the answer's picture, or the numeral's size
  std::optional<engine::Point> badgeAt;  // the badge beside the answer's picture; else by its size
  std::array<double, 3> slots;
  bool questionPops;  // the question mark answers a tap with the pop sound
  std::vector<Beat> intro;
  double slideX;  // where the right answer goes
  Duration beforeClosing;
  bool closingRows;  // the rows pulse with their words in the closing
  Part joined;       // what pulses when the result is said
};

const std::vector<SumGame>& sumGames();

class PictureSum : public ChoiceActivity {
 public:
  PictureSum(App& app, const SumGame& game);

 private:
  struct Row {
    engine::GroupRef group;
    std::vector<engine::ImageRef> pictures, greys;  // greys: the faded copies of a taken row
  };

  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;
  void buildSentence();
  void buildRows();
  void buildAnswers();
  void explore(const engine::ObjectRef& obj, const SoundRef& sound, Channel channel);
  Script narrate(const std::vector<Beat>& beats, Duration before);
  void turnGrey(Row& row);
  void reveal();
  void takeAway();
  SoundRef soundOf(Word w);
  engine::ObjectRef pieceOf(Word w);
  std::vector<engine::ObjectRef> partOf(Part part);

  const SumGame& game_;
  std::vector<int> terms_;
  int kq_ = 0;
  std::size_t picture_ = 0;  // which of the big pictures
  std::vector<NumberImageRef> sentenceTerms_;
  std::vector<engine::ImageRef> signs_;  // between the sentence's terms
  engine::ImageRef equal_, hoi_;
  NumberImageRef kq_img_;
  engine::GroupRef rows_box_;
  std::vector<Row> rows_;
  std::vector<engine::ImageRef> gaps_;  // the sign pictures between rows
  std::vector<Beat> closing_;
};

}  // namespace mirevo
