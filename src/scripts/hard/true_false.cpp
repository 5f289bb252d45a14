// True or false, against the clock: one number sentence at a time, a + b = c or a - b = c with terms
// up to 20, shown with its right result or a wrong one; the child presses true or false.

#include "engine/button.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/quiz.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kLine = 150;                           // the sentence's middle line inside its group
constexpr double kFirstLeft = 160, kResultRight = 750;  // where the sentence begins and ends
constexpr double kButtonWidth = 170, kButtonHeight = 96;

struct Statement : engine::Group {
  int sai = 2;  // 1: the shown result is wrong, 2: it is right
};
using StatementRef = std::shared_ptr<Statement>;

class TrueFalse : public QuizActivity {
 public:
  explicit TrueFalse(App& app)
      : QuizActivity(app,
                     {.number = 32,
                      .levelAsText = true,
                      .titleKey = "_32",
                      .openDelay = 500ms,
                      .panelAboveTitle = false},
                     {.box = {50, 150}, .boxCorrected = false, .bubble = false, .countFrom = -1}) {}

 private:
  void buildQuestions() override;
  void standing() override;
  void atGo() override;
  void firstQuestion() override { next(); }
  void resultCleanup() override;

  // Makes the next statement; every statement made but the first follows a right answer.
  void next();
  StatementRef makeStatement();
  engine::ButtonRef makeButton(const Paths& pictures, double x, int rightWhen);
  void pressed(int rightWhen);
  void restore(const StatementRef& dimmed);

  std::vector<StatementRef> oper_;  // every statement made; the last one is current
  StatementRef cur_;
  engine::ButtonRef btntrue_, btnfalse_;
  engine::TimerRef timer_;  // the false button's pending restore
};

void TrueFalse::buildQuestions() {
  const auto& imgs = app().imgs();
  btntrue_ = makeButton(imgs.btntrue, 360, 2);
  btnfalse_ = makeButton(imgs.btnfalse, 560, 1);
}

engine::ButtonRef TrueFalse::makeButton(const Paths& pictures, double x, int rightWhen) {
  auto b = engine::newButton(engine(), &exercise(),
                             {pictures.at(0), pictures.at(1), kButtonWidth, kButtonHeight}, x, 370);
  app().ScalseObj(*b);
  b->alpha = 0;
  b->actOnPress = true;
  b->onPress = [this, rightWhen](engine::Button&) { pressed(rightWhen); };
  return b;
}

void TrueFalse::standing() {
  if (hint()) hint()->x = 370, hint()->y = 230;
}

void TrueFalse::atGo() {
  eff().show(btntrue_, Show::Appear, {.time = 300});
  eff().show(btnfalse_, Show::Appear, {.time = 300});
}

StatementRef TrueFalse::makeStatement() {
  auto& g = app().global;
  const auto& imgs = app().imgs();
  const Problem p = (random().between(0, 1) ? func().cong(10, 20) : func().tru(10, 20)).value_or(Problem{});
  auto s = std::make_shared<Statement>();
  s->sai = random().between(1, 2);
  int shown = p.kq;
  if (s->sai == 1) {
    shown += random().between(-9, 9);
    if (shown < 0) shown = random().between(1, 20);
    if (shown == p.kq) s->sai = 2;
  }
  auto number = [&](int value) {
    auto n = app().number().createnum(value, {.size = 65});
    n->y = kLine;
    s->insert(n);
    return n;
  };
  auto sh1 = number(p.sh1);
  sh1->x = kFirstLeft + sh1->contentBounds().width() / 2;
  auto kq = number(shown);
  kq->x = kResultRight - kq->contentBounds().width() / 2;
  auto sh2 = number(p.sh2);
  sh2->x = (sh1->x + kq->x) / 2;
  auto sign = [&](const std::string& path, double x) {
    auto img = engine().display.image(s.get(), path, x, kLine);
    img->setScale(0.8 * g.dxSacle, 0.8 * g.dySacle);
  };
  sign(p._dau, (sh1->x + sh2->x) / 2);
  sign(imgs.bang, (sh2->x + kq->x) / 2);
  s->y = 60;
  s->alpha = 0;
  exercise().insert(s);
  oper_.push_back(s);
  return s;
}

void TrueFalse::next() {
  if (timeUp()) return;
  mascot().fnormal();
  countRight();  // the count starts below zero: the first statement lifts it to nothing right yet
  cur_ = makeStatement();
  eff().show(cur_, Show::FromTop, {.time = 300});
}

void TrueFalse::pressed(int rightWhen) {
  if (!active() || locked() || timeUp() || !cur_) return;
  lock();
  const StatementRef shown = cur_;
  if (shown->sai == rightWhen) {
    eff().hide(shown, Hide::BottomAlpha, {.time = 300});
    play(app().aud.ect.tapdung);
    next();
    unlock();
    return;
  }
  shown->alpha = 0.4;
  const bool onFalse = rightWhen == 1;
  if (onFalse) {
    if (timer_) timer_->cancel();
    timer_ = after(600ms, [this, shown] { restore(shown); });
  }
  mascot().flose({}, [this, shown, onFalse] {
    unlock();
    if (!onFalse) restore(shown);
  });
}

// A dimmed statement comes back only while it is still asked: never over the result.
void TrueFalse::restore(const StatementRef& dimmed) {
  if (!timeUp() && dimmed == cur_) dimmed->alpha = 1;
}

void TrueFalse::resultCleanup() {
  if (timer_) timer_->cancel();
  if (cur_) eff().hide(cur_, Hide::BottomAlpha, {.time = 300});
  eff().hide(btntrue_, Hide::ToLeft, {.time = 300});
  eff().hide(btnfalse_, Hide::ToRight, {.time = 300});
}

}  // namespace

ActivityRow trueFalseRow() {
  return {"scripts.play_32", [](App& app) { return std::make_unique<TrueFalse>(app); }};
}

}  // namespace mirevo
