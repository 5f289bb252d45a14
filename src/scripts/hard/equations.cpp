// Equation choice: a number sentence with a question mark in place of one number; the child picks
// that number from three answers. Nine pages of one family, differing only in the data below.

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// The kind picks which call draw() makes, the plus or minus picture in build(), and the number of
// terms, three for AddThree and SubtractThree and two for the others. TensAndUnits also has its
// own sign offset, its own pool of wrong answers and an extra step in onRight().
enum class Sum { Add, Subtract, TensAndUnits, AddThree, SubtractThree };
enum class Hidden { Result, ATerm };
// The pool the wrong answers are drawn from. NextNine depends on the numbers drawn, running from
// one to nine above the first term, so a first term of 30 gives 31 to 39.
enum class Wrong { OneToTen, NextNine, WholeTens };

struct Equation {
  int number;
  Sum sum;
  // The range handed to the draw as it stands, before times is applied.
  int min, max;
  int times;  // the tens members multiply every drawn number by 10
  Hidden hidden;
  double termSize, answerSize;
  // A row with two terms leaves the third entry at 0, which is not read because build() places
  // only as many terms as the sentence has.
  std::array<double, 3> x;  // the terms' centres on the row
  double result;            // the result base R
  double signScale;
  Wrong wrong;
  const char* titleKey;
  double answerY;
};

// clang-format off
const Equation kEquations[] = {
    {2, Sum::Add, 2, 10, 1, Hidden::Result, 80, 70, {150, 400}, 650, 0.8, Wrong::OneToTen, "3", 400},
    {3, Sum::Subtract, 2, 10, 1, Hidden::Result, 80, 70, {150, 400}, 650, 0.8, Wrong::OneToTen, "4", 402},
    {4, Sum::TensAndUnits, 1, 9, 1, Hidden::Result, 80, 70, {150, 400}, 650, 0.8, Wrong::NextNine, "3", 402},
    {5, Sum::AddThree, 3, 10, 1, Hidden::Result, 70, 70, {120, 300, 500}, 730, 0.7, Wrong::OneToTen, "3", 402},
    {6, Sum::SubtractThree, 3, 10, 1, Hidden::Result, 70, 70, {120, 300, 500}, 730, 0.7, Wrong::OneToTen, "4", 402},
    {7, Sum::Add, 2, 20, 1, Hidden::ATerm, 80, 70, {120, 400}, 680, 0.8, Wrong::OneToTen, "5", 402},
    {8, Sum::Subtract, 2, 20, 1, Hidden::ATerm, 80, 70, {120, 400}, 680, 0.8, Wrong::OneToTen, "5", 402},
    {9, Sum::Add, 2, 10, 10, Hidden::Result, 65, 65, {150, 400}, 700, 0.8, Wrong::WholeTens, "3", 402},
    {10, Sum::Subtract, 2, 10, 10, Hidden::Result, 65, 65, {150, 400}, 700, 0.8, Wrong::WholeTens, "4", 402},
};
// clang-format on

class EquationChoice : public ChoiceActivity {
 public:
  // The base is constructed before eq_ is bound, so its settings are read from the parameter. The
  // row itself is kept by reference and must outlive the page, as the entries of kEquations do.
  EquationChoice(App& app, const Equation& eq)
      : ChoiceActivity(app,
                       {.number = eq.number,
                        .titleKey = eq.titleKey,
                        .background = 2,
                        .answerPanel = true,
                        .openDelay = 500ms,
                        .panelAboveTitle = false,
                        .hint = false,
                        .buildInCreate = eq.number == 2 || eq.number == 3 || eq.number == 8},
                       {.y = eq.answerY, .stops = {2, 3, 4}}),
        eq_(eq) {}

 private:
  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;
  Problem draw();
  engine::ObjectRef sign(const std::string& path, const SoundRef& word, double x);

  const Equation& eq_;
  engine::GroupRef row_;  // `pheptoan`, the sentence
  std::vector<NumberImageRef> terms_;
  // hiddenNumber_ is no extra picture: it points to kq_ or to one of terms_, so changing its alpha
  // changes the number in the sentence itself.
  NumberImageRef kq_, hiddenNumber_;
  engine::ImageRef hoi_;  // the question mark
};

