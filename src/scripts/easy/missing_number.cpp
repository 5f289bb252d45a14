// Missing number: four pictures labelled with a run of numbers, up or down; one label hides behind a
// question mark and the child picks it from three. Then the label shows and the row is read aloud.
// The easy page counts by one within ten; the hard one counts by two or five up to a hundred.

#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/choice.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

enum class Step { One, TwoOrFive };

struct MissingRun {
  const char* scene;
  int number;
  Step step;
  int top;                   // the runs and the wrong answers stay within 1 to top
  int hiddenFrom, hiddenTo;  // the hidden place is drawn from these (0 is the leftmost)
  bool allEnter;             // every item comes in with the intro, not only the hidden one
  Duration openDelay;
  bool hint, panelAboveTitle;
  std::array<double, 3> slots;
  double answerY;
};

const MissingRun kRuns[] = {
    {"scripts.play5", 5, Step::One, 10, 1, 2, false, 100ms, true, true, {270, 490, 690}, 404},
    {"scripts.play_1", 1, Step::TwoOrFive, 100, 3, 3, true, 500ms, false, false, {270, 470, 670}, 402},
};

constexpr int kCount = 4;
constexpr double kPitch = 180;       // between the items' centres
constexpr double kRowMiddle = 380;   // the middle of the row on the stage
constexpr double kLabelOffset = 60;  // the label stands this far right of and below the picture
const Rgb kUnknown{118, 118, 118};   // the hidden label's disc

struct Item {
  engine::GroupRef group;
  engine::ImageRef picture, faded, hoi;
  DiscNumberRef label;
  int value = 0;
};

class MissingNumber : public ChoiceActivity {
 public:
  MissingNumber(App& app, const MissingRun& run)
      : ChoiceActivity(app,
                       {.number = run.number,
                        .titleKey = "5",
                        .background = 2,
                        .answerPanel = true,
                        .openDelay = run.openDelay,
                        .panelAboveTitle = run.panelAboveTitle,
                        .hint = run.hint},
                       {.slots = run.slots, .y = run.answerY}),
        run_(run) {}

 private:
  void build() override;
  Script intro() override;
  Script onRight(Answer& chosen) override;
  std::vector<int> drawRun();
  Item makeItem(int value, std::size_t pictureAt);

  const MissingRun& run_;
  std::vector<Item> items_;
  std::size_t hidden_ = 0;
  DiscNumberRef rightDisc_;
};

std::vector<int> MissingNumber::drawRun() {
  std::vector<int> run =
      run_.step == Step::One ? func().daysocap1(kCount, 1, run_.top) : func().dayso(1, run_.top);
  if (random().between(0, 1)) std::reverse(run.begin(), run.end());
  return run;
}

Item MissingNumber::makeItem(int value, std::size_t pictureAt) {
  const auto& imgs = app().imgs();
  Item item{engine().display.group(), nullptr, nullptr, nullptr, nullptr, value};
  item.picture = engine().display.image(item.group.get(), imgs.bigvoc[pictureAt]);
  app().ScalseObj(*item.picture);
  item.faded = engine().display.image(item.group.get(), imgs.bigvoc_mo[pictureAt]);
  app().ScalseObj(*item.faded);
  item.faded->alpha = 0;
  item.label = app().number().createtronnum(value, 85);
  item.label->x = item.label->y = kLabelOffset;
  item.group->insert(item.label);
  item.group->anchorChildren = true;
  numberSound(value);
  return item;
}

void MissingNumber::build() {
  const auto& imgs = app().imgs();
  const auto run = drawRun();
  const auto pictureAt =
      static_cast<std::size_t>(random().between(0, static_cast<int>(imgs.bigvoc.size()) - 1));
  hidden_ = static_cast<std::size_t>(random().between(run_.hiddenFrom, run_.hiddenTo));

  auto row = engine().display.group(&exercise());
  for (std::size_t i = 0; i < run.size(); ++i) {
    Item item = makeItem(run[i], pictureAt);
    item.group->x = kPitch * static_cast<double>(i);
    row->insert(item.group);
    if (run_.allEnter) item.group->alpha = 0;
    items_.push_back(item);
  }
  row->x = kRowMiddle - row->contentBounds().center().x;
  row->y = 180;

  for (std::size_t i = 0; i < items_.size(); ++i)
    if (i != hidden_) sayOnTap(items_[i].group, app().aud.number[items_[i].value], Channel::Explore);

  // The hidden item, which says nothing: faded picture, grey disc without digits, a yellow question mark on
  // it.
  Item& h = items_[hidden_];
  h.group->alpha = 0;
  h.faded->alpha = 1;
  h.label->setcolor(kUnknown);
  h.label->obj->alpha = 0;
  h.hoi = engine().display.image(h.group.get(), imgs.smallnum.hoi, kLabelOffset, kLabelOffset);
  app().ScalseObj(*h.hoi);
  h.hoi->tint = engine::Color::rgb255(255, 255, 0);
  std::weak_ptr<engine::DisplayObject> hidden = h.group;
  onTap(
      h.group, [this, hidden] { eff().click(hidden.lock()); }, Tap::Explore);

  const int right = h.value;
  rightDisc_ = app().number().createtronnum(right, 85);
  addAnswer(rightDisc_, numberSound(right), right);
  for (int wrong : drawDistinct(random(), upTo(run_.top), right))
    addAnswer(app().number().createtronnum(wrong, 85), numberSound(wrong), wrong);
  if (hint()) hint()->x = dapan[0].obj->x, hint()->y = dapan[0].obj->y + 20;
}

Script MissingNumber::intro() {
  auto& h = items_[hidden_];
  if (run_.allEnter) {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (i != hidden_)
        eff().show(items_[i].group, Show::ZoomIn, {.time = 300.0 + 100.0 * static_cast<double>(i)});
    co_await eff().show(h.group, Show::FromRight, {.time = 900});
  } else {
    co_await eff().show(h.group, Show::ZoomIn, {.time = 300});
  }
  co_await enterAnswers();
}

Script MissingNumber::onRight(Answer& chosen) {
  approve();
  co_await wait(lengthOf(chosen.sound) + 100ms);
  for (auto& other : others(chosen)) eff().hide(other, Hide::Appear, {.time = 300});
  tween(chosen.obj, {.x = 500.0}, 400ms);
  Item& h = items_[hidden_];
  h.label->setcolor(rightDisc_->getcolor());
  h.hoi->alpha = 0;
  h.label->obj->alpha = 1;
  h.faded->alpha = 0;

  co_await wait(1000ms);
  for (auto& item : items_) {
    const SoundRef sound = app().aud.number[item.value];
    play(sound);
    eff().animation(item.group, Attention::FlattenY, {.time = 500});
    co_await wait(lengthOf(sound) + 100ms);
  }
  leaveAndSolve(1000, {chosen.obj});
}

}  // namespace

std::vector<ActivityRow> missingNumberRows() {
  return familyRows<MissingNumber>(kRuns);
}

}  // namespace mirevo
