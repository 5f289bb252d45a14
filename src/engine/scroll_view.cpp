#include "engine/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {

namespace {

constexpr double kSlop = 8;          // units a finger may wander before a tap becomes a drag
constexpr double kFriction = 0.94;   // a glide keeps this much of its speed each frame
constexpr double kSlowest = 30;      // units a second below which a glide stops
constexpr double kFastest = 2500;    // units a second a glide starts with at most
constexpr Duration kRested = 100ms;  // a finger that rested this long before lifting throws nothing

}  // namespace

ScrollView::ScrollView(Engine& engine, const ScrollLook& look) : engine_(engine), look_(look) {}

ScrollViewRef newScrollView(Engine& engine, Group* parent, const ScrollLook& look, double x, double y) {
  auto view = std::make_shared<ScrollView>(engine, look);
  view->x = x, view->y = y;
  if (parent) parent->insert(view);
  view->content = engine.display.group(view.get());
  if (!look.clip.empty())
    view->mask = Mask{look.clip, look.width / 2, look.height / 2, 1, 1, look.width, look.height};
  view->onTouch([self = view.get()](const TouchEvent& t) {
    if (t.began() && !self->shows(t.pos)) return false;
    self->track(t);
    return true;
  });
  return view;
}

double ScrollView::offset() const {
  return look_.horizontal ? -content->x : -content->y;
}

double ScrollView::maxOffset() const {
  const Box b = content->localBounds();
  const double end = b.empty ? 0 : (look_.horizontal ? b.right : b.bottom);
  return std::max(0.0, end - (look_.horizontal ? look_.width : look_.height));
}

void ScrollView::scrollTo(double to) {
  if (glide_) glide_->cancel();
  (look_.horizontal ? content->x : content->y) = -std::clamp(to, 0.0, maxOffset());
}

bool ScrollView::shows(Point p) const {
  const Point local = stageTransform().inverse().apply(p);
  return local.x >= 0 && local.y >= 0 && local.x <= look_.width && local.y <= look_.height;
}

ScrollView* ScrollView::holding(const DisplayObject& obj) {
  for (Group* g = obj.parent(); g; g = g->parent())
    if (auto* view = dynamic_cast<ScrollView*>(g)) return view;
  return nullptr;
}

void ScrollView::onTap(DisplayObject& item, std::function<void()> fn) {
  item.onTouch([it = &item, fn = std::move(fn)](const TouchEvent& t) {
    ScrollView* view = holding(*it);
    if (!view || (t.began() && !view->shows(t.pos))) return false;
    if (view->track(t) && it->contentBounds().contains(t.pos) && view->shows(t.pos)) fn();
    return true;
  });
}

bool ScrollView::track(const TouchEvent& t) {
  if (t.began()) {
    // A second finger neither drags nor taps; the same finger again means its last touch was lost.
    if (finger_ >= 0 && finger_ != t.finger) return false;
    if (glide_) glide_->cancel();
    finger_ = t.finger;
    dragging_ = false;
    startOffset_ = offset();
    velocity_ = 0;
    lastAlong_ = look_.horizontal ? t.pos.x : t.pos.y;
    lastTime_ = engine_.now();
    return false;
  }
  if (t.finger != finger_) return false;
  const double along = look_.horizontal ? t.pos.x : t.pos.y;
  const double moved = along - (look_.horizontal ? t.start.x : t.start.y);
  if (!dragging_ && std::abs(moved) > kSlop) dragging_ = true;
  if (dragging_) {
    (look_.horizontal ? content->x : content->y) = -std::clamp(startOffset_ - moved, 0.0, maxOffset());
    // The speed follows the finger's last moves; a finger that stays put adds nothing to it.
    const double seconds = std::chrono::duration<double>(engine_.now() - lastTime_).count();
    if (seconds > 0 && along != lastAlong_) {
      velocity_ = 0.5 * velocity_ + 0.5 * (lastAlong_ - along) / seconds;
      lastAlong_ = along, lastTime_ = engine_.now();
    }
  }
  if (!t.finished()) return false;
  finger_ = -1;
  if (!dragging_) return t.phase == Phase::Ended;
  if (engine_.now() - lastTime_ < kRested) glide();
  return false;
}

void ScrollView::glide() {
  velocity_ = std::clamp(velocity_, -kFastest, kFastest);
  if (std::abs(velocity_) < kSlowest) return;
  glide_ = engine_.onFrame(
      [this] {
        const double to = offset() + velocity_ / kFramesPerSecond;
        (look_.horizontal ? content->x : content->y) = -std::clamp(to, 0.0, maxOffset());
        velocity_ *= kFriction;
        if (std::abs(velocity_) < kSlowest || to <= 0 || to >= maxOffset()) glide_->cancel();
      },
      watch());
}

}  // namespace engine
