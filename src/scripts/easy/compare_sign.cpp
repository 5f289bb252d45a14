// Which sign? Two numbers side by side; the child picks less than, equals or greater than. The right
// sign then moves between the numbers and the comparison is read aloud.

#include "scripts/activities.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kGap = 350;  // from the first number to the second

class CompareSign : public ChoiceActivity {
 public:
  explicit CompareSign(App& app)
      : ChoiceActivity(app, {.number = 9, .titleKey = "9", .background = 2, .answerPanel = true},
                       {.slots = {270, 490, 710}, .y = 407, .fixedOrder = true}) {}

 private:
  void build() override;
  Script intro() override { return enterAnswers(); }
  Script onRight(Answer& chosen) override;

  engine::GroupRef pair_;  // the two numbers, and after the right answer the sign between them
  NumberImageRef a_, b_;
};

void CompareSign::build() {
  const auto& imgs = app().imgs();
  const auto& ect = app().aud.ect;
  const int a = random().between(1, 20), b = random().between(1, 20);

  pair_ = engine().display.group(&exercise());
  a_ = app().number().createnum(a);
  b_ = app().number().createnum(b);
  b_->x = kGap;
  pair_->insert(a_);
  pair_->insert(b_);
  const auto box = pair_->contentBounds();
  pair_->x = 400 - box.center().x, pair_->y = 210 - box.center().y;
  sayOnTap(a_, numberSound(a), Channel::Explore);
  sayOnTap(b_, numberSound(b), Channel::Explore);

  // Always less, equals, greater from left to right; only the flag follows the numbers.
  const int right = a < b ? 0 : a == b ? 1 : 2;
  const std::array<std::pair<const Path*, const SoundRef*>, 3> signs = {
      {{&imgs.be, &ect.be}, {&imgs.bang, &ect.bang}, {&imgs.lon, &ect.lon}}};
  for (const auto& [picture, word] : signs) {
    auto img = engine().display.image(nullptr, *picture);
    app().ScalseObj(*img);
    addAnswer(img, *word);
  }
  for (std::size_t i = 0; i < dapan.size(); ++i) dapan[i].correct = static_cast<int>(i) == right;
}

Script CompareSign::onRight(Answer& chosen) {
  approve();
  co_await wait(lengthOf(chosen.sound) + 100ms);
  eff().hide(chosen.obj, Hide::ZoomOut, {.time = 200});
  for (auto& other : others(chosen)) eff().hide(other, Hide::ToRight, {.time = 600});
  co_await wait(400ms);

  const auto sign = chosen.obj;
  pair_->insert(sign);
  sign->x = (a_->x + b_->x) / 2, sign->y = a_->y;
  func().clickeff1(sign->stageCenter(), top());
  eff().show(sign, Show::ZoomIn, {.time = 200});
  co_await wait(400ms);

  const SoundRef first = numberSound(a_->num), last = numberSound(b_->num);
  const std::array<std::pair<engine::ObjectRef, SoundRef>, 3> reading = {
      {{a_, first}, {sign, chosen.sound}, {b_, last}}};
  for (const auto& [obj, sound] : reading) {
    play(sound);
    eff().animation(obj, Attention::FlattenY, {.time = 500});
    co_await wait(lengthOf(sound) + 100ms);
  }
  leaveAndSolve(1200);
}

}  // namespace

ActivityRow compareSignRow() {
  return {"scripts.play9", [](App& app) { return std::make_unique<CompareSign>(app); }};
}

}  // namespace mirevo
