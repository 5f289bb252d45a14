// Ordered taps: six number cards in two rows of three; the child taps them from the smallest to the
// largest, or from the largest to the smallest, as the instruction says. The places say nothing of
// the order.

#include <algorithm>
#include <array>

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr std::array<engine::Point, 6> kPlaces = {
    {{260, 180}, {460, 180}, {660, 180}, {260, 360}, {460, 360}, {660, 360}}};
// The widest a number may be, of its card's width: two digits at their full size ran from one side
// of the card's face to the other.
constexpr double kDigitsOnCard = 0.6;

class OrderedTaps : public Activity {
 public:
  explicit OrderedTaps(App& app)
      : Activity(app, {.number = 31,
                       .levelAsText = true,
                       .titleKey = "_31-1",
                       .openDelay = 500ms,
                       .panelAboveTitle = false}) {}

 private:
  struct Card {
    engine::GroupRef obj;
    engine::ObjectRef num;
    SoundRef sound;
  };

  void build() override;
  Script intro() override;
  Script tapped(std::size_t rank);

  std::vector<Card> cards_;  // `arrobj`, in the order they are to be tapped
  std::size_t found_ = 0;    // `sl`
};

void OrderedTaps::build() {
  // A window of 19 consecutive numbers within 1 to 99.
  const int k = random().between(0, 8);
  const bool increasing = random().between(1, 2) == 1;
  setTitleKey(increasing ? "_31-1" : "_31-2");
  auto values = drawDistinct(random(), upTo(10 * k + 19, 10 * k + 1), 0, static_cast<int>(kPlaces.size()));
  std::sort(values.begin(), values.end());
  if (!increasing) std::reverse(values.begin(), values.end());

  std::vector<engine::Point> free(kPlaces.begin(), kPlaces.end());
  for (std::size_t rank = 0; rank < values.size(); ++rank) {
    Card c;
    c.obj = engine().display.group(&exercise());
    auto card = engine().display.image(c.obj.get(), app().imgs().xephinh[0]);
    app().ScalseObj(*card);
    auto num = app().number().createnum(values[rank], {.size = 80});
    Number::fitWidth(*num, kDigitsOnCard * card->contentBounds().width());
    num->alpha = 0;
    c.obj->insert(num);
    c.num = num;
    c.sound = numberSound(values[rank]);
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(free.size()) - 1));
    c.obj->moveTo(free[at]);
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    onTap(c.obj, [this, rank] { spawn(tapped(rank)); });
    cards_.push_back(std::move(c));
  }
}

Script OrderedTaps::intro() {
  for (auto& c : cards_) eff().show(c.num, Show::ZoomIn, {.time = 10.0 * random().between(30, 50)});
  co_await wait(lengthOf(app().aud.title));
  unlock();
}

Script OrderedTaps::tapped(std::size_t rank) {
  if (rank != found_) {
    co_await tryAgain();
    co_return;
  }
  Card& c = cards_[rank];
  c.obj->clearTouch();
  eff().hide(c.obj, Hide::ZoomOut, {.time = 300});
  func().clickeff1(c.obj->position(), exercise());
  approve();
  stop(Channel::Answer);
  // Input is free again when the number ends, after the last card too: no card is left by then.
  spawn([](OrderedTaps* self, SoundRef number) -> Script {
    co_await self->say(number, Channel::Answer);
    self->unlock();
  }(this, c.sound));
  if (++found_ < cards_.size()) co_return;
  co_await wait(lengthOf(c.sound) + 200ms);
  solve();
}

}  // namespace

ActivityRow orderedTapsRow() {
  return {"scripts.play_31", [](App& app) { return std::make_unique<OrderedTaps>(app); }};
}

}  // namespace mirevo
