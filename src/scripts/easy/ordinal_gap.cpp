// Ordinal numbers, the gap: a row of nine labelled pictures scrolls in with one label missing; the
// child picks the missing one from three on the answer panel.

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// The row scrolls until the item without its label stands third.
class OrdinalGap : public ChoiceActivity {
 public:
  explicit OrdinalGap(App& app)
      : ChoiceActivity(app, {.number = 25, .titleKey = "5", .background = 2, .answerPanel = true},
                       {.slots = {280, 480, 680},
                        .y = 405,
                        .stops = {0, 0, 0},
                        .sayOn = Channel::Any,
                        .appear = Show::TopAlpha,
                        .appearMs = kAppearMs,
                        .unlockWhenShown = false}) {}

 private:
  static constexpr int kItems = 9;
  static constexpr double kAppearMs = 300;
  static constexpr double kStep = 250;  // between the items of the row

  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;
  void makeItem(int n, const std::string& picture);
  int gap() const { return shift_ + 2; }  // the item whose label is missing

  struct Item {
    engine::GroupRef obj;
    engine::ObjectRef tile, label;
  };
  std::vector<Item> items_;
  engine::GroupRef row_;
  engine::ImageRef mark_;  // the question mark on the gap
  int shift_ = 1;          // `r`: the gap is item shift + 2
};

void OrdinalGap::makeItem(int n, const std::string& picture) {
  auto& g = app().global;
  auto& display = engine().display;
  Item it;
  it.obj = display.group(row_.get());
  auto tile = app().builders().bgvuong();
  tile->setScale(0.5 * g.dxSacle, 0.5 * g.dySacle);
  tile->bg2->tint = engine::Color::rgb255(141, 207, 244);
  it.obj->insert(tile);
  auto label = app().number().createthutu(n);
  label->setScale(0.4);
  it.obj->insert(label);
  auto copy = display.image(it.obj.get(), picture);
  copy->setScale(0.8 * g.dxSacle, 0.8 * g.dySacle);
  // The tile hangs just under the picture.
  tile->y = copy->height * copy->yScale / 2 + tile->bg1->height / 4 - 10;
  label->y = tile->y;
  it.obj->x = kStep * n - 100, it.obj->y = 160;
  it.tile = tile, it.label = label;
  // A picture of the row says its ordinal; the gap has none and only bounces.
  if (n != gap()) {
    sayOnTap(it.obj, itemSound(label->num), Channel::Any);
  } else {
    std::weak_ptr<engine::DisplayObject> weak = it.obj;
    onTap(
        it.obj, [this, weak] { eff().click(weak.lock(), {.time = 50}); }, Tap::Explore);
  }
  items_.push_back(std::move(it));
}

void OrdinalGap::build() {
  const auto& picture = random().pick(app().imgs().stt);
  shift_ = random().between(1, 7);
  row_ = engine().display.group(&exercise());
  for (int n = 1; n <= kItems; ++n) makeItem(n, picture);

  auto answer = [&](int n) {
    auto card = app().number().createthutu(n);
    card->setScale(0.6);
    addAnswer(card, itemSound(card->num), n);
  };
  answer(gap());
  for (int wrong : drawDistinct(random(), upTo(kItems), gap())) answer(wrong);

  auto& g = app().global;
  Item& hole = items_[static_cast<std::size_t>(gap() - 1)];
  hole.label->isVisible = false;
  mark_ = engine().display.image(hole.obj.get(), app().imgs().alph[32], 0, hole.tile->y);
  mark_->setScale(0.5 * g.dxSacle, 0.5 * g.dySacle);
  if (hint()) hint()->x = 370, hint()->y = 230;
}

Script OrdinalGap::intro() {
  if (shift_ > 1)
    co_await moveTo(row_, {.x = -kStep * (shift_ - 1)}, std::chrono::milliseconds(750 * (shift_ - 1)));
  co_await enterAnswers();
  // Not while they fade in: a press would stop an answer's entrance and leave it faint.
  co_await wait(engine::fromMs(kAppearMs));
  unlock();
}

Script OrdinalGap::onRight(Answer& chosen) {
  approve();
  co_await wait(1000ms);
  for (auto& other : others(chosen)) eff().hide(other, Hide::ZoomIn, {.time = 300});
  co_await eff().hide(chosen.obj, Hide::ZoomOut, {.time = 300});
  Item& hole = items_[static_cast<std::size_t>(gap() - 1)];
  mark_->isVisible = false;
  hole.label->isVisible = true;
  func().clickeff1({650, 220}, top());
  eff().show(hole.tile, Show::ZoomIn, {.time = 300});
  eff().show(hole.label, Show::ZoomIn, {.time = 300});
  co_await wait(400ms);
  leaveAndSolve(1000);
}

}  // namespace

ActivityRow ordinalGapRow() {
  return {"scripts.play25", [](App& app) { return std::make_unique<OrdinalGap>(app); }};
}

}  // namespace mirevo
