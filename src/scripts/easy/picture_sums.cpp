// Picture sums: a small sum or difference shown twice, as a sentence of numerals with a question
// mark for the result and as rows of like pictures. The page reads it while the pieces pulse, the
// child picks the result from three answers, and the sentence is read again with its result while
// the rows join into one. Four pages of one family, differing in the table of picture_sums_layout.cpp.

#include "scripts/easy/picture_sums.hpp"

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

// Turns one generated problem into a page and plays it from lists of beats. The sentence, rows and
// answers are built from terms_, kq_ and picture_, so those are drawn first. One loop narrates
// twice: the table's list introduces the problem, and a list assembled from the number of terms
// closes it. A beat names its pieces by enum, and small lookups turn the names into sounds and
// objects. The beat that says the result also uncovers it.
PictureSum::PictureSum(App& app, const SumGame& game)
    : ChoiceActivity(app,
                     {.number = game.number, .titleKey = game.titleKey, .background = 2, .answerPanel = true},
                     {.slots = game.slots, .y = 400, .stops = {2, 3, 4}}),
      game_(game) {}

void PictureSum::build() {
  const auto& imgs = app().imgs();
  const Problem p = (func().*game_.generate)(game_.min, game_.max).value_or(Problem{});
  terms_ = {p.sh1, p.sh2};
  // A third term of 0 means the problem has two terms; the length of terms_ then decides how many
  // numerals and signs the sentence gets.
  if (p.sh3) terms_.push_back(p.sh3);
  kq_ = p.kq;
  picture_ = static_cast<std::size_t>(random().between(0, static_cast<int>(imgs.bigvoc.size()) - 1));
  buildSentence();
  buildRows();
  buildAnswers();
  if (hint()) hint()->x = dapan[0].obj->x, hint()->y = dapan[0].obj->y + 20;

  // The closing reads the whole sentence, each piece when the sound before has ended.
  const std::array<Word, 3> term{Word::T1, Word::T2, Word::T3};
  const std::array<Word, 2> sign{Word::S1, Word::S2};
  const std::array<Part, 3> row{Part::Row1, Part::Row2, Part::Row3};
  const std::array<Part, 2> gap{Part::Gap1, Part::Gap2};
  const bool rows = game_.closingRows;
  // Two terms give five beats in all (term, sign, term, equals, result), three terms give seven.
  // Their gaps stay 0, so each sound starts as the one before ends.
  for (std::size_t i = 0; i < terms_.size(); ++i) {
    if (i > 0)
      closing_.push_back({.say = sign[i - 1], .pulseWord = true, .part = rows ? gap[i - 1] : Part::None});
    closing_.push_back({.say = term[i], .pulseWord = true, .part = rows ? row[i] : Part::None});
  }
  closing_.push_back({.say = Word::Equals, .pulseWord = true});
  // The result's numeral is left out of the pulsing, because reveal brings in that same object
  // during this beat.
  closing_.push_back({.say = Word::Result, .part = game_.joined});
}

void PictureSum::buildAnswers() {
  const auto& imgs = app().imgs();
  const auto& g = app().global;
  auto answer = [&](int n) {
    engine::ObjectRef obj;
    if (game_.answers == Answers::Numeral) {
      obj = app().number().createnum(n, {.size = game_.answerScale});
    } else {
      auto group = engine().display.group();
      auto pic = engine().display.image(group.get(), imgs.bigvoc[picture_]);
      pic->setScale(game_.answerScale * g.dxSacle, game_.answerScale * g.dySacle);
      auto badge = app().number().createtronnum(n, 40);
      const auto box = badge->contentBounds();
      const engine::Point at = game_.badgeAt.value_or(engine::Point{box.width(), box.height() / 2});
      badge->x = at.x, badge->y = at.y;
      group->insert(badge);
      obj = group;
    }
    addAnswer(obj, numberSound(n), n);
  };
  answer(kq_);
  for (int wrong : drawDistinct(random(), upTo(10), kq_)) answer(wrong);
}

Script PictureSum::intro() {
  // The title's length counts as the sound before, so the first gap is measured from its end.
  co_await narrate(game_.intro, lengthOf(app().aud.title));
  co_await enterAnswers();
}

// Plays the beats in turn; `before` is the time left until the sound before the first beat ends.
Script PictureSum::narrate(const std::vector<Beat>& beats, Duration before) {
  for (const Beat& b : beats) {
    const Duration gap = engine::fromMs(b.gapMs);
    // After an 800 ms sound a gap of -100 waits 700 ms. With fromStart, a gap of 350 waits 350 ms
    // from the start of the previous beat, however long its sound is.
    const Duration d = b.fromStart ? gap : before + gap;
    if (d > Duration::zero()) co_await wait(d);
    // The gap is waited before the stop, so a silent last beat sets when the caller goes on. A
    // list without one returns as its last sound starts.
    if (b.say == Word::None) co_return;
    const SoundRef sound = soundOf(b.say);
    play(sound);
    before = lengthOf(sound);
    if (b.pulseWord) eff().animation(pieceOf(b.say), b.effect, {.time = b.pulseMs});
    for (auto& obj : partOf(b.part)) eff().animation(obj, b.effect, {.time = b.pulseMs});
    // A shift is added to where the row stands at that moment, so two of them add up in full only
    // if the first slide has ended.
    for (std::size_t i = 0; i < rows_.size() && i < b.shift.size(); ++i)
      if (b.shift[i]) tween(rows_[i].group, {.x = rows_[i].group->x + b.shift[i]}, engine::fromMs(b.shiftMs));
    if (b.greyRow > 0) turnGrey(rows_[static_cast<std::size_t>(b.greyRow - 1)]);
    if (b.say == Word::Result) reveal();
  }
}

