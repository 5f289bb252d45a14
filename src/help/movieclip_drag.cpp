// The clip's drag: it follows the finger that began on it, from where it stood then.

#include "engine/engine.hpp"
#include "help/mathlib.hpp"
#include "help/movieclip.hpp"

namespace mirevo {

// Turning the drag on overwrites the limits and transpose, but takes bounds and handlers only when
// given, so those of an earlier call stay in force. Turning it off drops the bounds and keeps the
// handlers.
void MovieClip::setDrag(DragOptions o) {
  if (!o.drag) {
    clearTouch();
    drag_.drag = false;
    drag_.bounds.reset();
    return;
  }
  drag_.drag = true;
  drag_.limitX = o.limitX;
  drag_.limitY = o.limitY;
  drag_.transpose = o.transpose;
  if (o.bounds) drag_.bounds = o.bounds;
  if (o.onPress) drag_.onPress = std::move(o.onPress);
  if (o.onDrag) drag_.onDrag = std::move(o.onDrag);
  if (o.onRelease) drag_.onRelease = std::move(o.onRelease);
  onTouch([this](const engine::TouchEvent& e) { return touched(e); });
}

bool MovieClip::touched(const engine::TouchEvent& e) {
  auto keep = shared_from_this();  // a handler may remove the clip
  // The offset is the whole way since the touch began, added to dragFrom_ and not to the last
  // position, so steps never pile up: a clip at x 100 whose finger goes from 40 to 65 stands at
  // 125.
  const double moveX = e.pos.x - e.start.x, moveY = e.pos.y - e.start.y;
  switch (e.phase) {
    case engine::Phase::Began:
      if (engine_) engine_->touch.setFocus(keep, e.finger);
      dragFrom_ = position();
      if (drag_.onPress) drag_.onPress(e);
      break;
    case engine::Phase::Moved:
      if (drag_.transpose) {
        // Transposed, a finger going down by 10 adds 10 to x, and one going right by 10 takes 10
        // from y. The bounds play no part here.
        if (!drag_.limitX) x = dragFrom_.x + moveY;
        if (!drag_.limitY) y = dragFrom_.y - moveX;
      } else {
        const auto& b = drag_.bounds;
        if (!drag_.limitX)
          x = b ? mathlib::clamp(dragFrom_.x + moveX, b->left, b->left + b->width) : dragFrom_.x + moveX;
        if (!drag_.limitY)
          y = b ? mathlib::clamp(dragFrom_.y + moveY, b->top, b->top + b->height) : dragFrom_.y + moveY;
      }
      if (drag_.onDrag) drag_.onDrag(e);
      break;
    case engine::Phase::Ended:
      if (engine_) engine_->touch.setFocus(nullptr, e.finger);
      if (drag_.onRelease) drag_.onRelease(e);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace mirevo
