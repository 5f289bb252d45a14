// The reward board's one drag: a copy of a strip sticker goes onto a free slot; then the ending (a full
// board clears and unlocks a sticker) and the close, which opens the next activity.

#include "help/eff.hpp"
#include "help/gfunc.hpp"
#include "scripts/reward_board_scene.hpp"
#include "sources/imgs.hpp"

namespace mirevo::reward {

bool RewardBoard::drag(const Sticker& s, const engine::TouchEvent& t) {
  auto& e = app_.engine;
  if (t.began()) {
    // One copy at a time: a second finger, or a finger after the placement, finds nothing to drag.
    if (app_.global.isTouch || copy_ || placed_ || !active()) return true;
    copy_ = e.display.image(top_.get(), s.path, t.x(), t.y());
    copy_->setScale(s.picture->xScale, s.picture->yScale);
    dragFinger_ = t.finger;
    app_.eff().click(copy_, {.time = 50});
    e.touch.setFocus(s.picture, t.finger);
    e.audio.play(app_.aud.ect.pop);
    return true;
  }
  if (!t.focused || t.finger != dragFinger_ || !copy_) return true;
  if (t.moved()) {
    copy_->moveTo(t.pos);
    const auto c = copy_->stageCenter();
    app_.func().effmove(c.x, c.y, *bottom_);
    return true;
  }
  e.touch.setFocus(nullptr, t.finger);
  dragFinger_ = -1;
  drop(s, std::exchange(copy_, nullptr));
  return true;
}

void RewardBoard::drop(const Sticker& s, const engine::ImageRef& copy) {
  auto& g = app_.global;
  std::optional<int> slot;
  for (int k = 0; k < kSlots && !slot && active(); ++k)
    if (!taken_[static_cast<std::size_t>(k)] && gfunc::objInObj(*copy, *slots_[static_cast<std::size_t>(k)]))
      slot = k;
  if (!slot) {
    app_.engine.tweens.to(copy, {.alpha = 0.0}, 300ms, Easing::Linear, [copy] { copy->removeSelf(); });
    return;
  }
  const auto k = static_cast<std::size_t>(*slot);
  placed_ = true;
  taken_[k] = true;
  app_.engine.audio.play(app_.aud.ect.tapdung);
  g.mauwin[k] = {true, s.path};
  if (copy->tween) copy->tween->cancel();
  slots_[k]->isVisible = false;
  copy->moveTo(slots_[k]->position());
  copy->setScale(slots_[k]->xScale, slots_[k]->yScale);
  board_->insert(copy);
  g.isTouch = true;
  g.slwin += 1;
  later(1000ms, [this] { ending(); });
}

void RewardBoard::ending() {
  auto& g = app_.global;
  if (g.slwin <= 11) return close(0ms);
  g.slwin = 0;
  for (auto& slot : g.mauwin) slot = {};
  // The twelve pictures the board shows: an exit makes what it moves visible, and the empty slot under
  // the sticker just placed must not come back.
  for (auto& child : board_->children())
    if (child->isVisible) app_.eff().hide(child, Hide::ZoomOut, {.time = 600});
  if (unlocked_ < kStickers) {
    g.activewin[static_cast<std::size_t>(unlocked_)] = 1;
    auto fresh =
        app_.engine.display.image(top_.get(), app_.imgs().win[static_cast<std::size_t>(unlocked_)], 400, 230);
    fresh->setScale(g.dxSacle, g.dySacle);
    fresh->alpha = 0;
    later(600ms, [this, fresh] {
      app_.eff().show(fresh, Show::ZoomIn, {.time = 100});
      app_.func().clickeff1(fresh->position(), *top_);
    });
    return close(1800ms);
  }
  for (double y : {200.0, 260.0})
    for (double x : {200.0, 300.0, 400.0, 500.0, 600.0}) app_.func().clickeff1({x, y}, *top_);
  close(1100ms);
}

void RewardBoard::close(Duration wait) {
  later(wait, [this] {
    app_.eff().hide(strip_, Hide::Appear, {.time = 300}).then([this] {
      for (auto [curtain, y] : {std::pair{frame_->mangtren, PageFrame::kUpperClosed},
                                std::pair{frame_->mangduoi, PageFrame::kLowerClosed}}) {
        if (curtain->tween) curtain->tween->cancel();
        curtain->tween = registry().add(app_.engine.tweens.to(curtain, {.y = y}, 300ms));
      }
      app_.eff().hide(app_.global.title, Hide::Appear, {.time = 600});
    });
    slide(panel_->group, kSlide, 800ms);
    slide(frame_->vobli, kSlide, 800ms, [this] { later(300ms, [this] { app_.func().ranplay(); }); });
  });
}

}  // namespace mirevo::reward
