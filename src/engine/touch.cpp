/*
 * Routes each finger's touch to handlers on the stage. down opens an entry in fingers_, up and
 * cancel close it after a last delivery, and deliver picks the receiver: the focus holder first,
 * then the object that took the "began", else the listeners under the point, topmost first.
 * Handlers run in the middle of this and may change focus, the stage or fingers_ itself, so state
 * is copied or looked up again around the calls.
 */
#include "engine/touch.hpp"

namespace engine {

bool shownOnStage(const DisplayObject& obj) {
  for (const DisplayObject* o = &obj; o; o = o->parent())
    if (!o->isVisible || o->alpha <= 0 || o->removed()) return false;
  return true;
}

namespace {

// Children come before their group, so a group hears a touch after what it holds. A hidden group
// ends the walk for its whole subtree.
void collect(const ObjectRef& node, Point p, std::vector<ObjectRef>& out) {
  if (!node->isVisible || node->alpha <= 0) return;
  if (node->kind() == DisplayObject::Kind::Group) {
    const auto& children = static_cast<const Group&>(*node).children();
    // Topmost first. NOLINTNEXTLINE(modernize-loop-convert): the reversed range needs newer compilers
    for (auto it = children.rbegin(); it != children.rend(); ++it) collect(*it, p, out);
  }
  if (node->listens() && node->contentBounds().contains(p)) out.push_back(node);
}

}  // namespace

std::vector<ObjectRef> TouchInput::listenersAt(Point p) const {
  std::vector<ObjectRef> out;
  collect(stage_, p, out);
  return out;
}

void TouchInput::setFocus(const ObjectRef& obj, int finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) it->second.focus = obj;
}

// With a null obj this is true for a finger that is down and has no living focus.
bool TouchInput::hasFocus(const DisplayObject* obj, int finger) const {
  auto it = fingers_.find(finger);
  return it != fingers_.end() && it->second.focus.lock().get() == obj;
}

void TouchInput::down(int finger, Point p) {
  if (swallowing_) return;
  if (fingers_.count(finger)) up(finger, p);  // a finger cannot go down twice
  fingers_[finger] = Finger{p, p, {}, {}, false};
  deliver(finger, Phase::Began, p);
}

void TouchInput::move(int finger, Point p) {
  if (!fingers_.count(finger)) return;
  deliver(finger, Phase::Moved, p);
}

void TouchInput::up(int finger, Point p) {
  if (!fingers_.count(finger)) return;
  deliver(finger, Phase::Ended, p);
  // Erased by key after the delivery: the handler can still set or query focus for this finger,
  // and may have dropped the entry itself.
  fingers_.erase(finger);
}

void TouchInput::cancel(int finger) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  deliver(finger, Phase::Cancelled, it->second.last);
  fingers_.erase(finger);
}

void TouchInput::cancelAll() {
  auto held = fingers_;
  for (auto& [finger, state] : held) {
    deliver(finger, Phase::Cancelled, state.last);
    fingers_.erase(finger);
  }
}

void TouchInput::deliver(int finger, Phase phase, Point p) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  it->second.last = p;
  TouchEvent event{phase, p, it->second.start, finger, false};
  if (auto focus = it->second.focus.lock()) {
    if (!focus->removed() && focus->listens()) {
      event.focused = true;
      auto handler = focus->touchHandler();  // the handler may replace itself
      handler(event);
      return;
    }
    it->second.focus.reset();
  }
  // A taken touch stays with its owner. If that owner is gone or no longer listens, the rest is
  // dropped rather than passed to what lies beneath.
  if (phase != Phase::Began && it->second.owned) {
    auto owner = it->second.owner.lock();
    if (owner && !owner->removed() && owner->listens()) {
      auto handler = owner->touchHandler();
      handler(event);
    }
    return;
  }
  if (phase == Phase::Cancelled) return;
  for (auto& target : listenersAt(p)) {
    // The list was made before the first handler ran; one that answered false may have hidden or
    // removed a later target.
    if (!shownOnStage(*target) || !target->listens()) continue;
    auto handler = target->touchHandler();
    if (handler(event)) {
      if (phase == Phase::Began)
        if (auto held = fingers_.find(finger); held != fingers_.end())
          held->second.owner = target, held->second.owned = true;
      return;
    }
  }
}

}  // namespace engine
