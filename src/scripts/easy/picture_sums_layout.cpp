// Picture sums: the sentence, the picture rows, the exploring taps, and the four members.

#include <algorithm>

#include "scripts/easy/picture_sums.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// Lays out the sentence and the picture rows, and holds the table that sets the pages apart. Both
// builders create their pieces first, place them by measured widths or fixed columns, and then
// centre the whole group on x 400. They need the problem and the picture to be drawn already. The
// numerals, signs, rows and gaps are stored from left to right, and the narration later finds them
// by that position, so the order in which they are added matters.
constexpr double kMaxRowWidth = 600;  // wider rows are drawn smaller so they stay inside the frame
constexpr double kRowPictureScale = 0.45;
}  // namespace

// An exploring tap: the press, then the sound on its channel with input locked until it ends. No
// sound: only the press.
void PictureSum::explore(const engine::ObjectRef& obj, const SoundRef& sound, Channel channel) {
  if (sound) {
    sayOnTap(obj, sound, channel);
    return;
  }
  // The handler holds a weak reference, so that the tap alone does not keep the object alive.
  std::weak_ptr<engine::DisplayObject> weak = obj;
  onTap(
      obj, [this, weak] { eff().click(weak.lock(), {.time = 50}); }, Tap::Explore);
}

void PictureSum::buildSentence() {
  const auto& imgs = app().imgs();
  const auto& ect = app().aud.ect;
  const auto& g = app().global;
  auto sentence = engine().display.group(&exercise());
  constexpr double kNumberSize = 50;
  auto number = [&](int v) {
    auto n = app().number().createnum(v, {.size = kNumberSize});
    sentence->insert(n);
    explore(n, numberSound(v), Channel::Explore);
    return n;
  };
  auto sign = [&](const std::string& path, const SoundRef& word, double scale) {
    auto img = engine().display.image(sentence.get(), path);
    img->setScale(scale * g.dxSacle, scale * g.dySacle);
    explore(img, word, Channel::Sign);
    return img;
  };

  // Terms and the question mark fall on even places, signs and equals on odd ones: two terms give
  // 0 to 4, three give 0 to 6. The column layout below steps by two and depends on this.
  std::vector<engine::ObjectRef> order;  // left to right
  for (std::size_t i = 0; i < terms_.size(); ++i) {
    if (i > 0) {
      signs_.push_back(
          sign(game_.adding ? imgs.cong : imgs.tru, game_.adding ? ect.cong : ect.tru, game_.signScale));
      order.push_back(signs_.back());
    }
    sentenceTerms_.push_back(number(terms_[i]));
    order.push_back(sentenceTerms_.back());
  }
  equal_ = sign(imgs.bang, ect.bang, game_.signScale);
  order.push_back(equal_);
  // The digits' own "?" at the numbers' size, as tall and as heavy as they are and on their baseline.
  hoi_ = engine().display.image(sentence.get(), imgs.num.hoi);
  hoi_->setScale(kNumberSize / 100 * g.dxSacle, kNumberSize / 100 * g.dySacle);
  explore(hoi_, game_.questionPops ? ect.pop : nullptr, Channel::Any);
  order.push_back(hoi_);
  // The result is made now but kept invisible, so that its width is known to the layout. It stays
  // out of the order because it shares the question mark's place.
  kq_img_ = number(kq_);
  kq_img_->alpha = 0;

  auto width = [](const engine::ObjectRef& o) { return o->contentBounds().width(); };
  // A first column of 0 chooses the layout by widths. The first piece stays where it was made, and
  // neighbours 40 and 30 wide stand 70 apart.
  if (game_.columns[0] == 0) {
    // Each piece stands its neighbour's width plus its own to the right of it.
    for (std::size_t k = 1; k < order.size(); ++k)
      order[k]->x = order[k - 1]->x + width(order[k - 1]) + width(order[k]);
  } else {
    for (std::size_t i = 0; i < sentenceTerms_.size(); ++i) sentenceTerms_[i]->x = game_.columns[i];
    // A wider result pulls its place to the left: with a result 60 wide and a first term 40 wide
    // it is 730 - 30 + 20 = 720, with equal widths 730.
    hoi_->x = 730 - width(kq_img_) / 2 + width(sentenceTerms_[0]) / 2;
    // Each sign goes midway between its neighbours, so the terms and the question mark must be
    // placed first. Terms at 120 and 300 put the sign at 210.
    for (std::size_t k = 1; k + 1 < order.size(); k += 2)
      order[k]->x = (order[k - 1]->x + order[k + 1]->x) / 2;
  }
  kq_img_->x = hoi_->x;
  const auto box = sentence->contentBounds();
  // The finished sentence is centred by its bounds, so the columns above fix only the distances
  // between pieces, not their final places on the page.
  sentence->x = 400 - box.center().x;
  sentence->y = game_.sentenceY - game_.sentenceLift * box.height();
}

