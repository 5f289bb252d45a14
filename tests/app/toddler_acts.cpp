// What the toddler does: taps, bursts, mashing, several fingers, drags, the panel's buttons.

#include "app/toddler.hpp"

#include <iterator>

#include "sources/func.hpp"
#include "sources/imgs.hpp"

namespace testing_support {

using namespace std::chrono_literals;

namespace {
// Searching backwards from position 0 can only match at the start, so this is a prefix test:
// "scripts.play1" and "scripts.play_1" pass, "scripts.menu" does not.
bool onActivity(const AppHarness& h) {
  return h.scene().rfind("scripts.play", 0) == 0;
}
}  // namespace

void Toddler::act() {
  // While an advert's end is pending no act touches the app; frames run until frame() has reported
  // the advert closed and cleared advertEnds_.
  if (advertEnds_) return watchAdvert();
  // Off the pages (a tap found the home button, then the menu's buttons) the child is led back.
  if (!onActivity(h_) && !h_.engine.scenes.changing()) {
    lift();
    run(std::chrono::milliseconds(between(0, 1000)));
    h_.app->func().openAtOnce(home_);
    run(100ms);
    return;
  }
  // One roll picks the act by rising bounds, so each share is the gap between two of them: a roll
  // of 45 passes 42 and mashes, which has 8 chances in 100. The last 18 only wait, and 95 to 99
  // may wait up to 4 s.
  const int roll = between(0, 99);
  if (roll < 25)
    tapSomething(false);
  else if (roll < 32)
    tapSomething(true);
  else if (roll < 42)
    burst();
  else if (roll < 50)
    mash();
  else if (roll < 60)
    fingers();
  else if (roll < 72)
    drag(false);
  else if (roll < 77)
    drag(true);
  else if (roll < 80)
    panelButton(false);
  else if (roll < 82)
    panelButton(true);
  else
    run(std::chrono::milliseconds(between(50, roll < 95 ? 800 : 4000)));
}

engine::Point Toddler::target(bool anywhere) {
  if (!anywhere) {
    std::vector<engine::Box> listening;
    for (const auto& l : h_.look())
      if (l.touch && l.alpha > 0.2 && l.box.width() > 2 && l.box.height() > 2) listening.push_back(l.box);
    if (!listening.empty()) {
      // between() includes both ends, hence size - 1; the check for an empty list keeps the upper
      // bound from falling below 0.
      const auto& b = listening[static_cast<std::size_t>(between(0, static_cast<int>(listening.size()) - 1))];
      return {real(b.left, b.right), real(b.top, b.bottom)};
    }
  }
  // With nothing listening, or when anywhere is asked for, the point may lie up to 20 units past
  // the stage's edges.
  return {real(-20, 820), real(-20, 500)};
}

engine::Point Toddler::nudge(engine::Point p, double by) {
  return {p.x + real(-by, by), p.y + real(-by, by)};
}

void Toddler::down(int finger, engine::Point p) {
  h_.engine.touch.down(finger, p);
  held_[finger] = p;
  // Spoils pageUntouched() for this visit; frame() clears it when the next visit begins.
  visitTouched_ = true;
}
void Toddler::move(int finger, engine::Point p) {
  h_.engine.touch.move(finger, p);
  held_[finger] = p;
}
void Toddler::up(int finger, engine::Point p) {
  h_.engine.touch.up(finger, p);
  held_.erase(finger);
}
void Toddler::cancel(int finger) {
  h_.engine.touch.cancel(finger);
  held_.erase(finger);
}

// up() erases the finger's entry, so begin() is read afresh on each pass and the loop ends with
// held_ empty.
void Toddler::lift() {
  while (!held_.empty()) up(held_.begin()->first, held_.begin()->second);
}

void Toddler::tapSomething(bool anywhere) {
  const auto p = target(anywhere);
  down(0, p);
  // run() plays whole frames, so 16 ms gives one frame and 0 ms gives none.
  run(std::chrono::milliseconds(between(16, 250)));
  up(0, nudge(p, 3));
  run(std::chrono::milliseconds(between(0, 300)));
}

void Toddler::burst() {
  for (int i = between(3, 8); i > 0 && !failed_; --i) {
    // Looked up again for every tap, since the tap before may have changed what listens.
    const auto p = target(false);
    down(0, p);
    run(std::chrono::milliseconds(between(16, 60)));
    up(0, p);
    run(std::chrono::milliseconds(between(0, 80)));
  }
}

void Toddler::mash() {
  const auto p = target(chance(0.2));
  for (int i = between(5, 20); i > 0 && !failed_; --i) {
    const int finger = between(0, 1);
    down(finger, nudge(p, 4));
    // Half the time no frame passes between press and release, so the app gets both within the
    // same frame.
    if (chance(0.5)) run(std::chrono::milliseconds(between(0, 50)));
    up(finger, nudge(p, 4));
    run(std::chrono::milliseconds(between(0, 50)));
  }
}

// Two or three fingers land, wander a little and leave in any order; one may be cancelled.
void Toddler::fingers() {
  const int count = between(2, 3);
  for (int f = 0; f < count; ++f) {
    down(f, target(false));
    run(std::chrono::milliseconds(between(0, 100)));
  }
  for (int step = between(0, 10); step > 0 && !failed_; --step) {
    const int f = between(0, count - 1);
    // The count comes first because held_[f] would add an entry for a finger that is not down.
    if (held_.count(f)) move(f, nudge(held_[f], 30));
    run(std::chrono::milliseconds(between(16, 60)));
  }
  while (!held_.empty() && !failed_) {
    // The entry goes when its finger leaves, so the iterator is taken anew on each pass.
    auto it = held_.begin();
    std::advance(it, between(0, static_cast<int>(held_.size()) - 1));
    if (chance(0.15))
      cancel(it->first);
    else
      up(it->first, it->second);
    run(std::chrono::milliseconds(between(0, 150)));
  }
}

// A drag from something that listens toward any point, often off the stage's edge.
void Toddler::drag(bool cancelAtEnd) {
  const auto from = target(false);
  engine::Point to = target(chance(0.5));
  if (chance(0.4)) {
    // Off an edge: a finger that slides off the screen.
    switch (between(0, 3)) {
      case 0:
        to.x = real(-200, -1);
        break;
      case 1:
        to.x = real(801, 1000);
        break;
      case 2:
        to.y = real(-200, -1);
        break;
      default:
        to.y = real(481, 700);
        break;
    }
  }
  const int finger = between(0, 2);
  down(finger, from);
  run(std::chrono::milliseconds(between(16, 100)));
  const int steps = between(3, 30);
  for (int i = 1; i <= steps && !failed_; ++i) {
    // Counting from 1 to steps makes the last t exactly 1, so the finger ends on the target: from
    // x 100 to 300 in 4 steps it visits 150, 200, 250 and 300.
    const double t = static_cast<double>(i) / steps;
    move(finger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    run(std::chrono::milliseconds(between(8, 40)));
  }
  if (!held_.count(finger)) return;  // a scene change took it
  if (cancelAtEnd)
    cancel(finger);
  else
    up(finger, to);
  run(std::chrono::milliseconds(between(0, 300)));
}

// Opens the folded panel by its tab when needed, then presses skip or home.
void Toddler::panelButton(bool home) {
  const auto& imgs = h_.app->imgs();
  auto find = [&](const std::string& picture) -> std::optional<engine::Point> {
    for (const auto& l : h_.look())
      if (l.picture == picture && l.alpha > 0.3 && l.box.center().x > 0) return l.box.center();
    return std::nullopt;
  };
  // The skip button stands for the whole panel here, even when home is wanted: if it is not
  // showing, the panel is taken as folded.
  if (!find(imgs.btnskip[0])) {
    if (auto tab = find(imgs.show_hide_over[0])) {
      down(0, *tab);
      run(50ms);
      up(0, *tab);
      run(std::chrono::milliseconds(between(300, 600)));
    }
  }
  const auto button = find(home ? imgs.btnhome[0] : imgs.btnskip[0]);
  // A press that finds no button is not counted.
  if (!button) return;
  down(0, *button);
  run(std::chrono::milliseconds(between(16, 120)));
  up(0, *button);
  ++(home ? counts_.homes : counts_.skips);
}

}  // namespace testing_support
