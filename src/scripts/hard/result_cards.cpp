// Result cards, against the clock: two cards with a small sum or difference, and a target in the
// mascot's bubble; the child taps the card that matches the target, as often as thirty seconds
// allow. Two pages of one family: the target is the right card's result, or its sum with the
// addends swapped.

#include "scripts/activities.hpp"
#include "scripts/activity/quiz.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

struct CardQuiz {
  int number;
  const char* titleKey;
  double titleY;
  bool music;
  bool subtract;  // a card may take away as well as add
  bool swapped;   // the bubble shows the right card's addends swapped, as text
  Duration resultDelay;
  bool unlockWhenLate;  // a question due after time-up unlocks input (its cards stay inert)
};

const CardQuiz kCardQuizzes[] = {
    {22, "_22", 25, true, true, false, 1000ms, false},
    {29, "_29", 28, false, false, true, 500ms, true},
};

constexpr double kCardWidth = 350, kCardHeight = 100;
constexpr double kSecondCardY = 160;  // the second card stands this far below the first

struct Card : engine::Group {
  int num = 0;  // the card's result
  Problem problem;
  bool correct = false;
};
using CardRef = std::shared_ptr<Card>;

class ResultCards : public QuizActivity {
 public:
  ResultCards(App& app, const CardQuiz& quiz)
      : QuizActivity(app,
                     {.number = quiz.number,
                      .titleKey = quiz.titleKey,
                      .titleY = quiz.titleY,
                      .openDelay = 500ms,
                      .music = quiz.music,
                      .panelAboveTitle = false,
                      .hint = false},
                     {.resultDelay = quiz.resultDelay}),
        quiz_(quiz) {}

 private:
  void buildQuestions() override;
  void firstQuestion() override { spawn(ask()); }
  void timeUpCleanup() override;
  void resultCleanup() override;

  Script ask();
  Script judge(CardRef card, engine::ObjectRef target);
  Problem draw();
  CardRef makeCard(const Problem& p, double y);

  const CardQuiz& quiz_;
  engine::GroupRef gnum_;                   // the cards, at (460, 200)
  std::vector<CardRef> num_;                // every card made, two a question
  std::vector<engine::ObjectRef> arrnum1_;  // every target made; the last one is current
};

void ResultCards::buildQuestions() {
  gnum_ = engine().display.group(&exercise());
  gnum_->x = 460, gnum_->y = 200;
}

Problem ResultCards::draw() {
  const bool add = !quiz_.subtract || random().between(0, 1) == 0;
  return (add ? func().cong(2, 10) : func().tru(2, 10)).value_or(Problem{});
}

CardRef ResultCards::makeCard(const Problem& p, double y) {
  auto& display = engine().display;
  auto card = std::make_shared<Card>();
  auto shadow = display.rect(card.get(), 3, 3, kCardWidth, kCardHeight, {0, 0, 0});
  shadow->alpha = 0.2;
  auto face = display.rect(card.get(), 0, 0, kCardWidth, kCardHeight, engine::Color::rgb255(255, 100, 255));
  face->strokeWidth = 2;
  face->stroke = {1, 1, 1};
  face->edged = true;

  auto sign = display.image(nullptr, p._dau);
  sign->setScale(0.65);
  app().ScalseObj(*sign);
  const double signWidth = sign->width * sign->xScale;
  // Each operand's inner edge stands one sign width from the centre.
  auto operand = [&](int value, double side) {
    auto n = app().number().createnum(value, {.size = 60});
    if (!n) return;
    n->x = side * (n->contentBounds().width() / 2 + signWidth);
    card->insert(n);
  };
  operand(p.sh1, -1);
  card->insert(sign);
  operand(p.sh2, 1);

  card->num = p.kq;
  card->problem = p;
  card->y = y;
  card->alpha = 0;
  numberSound(p.kq);
  gnum_->insert(card);
  num_.push_back(card);
  return card;
}

Script ResultCards::ask() {
  if (timeUp()) {
    if (quiz_.unlockWhenLate) unlock();
    co_return;
  }
  const Problem first = draw();
  Problem second = draw();
  while (second.kq == first.kq) second = draw();
  CardRef cards[] = {makeCard(first, 0), makeCard(second, kSecondCardY)};
  CardRef right = cards[random().between(0, 1)];
  right->correct = true;
  const Effect inLeft = eff().show(cards[0], Show::FromLeft, {.time = 300});
  const Effect inRight = eff().show(cards[1], Show::FromRight, {.time = 300});

  engine::ObjectRef target;
  if (quiz_.swapped) {
    const Problem& p = right->problem;
    auto sum = engine().display.text(nullptr, std::to_string(p.sh2) + " + " + std::to_string(p.sh1), 0, 0, "",
                                     40, engine::Color::rgb255(255, 0, 0));
    sum->outline = engine::kEdgeLine;  // the one edge, as the printed numbers have it
    target = sum;
  } else {
    target = app().number().createnum(right->num, {.size = 60});
  }
  placeTarget(target);
  arrnum1_.push_back(target);
  const Effect shown = eff().show(target, Show::TopAlpha, {.time = 200});
  co_await shown;
  // A card takes taps only once it stands in its place: one tapped on its way in would stay there.
  co_await inLeft;
  co_await inRight;
  if (timeUp()) co_return;
  for (auto& card : cards) {
    onTap(card, [this, card, target] {
      mascot().fnormal();
      beginJudging();
      spawn(judge(card, target));
    });
  }
  unlock();
}

Script ResultCards::judge(CardRef card, engine::ObjectRef target) {
  co_await say(app().aud.number[card->num]);
  if (!card->correct) {
    endJudging();
    co_await tryAgain();
    co_return;
  }
  play(app().aud.ect.tapdung);
  func().effself(*card, exercise(), 100, 20);
  countRight();
  endJudging();
  const std::size_t first = num_.size() - 2;
  for (std::size_t i = first; i < num_.size(); ++i) {
    num_[i]->clearTouch();
    eff().hide(num_[i], Hide::ZoomIn, {.time = 300});
  }
  const Effect gone = eff().hide(target, Hide::ZoomIn, {.time = 300});
  co_await gone;
  spawn(ask());
}

void ResultCards::timeUpCleanup() {
  for (auto& card : num_) card->clearTouch();
}

void ResultCards::resultCleanup() {
  for (auto& card : num_) vanish(card);
  if (quiz_.swapped) gnum_->alpha = 0;
}

}  // namespace

std::vector<ActivityRow> resultCardRows() {
  return familyRows<ResultCards>(Series::Hard, kCardQuizzes);
}

}  // namespace mirevo
