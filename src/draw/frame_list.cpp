/*
 * Flattens the tree of display objects into a list of commands in drawing order, and writes down
 * everything that decides how they look. visit walks the tree, multiplying transforms, opacity and
 * tints down from parent to child, and brackets the children of a masked group between two
 * commands. gather then turns the transforms into output pixels and has record append each command
 * to the snapshot. The commands point into the tree, so its objects must outlive their use.
 */
#include "draw/frame_list.hpp"

#include <cmath>

#include "draw/keys.hpp"

namespace draw {
namespace {

using engine::Affine;
using Kind = engine::DisplayObject::Kind;
using Op = FrameList::Op;

// m with the terms that rounding left where a turn by a right angle has zeros made zero, so that a
// picture turned by 90 or 180 degrees is square to the output as it is meant to be.
Affine squared(Affine m) {
  // The threshold grows with the matrix, so small scales are not mistaken for rounding. A half
  // turn leaves about 1.2e-16 where a zero belongs, and the canvas takes its square path only when
  // b and c are exactly 0.
  const double size = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d), tiny = size * 1e-12;
  for (double* v : {&m.a, &m.b, &m.c, &m.d})
    if (std::abs(*v) < tiny) *v = 0;
  return m;
}

}  // namespace

void FrameList::gather(const engine::DisplayObject* root, engine::StageSize stage, int w, int h,
                       bool listing) {
  listing_ = listing;
  commands_.clear();
  items_.clear();
  snapshot_.clear();
  put(snapshot_, w), put(snapshot_, h);
  const Affine toOutput = Affine::scale(w / stage.width, h / stage.height);
  if (root) visit(*root, Affine{}, 1, engine::Color{});
  // This has to come before the recording below, which must see the final output transforms.
  for (auto& c : commands_) c.m = squared(toOutput * c.m);
  std::vector<std::size_t> open;  // masks begun and not yet ended
  leaves_ = 0;
  for (auto& c : commands_) {
    c.snapshotBegin = snapshot_.size();
    if (c.op == Op::BeginMask) open.push_back(static_cast<std::size_t>(&c - commands_.data()));
    record(c);
    c.snapshotEnd = snapshot_.size();
    // A mask's range is stretched to the end of its closing command, so it takes in all that is
    // drawn inside; the innermost open mask closes first.
    if (c.op == Op::EndMask) commands_[open.back()].snapshotEnd = snapshot_.size(), open.pop_back();
    leaves_ += c.op == Op::Leaf;
  }
}

void FrameList::visit(const engine::DisplayObject& obj, const Affine& parent, double alpha,
                      engine::Color tint) {
  if (!obj.isVisible) return;
  alpha *= obj.alpha;
  if (alpha <= 0) return;
  const Affine stage = parent * obj.localTransform();
  tint = tint * obj.tint;
  if (obj.kind() == Kind::Group) {
    const auto& group = static_cast<const engine::Group&>(obj);
    // An index is kept, not a reference, since adding the children may move the commands in
    // memory. A mask begun at 4 around three leaves gets end 8, the place of its closing command.
    const std::size_t begin = commands_.size();
    if (group.mask) commands_.push_back({Op::BeginMask, &obj, stage, alpha, tint});
    for (const auto& child : group.children()) visit(*child, stage, alpha, tint);
    if (group.mask) {
      commands_[begin].end = commands_.size();
      commands_.push_back({Op::EndMask, &obj, stage, alpha, tint});
    }
    return;
  }
  if (obj.kind() == Kind::Image && static_cast<const engine::Image&>(obj).path.empty()) return;
  commands_.push_back({Op::Leaf, &obj, stage, alpha, tint});
  if (!listing_) return;
  // The bounds are in stage units here, as the output scale is applied only later, in gather.
  DrawItem item{obj.kind(), {}, {}, {}, stage.apply(obj.localBounds()), alpha, &obj};
  switch (obj.kind()) {
    case Kind::Image:
      item.picture = static_cast<const engine::Image&>(obj).path;
      break;
    case Kind::Text:
      item.text = static_cast<const engine::Text&>(obj).text;
      break;
    case Kind::Rect:
      item.shape = "rect";
      break;
    case Kind::Circle:
      item.shape = "circle";
      break;
    case Kind::Line:
      item.shape = "line";
      break;
    case Kind::Group:
      break;
  }
  items_.push_back(std::move(item));
}

// Appends all that decides how the command looks to the snapshot.
void FrameList::record(const Command& c) {
  auto& s = snapshot_;
  put(s, c.op);
  // The closing command adds nothing but its op: the mask itself was recorded when it began, and
  // the op marks which commands lie inside.
  if (c.op == Op::EndMask) return;
  put(s, c.m), put(s, c.alpha), put(s, c.tint);
  const auto& obj = *c.object;
  put(s, obj.kind());
  switch (obj.kind()) {
    case Kind::Group: {
      // Only groups with a mask get commands, so the mask is present here.
      const auto& mask = *static_cast<const engine::Group&>(obj).mask;
      put(s, mask.path), put(s, mask.x), put(s, mask.y), put(s, mask.xScale), put(s, mask.yScale);
      put(s, mask.width), put(s, mask.height);
      break;
    }
    case Kind::Image: {
      const auto& img = static_cast<const engine::Image&>(obj);
      // Whether there is a frame is recorded too, so that a picture without one differs from a
      // picture with one.
      put(s, img.path), put(s, img.width), put(s, img.height), put(s, img.frame.has_value());
      if (img.frame)
        put(s, img.frame->left), put(s, img.frame->top), put(s, img.frame->right), put(s, img.frame->bottom);
      break;
    }
    case Kind::Rect: {
      const auto& r = static_cast<const engine::Rect&>(obj);
      put(s, r.width), put(s, r.height), put(s, r.cornerRadius), put(s, r.fill), put(s, r.fillAlpha);
      put(s, r.strokeWidth), put(s, r.stroke), put(s, r.edged);
      break;
    }
    case Kind::Circle: {
      const auto& r = static_cast<const engine::Circle&>(obj);
      put(s, r.radius), put(s, r.fill), put(s, r.fillAlpha), put(s, r.strokeWidth), put(s, r.stroke);
      break;
    }
    case Kind::Line: {
      const auto& l = static_cast<const engine::Line&>(obj);
      // The count goes ahead of the points because their number varies from line to line.
      put(s, l.points.size());
      for (auto p : l.points) put(s, p.x), put(s, p.y);
      put(s, l.strokeWidth), put(s, l.color);
      break;
    }
    case Kind::Text: {
      const auto& t = static_cast<const engine::Text&>(obj);
      put(s, t.text), put(s, t.font), put(s, t.size), put(s, t.color), put(s, t.outline), put(s, t.edged);
      break;
    }
  }
}

}  // namespace draw
