/*
 * Keeps the display tree consistent and derives geometry from it. insert() and detach() change a
 * group's child list and the child's parent_ together, and removal then ends the whole subtree for
 * good. Bounds come up from the leaves through each localTransform(), while stageTransform()
 * multiplies the same transforms up to the root.
 */
#include "engine/display.hpp"

#include <algorithm>

namespace engine {

void DisplayObject::removeSelf() {
  if (removed_) return;
  auto keep = shared_from_this();  // the parent may hold the last reference
  if (parent_) parent_->detach(this);
  endSubtree();
}

void DisplayObject::endSubtree() {
  removed_ = true;
  // Watches taken from this object turn false here, which silences the clock's timers and frame
  // listeners that it owns.
  life_.end();
  touch_ = nullptr;
  tween.reset();
}

void DisplayObject::toFront() {
  if (parent_) parent_->insert(shared_from_this());
}

void DisplayObject::toBack() {
  if (parent_) parent_->insert(0, shared_from_this());
}

Affine DisplayObject::localTransform() const {
  // Works from right to left: a point is scaled, then rotated, then moved. With x 100, xScale 2
  // and no rotation, own x 10 lands at 120.
  Affine t = Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
  if (kind() == Kind::Group) {
    const auto& group = static_cast<const Group&>(*this);
    if (group.anchorChildren) {
      const Point off = group.anchorOffset();
      t = t * Affine::translate(off.x, off.y);
    }
  }
  return t;
}

Affine DisplayObject::stageTransform() const {
  Affine t = localTransform();
  for (const Group* p = parent_; p; p = p->parent()) t = p->localTransform() * t;
  return t;
}

Box DisplayObject::contentBounds() const {
  Box local = localBounds();
  if (local.empty) {
    const Point origin = stageTransform().apply(Point{0, 0});
    return Box::of(origin.x, origin.y, origin.x, origin.y);
  }
  return stageTransform().apply(local);
}

void Group::insert(const ObjectRef& child) {
  insert(children_.size() + 1, child);
}

void Group::insert(std::size_t index, const ObjectRef& child) {
  if (!child || child->removed() || removed() || child.get() == this) return;
  for (const Group* p = this; p; p = p->parent())
    if (p == child.get()) return;  // would make a loop
  // `child` may be the old parent's own handle, which the detach below lets go.
  auto keep = child;  // NOLINT(performance-unnecessary-copy-initialization)
  if (child->parent_) child->parent_->detach(child.get());
  // Clamped only after the detach, which may have shortened this same list: moving the bottom one
  // of three children to the top asks for 4 and gets 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->parent_ = this;
}

void Group::detach(DisplayObject* child) {
  auto it =
      std::find_if(children_.begin(), children_.end(), [&](const ObjectRef& c) { return c.get() == child; });
  if (it == children_.end()) return;
  child->parent_ = nullptr;
  children_.erase(it);
}

void Group::endSubtree() {
  DisplayObject::endSubtree();
  // Children stay attached so that what held the group still sees its content, but they end too.
  auto children = children_;
  for (auto& c : children) c->endSubtree();
}

Box Group::localBounds() const {
  Box box;
  for (const auto& c : children_) {
    Box cb = c->localBounds();
    // An empty group adds nothing, but an empty leaf, such as a line without points, counts as a
    // point at its own position.
    if (cb.empty && c->kind() == Kind::Group) continue;
    box.join(c->localTransform().apply(cb.empty ? Box::of(0, 0, 0, 0) : cb));
  }
  return box;
}

Point Group::anchorOffset() const {
  Box box;
  for (const auto& c : children_) {
    Box cb = c->localBounds();
    // Here empty leaves are skipped too, unlike in localBounds(), so they do not pull the centre.
    if (cb.empty) continue;
    box.join(c->localTransform().apply(cb));
  }
  if (box.empty) return {0, 0};
  const Point centre = box.center();
  return {-centre.x, -centre.y};
}

Scene* sceneOf(const DisplayObject& obj) {
  for (const DisplayObject* o = &obj; o; o = o->parent())
    if (o->kind() == DisplayObject::Kind::Group)
      if (auto* s = static_cast<const Group*>(o)->scene) return s;
  return nullptr;
}

Box Line::localBounds() const {
  Box box;
  for (auto p : points) box.join(p);
  if (!box.empty) {
    // Half the stroke lies on each side of the points, so a width of 4 grows the box by 2 all
    // round.
    const double h = strokeWidth / 2;
    box = Box::of(box.left - h, box.top - h, box.right + h, box.bottom + h);
  }
  return box;
}

}  // namespace engine