Problem EquationChoice::draw() {
  auto& f = func();
  std::optional<Problem> p;
  switch (eq_.sum) {
    case Sum::Add:
      p = f.cong(eq_.min, eq_.max);
      break;
    case Sum::Subtract:
      p = f.tru(eq_.min, eq_.max);
      break;
    case Sum::TensAndUnits:
      p = f.congchuc(eq_.min, eq_.max);
      break;
    case Sum::AddThree:
      p = f.cong3so(eq_.min, eq_.max);
      break;
    case Sum::SubtractThree:
      p = f.tru3so(eq_.min, eq_.max);
      break;
  }
  Problem out = p.value_or(Problem{});
  // Scaling the terms and the result alike keeps the sentence true: 3 + 4 = 7 becomes 30 + 40 =
  // 70.
  out.kq *= eq_.times, out.sh1 *= eq_.times, out.sh2 *= eq_.times, out.sh3 *= eq_.times;
  return out;
}

engine::ObjectRef EquationChoice::sign(const std::string& path, const SoundRef& word, double x) {
  auto& g = app().global;
  auto img = engine().display.image(row_.get(), path, x, 200);
  img->setScale(eq_.signScale * g.dxSacle, eq_.signScale * g.dySacle);
  sayOnTap(img, word, Channel::Sign);
  return img;
}

void EquationChoice::build() {
  const auto& imgs = app().imgs();
  const auto& ect = app().aud.ect;
  const Problem p = draw();
  const bool three = eq_.sum == Sum::AddThree || eq_.sum == Sum::SubtractThree;
  const bool adding = eq_.sum == Sum::Add || eq_.sum == Sum::TensAndUnits || eq_.sum == Sum::AddThree;
  row_ = engine().display.group(&exercise());

  auto numberAt = [&](int value, double x) {
    auto n = app().number().createnum(value, {.size = eq_.termSize});
    n->x = x, n->y = 200;
    row_->insert(n);
    return n;
  };
  std::vector<int> values = {p.sh1, p.sh2};
  if (three) values.push_back(p.sh3);
  for (std::size_t i = 0; i < values.size(); ++i) terms_.push_back(numberAt(values[i], eq_.x[i]));
  const double firstHalf = terms_[0]->contentBounds().width() / 2;
  kq_ = numberAt(p.kq, 0);
  // Pins the result's right edge rather than its centre, so a wider number grows to the left. With
  // a base of 650, a first term 60 wide and a result 100 wide, the centre is 650 - 50 + 30 = 630
  // and the right edge 680; a result as wide as the first term is centred on the base.
  kq_->x = eq_.result - kq_->contentBounds().width() / 2 + firstHalf;

  const std::string& signPicture = adding ? imgs.cong : imgs.tru;
  const SoundRef& signWord = adding ? ect.cong : ect.tru;
  for (std::size_t i = 0; i + 1 < terms_.size(); ++i) {
    // Midway between the centres of the two neighbours: terms at 150 and 400 put the sign at 275.
    double x = (terms_[i]->x + terms_[i + 1]->x) / 2;
    auto s = sign(signPicture, signWord, x);
    if (eq_.sum == Sum::TensAndUnits) s->x += s->contentWidth() * s->xScale / 4;
  }
  // Needs the final x of kq_, so it comes after the result has been placed.
  sign(imgs.bang, ect.bang, (terms_.back()->x + kq_->x) / 2);

  hiddenNumber_ = kq_;
  // Only the first two terms are candidates; both rows that hide a term have exactly two.
  if (eq_.hidden == Hidden::ATerm) hiddenNumber_ = terms_[static_cast<std::size_t>(random().between(0, 1))];
  hiddenNumber_->alpha = 0;
  // The hidden number gets no tap sound, since it would speak the answer.
  for (auto& t : terms_)
    if (t != hiddenNumber_) sayOnTap(t, numberSound(t->num), Channel::Explore);
  if (eq_.hidden == Hidden::ATerm) sayOnTap(kq_, numberSound(kq_->num), Channel::Explore);

  // The digits' own "?", at the size of the number it stands for: the letters' "?" at the signs' scale
  // was thinner than the digits beside it, shorter, and off their baseline.
  hoi_ = engine().display.image(row_.get(), imgs.num.hoi, hiddenNumber_->x, 200);
  hoi_->setScale(eq_.termSize / 100 * app().global.dxSacle, eq_.termSize / 100 * app().global.dySacle);
  onTap(
      hoi_, [this] { eff().click(hoi_, {.time = 50}); }, Tap::Explore);

  // Measured once numbers, signs and question mark are all in the row, because their widths vary
  // with the draw. The whole row is then shifted to centre on (400, 200): a box centred at x 430
  // moves it by -30.
  const auto box = row_->contentBounds();
  row_->x += 400 - box.center().x;
  row_->y += 200 - box.center().y;

  // Taken from the hidden picture and not from p.kq, as the answer may be a term; times is already
  // in it.
  const int right = hiddenNumber_->num;
  std::vector<int> pool;
  switch (eq_.wrong) {
    case Wrong::OneToTen:
      pool = upTo(10);
      break;
    case Wrong::NextNine:
      pool = upTo(p.sh1 + 9, p.sh1 + 1);
      break;
    case Wrong::WholeTens:
      for (int t = 10; t <= 100; t += 10) pool.push_back(t);
      break;
  }
  auto answer = [&](int n) {
    addAnswer(app().number().createnum(n, {.size = eq_.answerSize}), numberSound(n), n);
  };
  answer(right);
  for (int wrong : drawDistinct(random(), pool, right)) answer(wrong);
  numberSound(p.kq);
  for (int v : values) numberSound(v);
}

