// How many animals? One to ten copies of an animal; the child picks their number, and the animals
// are then counted aloud one by one, each getting its number badge.

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// Builds a counting page around one drawn number, count_, which fixes the rows of animals, the
// hidden badges and the right card. After the cards' entrance the child's right pick leads to
// onRight(), which clears the other cards and replays the count from badges_. That list holds
// number i at index i - 1, so build() must fill it in counting order.
constexpr double kColumn = 130;  // distance between the animals of a row

class HowMany : public ChoiceActivity {
 public:
  explicit HowMany(App& app)
      : ChoiceActivity(app, {.number = 8, .titleKey = "8", .background = 2, .answerPanel = true},
                       {.slots = {270, 470, 690}, .y = 407}) {}

 private:
  void build() override;
  Script intro() override { return enterAnswers(); }
  Script onRight(Answer& chosen) override;

  int count_ = 0;
  std::vector<engine::ObjectRef> badges_;
};

void HowMany::build() {
  auto& g = app().global;
  const auto& imgs = app().imgs();
  count_ = drawFromBag(g, random(), "lv8", upTo(10));
  const auto& animal = random().pick(imgs.animal);

  std::array<engine::GroupRef, 2> rows = {engine().display.group(&exercise()),
                                          engine().display.group(&exercise())};
  // Five animals fill a row and x starts again at 0 in the second: animal 7 stands at 130 * (6 %
  // 5) = 130.
  for (int i = 1; i <= count_; ++i) {
    numberSound(i);
    auto& row = *rows[i <= 5 ? 0 : 1];
    const double x = kColumn * ((i - 1) % 5);
    auto item = engine().display.image(&row, animal, x, 0);
    item->setScale(0.7 * g.dxSacle, 0.7 * g.dySacle);
    onTap(
        item,
        [this, item] {
          eff().click(item, {.time = 50});
          play(app().aud.ect.pop);
        },
        Tap::Explore);
    auto badge = app().number().createtronnum(i, 40);
    badge->x = x - 35, badge->y = 30;
    badge->alpha = 0;
    row.insert(badge);
    badges_.push_back(badge);
  }
  // The row's origin is its first animal, not its left edge, so the shift is less than half the
  // width: a row 600 wide starts at 400 - 252 = 148. It is measured here because the loop must
  // have filled the row first.
  rows[0]->x = 400 - 0.42 * rows[0]->contentBounds().width();
  rows[0]->y = 190;
  // With five animals or fewer the second group stays empty and needs no place.
  if (count_ > 5) {
    rows[0]->y = 140;
    rows[1]->x = 400 - 0.42 * rows[1]->contentBounds().width();
    rows[1]->y = 140 + 1.1 * rows[1]->contentBounds().height();
  }

  auto answer = [&](int n) {
    auto img = app().number().createnum(n, {.size = 80});
    addAnswer(img, numberSound(n), n);
  };
  answer(count_);
  for (int wrong : drawDistinct(random(), upTo(10), count_)) answer(wrong);
  if (hint()) hint()->x = dapan[0].obj->x, hint()->y = dapan[0].obj->y + 20;
}

Script HowMany::onRight(Answer& chosen) {
  func().clickeff1(chosen.obj->position(), top());
  approve();
  co_await wait(lengthOf(chosen.sound) + 100ms);
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomOut, {.time = 500});
  co_await moveTo(chosen.obj, {.x = 470.0}, 200ms);
  for (int i = 1; i <= count_; ++i) {
    auto sound = app().aud.number[i];
    play(sound);
    eff().show(badges_[static_cast<std::size_t>(i - 1)], Show::ZoomIn, {.time = 400});
    // Waiting out each number's own sound keeps the spoken numbers from overlapping.
    co_await wait(lengthOf(sound));
  }
  co_await wait(100ms);
  leaveAndSolve(1200, {chosen.obj});
}

}  // namespace

ActivityRow howManyRow() {
  return {"scripts.play8", [](App& app) { return std::make_unique<HowMany>(app); }};
}

}  // namespace mirevo