// Only a taken row fits here: it has one grey per picture, while the greys of other rows are empty
// and the index would run past them.
void PictureSum::turnGrey(Row& row) {
  for (std::size_t i = 0; i < row.pictures.size(); ++i) {
    row.greys[i]->alpha = 1;
    row.pictures[i]->alpha = 0;
  }
}

// The result takes the question mark's place, and the rows that are left close up into one.
void PictureSum::reveal() {
  eff().show(kq_img_, Show::TopAlpha, {.time = 300});
  eff().hide(hoi_, Hide::BottomAlpha, {.time = 300});
  for (auto& sign : gaps_) eff().hide(sign, Hide::ZoomOut, {.time = 200});
  if (game_.rows != Rows::Terms) return;
  std::size_t total = 0;
  for (auto& row : rows_) total += row.pictures.size();
  const auto& first = rows_.front();
  const auto& last = rows_.back();
  // A group's x is the middle of its row, so half the span leads to its outer picture. Rows of 2
  // and 3 centred at 35 and 254 reach from 0 to 324; the joined row starts at 162 - 140 = 22, and
  // the groups go to 57 and 232. Every row needs a picture, as the count minus one is unsigned.
  const double left = first.group->x - kRowPitch * static_cast<double>(first.pictures.size() - 1) / 2;
  const double right = last.group->x + kRowPitch * static_cast<double>(last.pictures.size() - 1) / 2;
  double at = (left + right) / 2 - kRowPitch * static_cast<double>(total - 1) / 2;
  for (auto& row : rows_) {
    const double half = kRowPitch * static_cast<double>(row.pictures.size() - 1) / 2;
    tween(row.group, {.x = at + half}, 200ms);
    at += 2 * half + kRowPitch;
  }
}

Script PictureSum::onRight(Answer& chosen) {
  func().clickeff1(chosen.obj->stageCenter(), top());
  approve();
  co_await wait(lengthOf(chosen.sound) + 100ms);
  tween(chosen.obj, {.x = game_.slideX}, 600ms, engine::Easing::OutExpo);
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomOut, {.time = 500});
  takeAway();
  co_await wait(game_.beforeClosing);
  co_await narrate(closing_, Duration::zero());
  // The narration returns as the result starts to sound, so its length is waited out here.
  co_await wait(lengthOf(app().aud.number[kq_]) + 100ms);
  leaveAndSolve(1200, {chosen.obj});
}

// In the differences the taken rows go, and what is kept comes to the middle.
void PictureSum::takeAway() {
  if (game_.rows != Rows::KeptAndTaken) return;
  if (rows_.size() == 2) {
    auto& taken = rows_[1].group;
    eff().hide(taken, Hide::BottomAlpha, {.time = 200});
    tween(rows_box_, {.x = rows_box_->x + taken->contentBounds().width() / 2}, 1000ms,
          engine::Easing::OutExpo);
    return;
  }
  auto kept = rows_[0].group;
  eff().hide(kept, Hide::ZoomOut, {.time = 200}).then([this, kept] {
    // Solves box x + row x * scale = 400 for the row's own x, which is 0 while the box stands at
    // 400. It is set between hiding and showing, so the jump is not seen.
    kept->x = (400 - rows_box_->x) / rows_box_->xScale;
    eff().show(kept, Show::ZoomIn, {.time = 200});
  });
  const double far[] = {1500, 5500};
  for (std::size_t i = 1; i < rows_.size(); ++i)
    tween(rows_[i].group, {.x = far[i - 1]}, 600ms, engine::Easing::OutExpo);
}

SoundRef PictureSum::soundOf(Word w) {
  const auto& ect = app().aud.ect;
  switch (w) {
    case Word::T1:
    case Word::T2:
    case Word::T3:
      // The subtraction relies on T1, T2 and T3 being neighbours in the enum, and T3 needs a third
      // term.
      return app().aud.number[terms_[static_cast<std::size_t>(w) - static_cast<std::size_t>(Word::T1)]];
    case Word::S1:
    case Word::S2:
      return game_.adding ? ect.cong : ect.tru;
    case Word::Equals:
      return ect.bang;
    case Word::Result:
      return app().aud.number[kq_];
    case Word::None:
      break;
  }
  return nullptr;
}

engine::ObjectRef PictureSum::pieceOf(Word w) {
  switch (w) {
    case Word::T1:
    case Word::T2:
    case Word::T3:
      return sentenceTerms_[static_cast<std::size_t>(w) - static_cast<std::size_t>(Word::T1)];
    case Word::S1:
    case Word::S2:
      return signs_[static_cast<std::size_t>(w) - static_cast<std::size_t>(Word::S1)];
    case Word::Equals:
      return equal_;
    case Word::Result:
      return kq_img_;
    case Word::None:
      break;
  }
  return nullptr;
}

std::vector<engine::ObjectRef> PictureSum::partOf(Part part) {
  // A row that does not exist gives an empty list, so a beat naming it pulses nothing.
  auto row = [&](std::size_t i) -> std::vector<engine::ObjectRef> {
    if (i < rows_.size()) return {rows_[i].group};
    return {};
  };
  auto gap = [&](std::size_t i) -> std::vector<engine::ObjectRef> {
    if (i < gaps_.size()) return {gaps_[i]};
    return {};
  };
  switch (part) {
    case Part::Row1:
      return row(0);
    case Part::Row2:
      return row(1);
    case Part::Row3:
      return row(2);
    case Part::Gap1:
      return gap(0);
    case Part::Gap2:
      return gap(1);
    case Part::AllRows:
      return {rows_box_};
    case Part::None:
      break;
  }
  return {};
}

std::vector<ActivityRow> pictureSumRows() {
  return familyRows<PictureSum>(sumGames());
}

}  // namespace mirevo
