/*
 * Lays out the answers of a choice page, judges the tapped one and clears them away at the end.
 * addAnswer() ties each answer's tap to judge(), which speaks it and then goes to tryAgain() or
 * onRight().
 */
#include "scripts/activity/choice.hpp"

#include <algorithm>

#include "state/app.hpp"

namespace mirevo {

std::vector<int> drawDistinct(engine::Random& random, std::vector<int> pool, int right, int count) {
  // Drops every copy of the right value. A pool of 1, 2, 3, 4 with right 3 yields at most three
  // values, even if count is 5.
  std::erase(pool, right);
  std::vector<int> out;
  while (static_cast<int>(out.size()) < count && !pool.empty()) {
    const auto at = static_cast<std::size_t>(random.between(0, static_cast<int>(pool.size()) - 1));
    out.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

Answer& ChoiceActivity::addAnswer(const engine::ObjectRef& obj, const SoundRef& sound, int num) {
  // The first answer refills the slots and each answer uses one up, so there must not be more
  // answers than slots.
  if (dapan.empty()) freeSlots_.assign(style_.slots.begin(), style_.slots.end());
  double x = freeSlots_.front();
  if (!style_.fixedOrder) {
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(freeSlots_.size()) - 1));
    x = freeSlots_[at];
    freeSlots_.erase(freeSlots_.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    freeSlots_.erase(freeSlots_.begin());
  }
  obj->x = x, obj->y = style_.y;
  obj->alpha = 0;
  answers().insert(obj);
  // The first answer added is the correct one; its place on screen comes from the slot.
  dapan.push_back({obj, sound, dapan.empty(), num});
  const std::size_t index = dapan.size() - 1;
  // The tap keeps an index, which stays right as more answers are added.
  onTap(
      obj,
      [this, index] {
        for (int c : style_.stops)
          if (c) engine().audio.stop(c);
        spawn(judge(index));
      },
      Tap::Answer);
  return dapan.back();
}

Script ChoiceActivity::judge(std::size_t index) {
  Answer& a = dapan[index];
  if (a.sound) co_await say(a.sound, style_.sayOn);  // an answer without a voice is judged at once
  if (!a.correct) {
    co_await tryAgain();
    co_return;
  }
  co_await onRight(a);
}

Script ChoiceActivity::enterAnswers() {
  co_await eff().show(answerPanel(), Show::FromRight, {.time = 600});
  for (auto& a : dapan) eff().show(a.obj, style_.appear, {.time = style_.appearMs});
  if (style_.unlockWhenShown) unlock();
}

void ChoiceActivity::leaveAndSolve(double ms, std::vector<engine::ObjectRef> along) {
  // The panel leaves with the given objects, to x 1600, beyond the 800-wide stage. solve() does
  // not wait for these tweens.
  along.insert(along.begin(), answerPanel());
  for (auto& obj : along) registry().add(engine().tweens.to(obj, {.x = 1600.0}, engine::fromMs(ms)));
  solve();
}

std::vector<engine::ObjectRef> ChoiceActivity::others(const Answer& chosen) const {
  std::vector<engine::ObjectRef> out;
  for (const auto& a : dapan)
    if (a.obj != chosen.obj) out.push_back(a.obj);
  return out;
}

}  // namespace mirevo
