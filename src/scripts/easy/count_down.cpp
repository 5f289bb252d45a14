// Counting down: ten pictures under a big 10. Each picture tapped goes away and the number drops by
// one and is said; at 0 the page is solved. The number itself can be tapped to hear it again.

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kStart = 10;
constexpr double kColumn0 = 205, kColumn = 125;  // x of the first column, and between columns
constexpr double kRow[2] = {270, 390};
const engine::Point kNumeral{460, 155};

class CountDown : public Activity {
 public:
  explicit CountDown(App& app) : Activity(app, {.number = 22, .titleKey = "22", .background = 1}) {}

 private:
  void build() override;
  Script intro() override;
  void take(const engine::ObjectRef& copy);
  Script afterTake();

  int count_ = kStart;
  std::vector<NumberImageRef> numerals_;  // [n] shows n; only the current count's is shown
  std::vector<engine::ImageRef> copies_;
};

void CountDown::build() {
  auto& g = app().global;
  const Path& picture = random().pick(app().imgs().bigvoc);
  for (int n = 0; n <= kStart; ++n) {
    auto numeral = app().number().createnum(n, {.size = 80});
    numeral->moveTo(kNumeral);
    numeral->alpha = 0;
    exercise().insert(numeral);
    numerals_.push_back(numeral);
    sayOnTap(numeral, numberSound(n), Channel::Explore);
    if (n == 0) continue;
    const int i = n - 1;
    auto copy = engine().display.image(&exercise(), picture, kColumn0 + kColumn * (i % 5), kRow[i / 5]);
    copy->setScale(0.8 * g.dxSacle, 0.8 * g.dySacle);
    copy->alpha = 0;
    onTap(copy, [this, copy] { take(copy); });
    copies_.push_back(copy);
  }
}

Script CountDown::intro() {
  if (hint()) hint()->moveTo({370, 230});
  const double times[3] = {300, 400, 500};
  for (auto& copy : copies_) eff().show(copy, Show::ZoomIn, {.time = times[random().between(0, 2)]});
  co_await wait(lengthOf(app().aud.title));
  play(app().aud.number[kStart]);
  // Nothing can interrupt this entrance: input is still locked.
  co_await eff().show(numerals_[kStart], Show::TopAlpha, {.time = 300});
  unlock();
}

void CountDown::take(const engine::ObjectRef& copy) {
  copy->clearTouch();
  eff().hide(numerals_[static_cast<std::size_t>(count_)], Hide::BottomAlpha, {.time = 300});
  --count_;
  play(app().aud.number[count_]);
  eff().show(numerals_[static_cast<std::size_t>(count_)], Show::TopAlpha, {.time = 300});
  eff().hide(copy, Hide::ZoomOut, {.time = 300, .remove = true});
  spawn(afterTake());
}

Script CountDown::afterTake() {
  co_await wait(500ms);
  if (count_ > 0) {
    unlock();
    co_return;
  }
  co_await wait(500ms);
  solve();
}

}  // namespace

ActivityRow countDownRow() {
  return {"scripts.play22", [](App& app) { return std::make_unique<CountDown>(app); }};
}

}  // namespace mirevo