void PictureSum::buildRows() {
  const auto& imgs = app().imgs();
  const auto& g = app().global;
  const auto& ect = app().aud.ect;
  std::vector<int> counts = terms_;
  if (game_.rows == Rows::KeptAndTaken) {
    counts = {kq_};
    // The terms are read backwards and the first, the number taken from, is left out. For 6 - 1 -
    // 2 = 3 the rows are 3, 2 and 1: together the 6 pictures of the start, with the term taken
    // first at the far right.
    counts.insert(counts.end(), terms_.rbegin(), terms_.rend() - 1);
  }
  rows_box_ = engine().display.group(&exercise());
  double first = 0;  // where the next row's first picture stands
  for (std::size_t r = 0; r < counts.size(); ++r) {
    Row row{engine().display.group(rows_box_.get()), {}, {}};
    const bool taken = game_.rows == Rows::KeptAndTaken && r > 0;
    for (int j = 0; j < counts[r]; ++j) {
      auto picture = [&](const std::string& path) {
        auto img = engine().display.image(row.group.get(), path, kRowPitch * j, 0);
        img->setScale(kRowPictureScale * g.dxSacle, kRowPictureScale * g.dySacle);
        return img;
      };
      row.pictures.push_back(picture(imgs.bigvoc[picture_]));
      if (taken) {
        row.greys.push_back(picture(imgs.bigvoc_mo[picture_]));
        row.greys.back()->alpha = 0;
      }
      // A taken picture has its tap on the grey copy, which is added after it at the same place.
      explore(taken ? row.greys.back() : row.pictures.back(), ect.pop, Channel::Any);
    }
    const double span = kRowPitch * (counts[r] - 1);
    row.group->anchorChildren = true;
    // The group's x is the middle of its row, which reveal counts on. With counts 2 and 3 and a
    // gap of 114, the first group stands at 35, the next row starts at 70 + 114 = 184 and its
    // group stands at 254. A sign between them goes to 184 - 57 = 127.
    row.group->x = first + span / 2;
    first += span + game_.rowGap;
    if (game_.signsBetweenRows && r + 1 < counts.size()) {
      auto sign = engine().display.image(rows_box_.get(), imgs.cong, first - game_.rowGap / 2, 0);
      sign->setScale(0.5 * g.dxSacle, 0.5 * g.dySacle);
      explore(sign, ect.cong, Channel::Sign);
      gaps_.push_back(sign);
    }
    rows_.push_back(row);
  }
  // Centre the rows on the box's origin, so that the box pulses about its middle.
  const auto box = rows_box_->contentBounds();
  // Rows and signs are both children of the box, so one common offset keeps their spacing. The
  // bounds were taken before the loop, since moving a child changes them.
  for (const auto& child : rows_box_->children()) child->x -= box.center().x, child->y -= box.center().y;
  // A box 1000 wide is scaled by 0.6; one narrower than the limit keeps its size and is not
  // enlarged.
  const double fit = std::min(1.0, kMaxRowWidth / box.width());
  rows_box_->setScale(fit);
  // The signs between the rows keep their size, so that a finger still finds them; the gap between
  // two rows is wide enough for them at any fit.
  for (auto& sign : gaps_) sign->setScale(sign->xScale / fit, sign->yScale / fit);
  rows_box_->x = 400;
  // The height was measured before scaling, hence the factor. The box is centred on its origin, so
  // a drop of 0.5 puts its top edge at rowY.
  rows_box_->y = game_.rowY + game_.rowDrop * box.height() * fit;
}

