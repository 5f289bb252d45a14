// Two towers of blocks of different heights: the child taps the taller one, or the shorter one, as
// the instruction asks. A tapped tower says its number of blocks.

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kGap = 50;        // between the two towers
constexpr double kBaseLine = 440;  // where both towers stand

struct Tower {
  engine::ImageRef obj;
  int num = 0;  // its blocks
  bool correct = false;
};

class BlockTowers : public Activity {
 public:
  explicit BlockTowers(App& app)
      : Activity(app, fixedLook({.number = 39, .titleKey = "7-1", .openDelay = 500ms})) {}

 private:
  void build() override;
  Script judge(std::size_t i);

  std::array<Tower, 2> towers_;
};

void BlockTowers::build() {
  const int first = random().between(2, 10);
  int second = random().between(2, 10);
  while (second == first) second = random().between(2, 10);
  const bool taller = random().between(1, 2) == 1;
  setTitleKey(taller ? "7-1" : "7-2");

  auto group = engine().display.group(&exercise());
  group->x = 350, group->y = 260;
  for (std::size_t i = 0; i < towers_.size(); ++i) {
    auto& t = towers_[i];
    t.num = i ? second : first;
    t.obj = engine().display.image(group.get(), "imgs/ctrl/play/block" + std::to_string(t.num) + ".png");
    app().ScalseObj(*t.obj);
    numberSound(t.num);
    onTap(t.obj, [this, i] {
      stop(Channel::Answer);
      spawn(judge(i));
    });
  }
  // Each picture is as tall as its tower, so a tower answers only where its blocks are.
  auto& [a, b] = towers_;
  for (auto& t : towers_) t.obj->y = kBaseLine - group->y - t.obj->height * t.obj->yScale / 2;
  b.obj->x = a.obj->width * a.obj->xScale / 2 + b.obj->width * b.obj->xScale / 2 + kGap;
  (taller == (a.num > b.num) ? a : b).correct = true;
}

Script BlockTowers::judge(std::size_t i) {
  const Tower& t = towers_[i];
  co_await say(t.num, Channel::Answer);
  if (!t.correct) {
    co_await tryAgain();
    co_return;
  }
  for (auto& tower : towers_) tower.obj->clearTouch();
  co_await wait(600ms);
  approve();
  towers_[1 - i].obj->alpha = 0.3;
  co_await wait(lengthOf(app().aud.number[t.num]) + 100ms);
  solve();
}

}  // namespace

ActivityRow blockTowersRow() {
  return {"scripts.play39", [](App& app) { return std::make_unique<BlockTowers>(app); }};
}

}  // namespace mirevo
