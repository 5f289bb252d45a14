#include "scripts/activity/one_finger.hpp"

namespace mirevo {

bool OneFinger::take(const engine::ObjectRef& holder, const engine::TouchEvent& e) {
  if (finger_) return false;
  finger_ = e.finger;
  holder_ = holder;
  touch_.setFocus(holder, e.finger);
  return true;
}

void OneFinger::release() {
  if (!finger_) return;
  // A focus the finger has given to another object since stays with it.
  const auto holder = holder_.lock();
  if (!holder || touch_.hasFocus(holder.get(), *finger_)) touch_.setFocus(nullptr, *finger_);
  finger_.reset();
  holder_.reset();
}

}  // namespace mirevo