Script EquationChoice::intro() {
  // Runs on its own timer, so the page opens by the length of the title and not by the end of the
  // animations below.
  after(lengthOf(app().aud.title), [this] { unlock(); });
  eff().animation(hoi_, Attention::Pop, {.time = 500});
  // The answers appear only after the panel has finished sliding in; they then zoom in together,
  // as none of those effects is awaited.
  co_await eff().show(answerPanel(), Show::FromRight, {.time = 600});
  for (auto& a : dapan) eff().show(a.obj, Show::ZoomIn, {.time = 200});
}

Script EquationChoice::onRight(Answer& chosen) {
  const Duration heard = lengthOf(chosen.sound);
  approve();
  for (auto& other : others(chosen)) eff().hide(other, Hide::ToRight, {.time = 500});
  tween(chosen.obj, {.x = 500.0}, 500ms, engine::Easing::OutExpo);
  if (eq_.sum == Sum::TensAndUnits) {
    co_await wait(heard);
    eff().animation(terms_[0]->chuc, Attention::Pulse, {.time = 300});
    eff().animation(terms_[1], Attention::Pulse, {.time = 600});
    // Outlasts the longer of the two pulses, 600 ms, before the chosen answer is taken away.
    co_await wait(700ms);
  } else {
    co_await wait(heard + 100ms);
  }
  eff().hide(chosen.obj, Hide::ZoomOut, {.time = 300});
  // The row was shifted in build(), so the question mark's own x and y would miss; its stage
  // centre gives the place for an effect drawn in top().
  func().clickeff1(hoi_->stageCenter(), top());
  // The number fades in where the question mark stood, as build() gave both the same x and y in
  // the row.
  eff().show(hiddenNumber_, Show::ZoomIn, {.time = 300});
  hoi_->alpha = 0;
  const SoundRef revealed = numberSound(hiddenNumber_->num);
  play(revealed);
  // Lets the revealed number be heard to its end before the page leaves.
  co_await wait(lengthOf(revealed) + 100ms);
  leaveAndSolve(1200);
}

}  // namespace

std::vector<ActivityRow> equationRows() {
  return familyRows<EquationChoice>(Series::Hard, kEquations);
}

}  // namespace mirevo