// clang-format off
const std::vector<SumGame>& sumGames() {
  using A = Attention;
  // An intro may name only terms, signs and rows its problem has, and greyRow only a taken row,
  // from 2 up. Shifts of one row add up: -22 and then 33 leave it 11 to the right.
  static const std::vector<SumGame> games = {
      {.scene = "scripts.play3", .number = 3, .titleKey = "3", .generate = &Func::cong, .adding = true,
       .min = 2, .max = 10, .rows = Rows::Terms, .signsBetweenRows = true, .rowGap = 114,
       .signScale = 0.6, .columns = {}, .sentenceY = 140, .sentenceLift = 0, .rowY = 240, .rowDrop = 0,
       .answers = Answers::PictureWithBadge, .answerScale = 0.65, .badgeAt = std::nullopt,
       .slots = {270, 470, 670}, .questionPops = false,
       .intro = {{.say = Word::T1, .part = Part::Row1, .effect = A::FlattenY, .pulseMs = 500},
                 {.gapMs = 100, .say = Word::S1, .part = Part::Gap1, .effect = A::Pulse, .pulseMs = 500},
                 {.gapMs = 100, .say = Word::T2, .part = Part::Row2, .effect = A::FlattenY, .pulseMs = 500},
                 {.gapMs = -100}},
       .slideX = 500, .beforeClosing = 1500ms, .closingRows = true, .joined = Part::AllRows},
      {.scene = "scripts.play4", .number = 4, .titleKey = "4", .generate = &Func::tru, .adding = false,
       .min = 2, .max = 10, .rows = Rows::KeptAndTaken, .signsBetweenRows = false, .rowGap = 73,
       .signScale = 0.6, .columns = {}, .sentenceY = 240, .sentenceLift = 1.3, .rowY = 240, .rowDrop = 0.5,
       .answers = Answers::PictureWithBadge, .answerScale = 0.65, .badgeAt = std::nullopt,
       .slots = {270, 470, 670}, .questionPops = true,
       .intro = {{.say = Word::T1, .part = Part::AllRows, .effect = A::FlattenY, .pulseMs = 500},
                 {.gapMs = 500, .say = Word::S1, .shift = {-22, 22}, .shiftMs = 500},
                 {.gapMs = 100, .say = Word::T2, .part = Part::Row2, .effect = A::FlattenY, .pulseMs = 500,
                  .greyRow = 2},
                 {.gapMs = -100}},
       .slideX = 500, .beforeClosing = 1000ms, .closingRows = false, .joined = Part::Row1},
      {.scene = "scripts.play14", .number = 14, .titleKey = "3", .generate = &Func::cong3so, .adding = true,
       .min = 3, .max = 6, .rows = Rows::Terms, .signsBetweenRows = true, .rowGap = 114,
       .signScale = 0.5, .columns = {120, 300, 500}, .sentenceY = 140, .sentenceLift = 0, .rowY = 260,
       .rowDrop = 0, .answers = Answers::PictureWithBadge, .answerScale = 0.6,
       .badgeAt = engine::Point{45, 25}, .slots = {270, 490, 710}, .questionPops = true,
       .intro = {{.say = Word::T1, .pulseWord = true, .part = Part::Row1},
                 {.say = Word::S1, .pulseWord = true, .part = Part::Gap1},
                 {.say = Word::T2, .pulseWord = true, .part = Part::Row2},
                 {.say = Word::S2, .pulseWord = true, .part = Part::Gap2},
                 {.say = Word::T3, .pulseWord = true, .part = Part::Row3},
                 {.gapMs = 350, .fromStart = true}},  // when the third row's pulse has ended
       .slideX = 490, .beforeClosing = 1000ms, .closingRows = true, .joined = Part::AllRows},
      {.scene = "scripts.play15", .number = 15, .titleKey = "4", .generate = &Func::tru3so, .adding = false,
       .min = 3, .max = 6, .rows = Rows::KeptAndTaken, .signsBetweenRows = false, .rowGap = kRowPitch,
       .signScale = 0.5, .columns = {120, 300, 500}, .sentenceY = 140, .sentenceLift = 0, .rowY = 260,
       .rowDrop = 0, .answers = Answers::Numeral, .answerScale = 70, .badgeAt = std::nullopt,
       .slots = {270, 490, 710}, .questionPops = true,
       .intro = {{.gapMs = 200, .say = Word::T1, .pulseWord = true, .part = Part::AllRows, .pulseMs = 500},
                 {.gapMs = 200, .say = Word::S1, .pulseWord = true, .pulseMs = 500, .shift = {-22, -22, 22},
                  .shiftMs = 300},
                 {.gapMs = 200, .say = Word::T2, .pulseWord = true, .part = Part::Row3, .pulseMs = 500,
                  .greyRow = 3},
                 {.gapMs = 200, .say = Word::S2, .pulseWord = true, .pulseMs = 500, .shift = {-22, 33, 0},
                  .shiftMs = 300},
                 {.gapMs = 200, .say = Word::T3, .pulseWord = true, .part = Part::Row2, .pulseMs = 500,
                  .greyRow = 2},
                 {.gapMs = 200}},
       .slideX = 490, .beforeClosing = 1000ms, .closingRows = false, .joined = Part::Row1},
  };
  // Each page keeps a reference to its entry, so the table is static and every call returns the
  // same one.
  return games;
}
// clang-format on

}  // namespace mirevo
