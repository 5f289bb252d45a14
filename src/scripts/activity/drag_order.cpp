/*
 * Keeps one object under one finger. A set obj_ marks the running drag, so pick refuses a second
 * one until drop has given up the focus and cleared it.
 */
#include "scripts/activity/drag_order.hpp"

#include <cmath>

namespace mirevo {

bool OrderDrag::pick(const engine::ObjectRef& obj, const engine::TouchEvent& e) {
  if (obj_) return false;
  obj_ = obj;
  finger_ = e.finger;
  offset_ = {obj->x - e.x(), obj->y - e.y()};
  trail_ = e.pos;
  touch_.setFocus(obj, e.finger);
  return true;
}

void OrderDrag::follow(const engine::TouchEvent& e) {
  obj_->x = e.x() + offset_.x;
  obj_->y = e.y() + offset_.y;
}

void OrderDrag::drop() {
  if (!obj_) return;
  touch_.setFocus(nullptr, finger_);
  obj_.reset();
}

bool OrderDrag::trailDue(engine::Point p, double step) {
  // Exactly step units is not yet far enough.
  if (std::hypot(p.x - trail_.x, p.y - trail_.y) <= step) return false;
  trail_ = p;
  return true;
}

}  // namespace mirevo
