#pragma once
// The display tree. A parent owns its children and draws them in order, later ones on top.
//
// Handles are shared pointers, so a handle never dangles. Removing an object detaches it, marks it and
// everything below it removed, drops their touch handlers and ends their Life: tweens, timers and
// frame listeners tied to them stop without calling back. A removed object stays inert: putting it
// back into a group does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/life.hpp"
#include "engine/touch_event.hpp"

namespace engine {

class Group;
class Tween;
using TweenRef = std::shared_ptr<Tween>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  // What the renderer and the driver see of a leaf.
  enum class Kind { Group, Image, Rect, Circle, Line, Text };
  virtual Kind kind() const = 0;

  double x = 0, y = 0;            // position in the parent: the centre of a leaf, the origin of a group
  double xScale = 1, yScale = 1;  //
  double rotation = 0;            // degrees, clockwise on the screen
  double alpha = 1;               // multiplies down the tree; 0 takes no touches
  bool isVisible = true;
  Color tint;  // multiplies the colours of this object and everything below it

  // The rest position and rest scale that the effects fill the first time and send objects back to.
  std::optional<double> dx, dy, dxScale, dyScale;
  // The effect stage running on this object now; a new effect cancels it first.
  TweenRef tween;

  void setScale(double s) { xScale = yScale = s; }
  void setScale(double sx, double sy) { xScale = sx, yScale = sy; }
  void moveTo(Point p) { x = p.x, y = p.y; }
  Point position() const { return {x, y}; }

  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }
  // Detaches the object and ends it and everything below it. Safe from any callback; a second call
  // does nothing.
  void removeSelf();
  void toFront();
  void toBack();

  // A watch that turns false when the object is removed.
  Life::Watch watch() const { return life_.watch(); }

  // Own content, in own coordinates before own transform (empty for an empty group).
  virtual Box localBounds() const = 0;
  // The transform from own coordinates to the parent's.
  Affine localTransform() const;
  // From own coordinates to the stage.
  Affine stageTransform() const;
  // The box on the stage, hidden children included.
  Box contentBounds() const;
  // The on-stage centre of the content bounds.
  Point stageCenter() const { return contentBounds().center(); }
  // Size of the content in own units, before own scale.
  double contentWidth() const { return localBounds().width(); }
  double contentHeight() const { return localBounds().height(); }

  // Touch: the handler gets every phase of a finger that began on this object (or that this object
  // holds in focus). Returning false lets a "began" pass to what lies below.
  using TouchHandler = std::function<bool(const TouchEvent&)>;
  void onTouch(TouchHandler handler) {
    if (!removed_) touch_ = std::move(handler);
  }
  void clearTouch() { touch_ = nullptr; }
  bool listens() const { return static_cast<bool>(touch_); }
  const TouchHandler& touchHandler() const { return touch_; }

 protected:
  virtual void endSubtree();

 private:
  friend class Group;
  Group* parent_ = nullptr;
  bool removed_ = false;
  Life life_;
  TouchHandler touch_;
};
using ObjectRef = std::shared_ptr<DisplayObject>;

// A mask shows what lies under its white and hides what lies under its black.
struct Mask {
  std::string path;
  double x = 0, y = 0;  // centre of the mask in the group's coordinates
  double xScale = 1, yScale = 1;
  double width = 0, height = 0;  // its picture's size in stage units
};

class Scene;

class Group : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Group; }

  // Set on a scene's view: everything below belongs to that scene.
  Scene* scene = nullptr;

  // When set, the group's position is the centre of its content instead of its origin.
  bool anchorChildren = false;
  std::optional<Mask> mask;

  // Appends (or moves) the object to the top of this group. Inert for removed objects.
  void insert(const ObjectRef& child);
  // Puts the object at position index (0 is the bottom); clamps the index.
  void insert(std::size_t index, const ObjectRef& child);
  const std::vector<ObjectRef>& children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }
  ObjectRef child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }

  Box localBounds() const override;
  // The offset that anchoring applies: minus the centre of the children's bounds.
  Point anchorOffset() const;

 protected:
  void endSubtree() override;

 private:
  friend class DisplayObject;
  void detach(DisplayObject* child);
  std::vector<ObjectRef> children_;
};
using GroupRef = std::shared_ptr<Group>;

// The scene whose view holds obj, or nothing for objects outside every scene.
Scene* sceneOf(const DisplayObject& obj);

class Image : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Image; }
  std::string path;              // resource path; empty or missing shows nothing
  double width = 0, height = 0;  // displayed size in stage units at scale 1
  std::optional<Box> frame;      // part of the picture to show, in its own stage units (sheet frames)
  Box localBounds() const override { return Box::of(-width / 2, -height / 2, width / 2, height / 2); }
};
using ImageRef = std::shared_ptr<Image>;

class Rect : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Rect; }
  double width = 0, height = 0;
  double cornerRadius = 0;
  Color fill;
  double fillAlpha = 1;
  double strokeWidth = 0;
  Color stroke{0, 0, 0};
  // Drawn with the one edge outside it (kEdgeBand, kEdgeLine, in its own units), as the pictures
  // have theirs; its bounds stay those of the rectangle.
  bool edged = false;
  Box localBounds() const override { return Box::of(-width / 2, -height / 2, width / 2, height / 2); }
};
using RectRef = std::shared_ptr<Rect>;

class Circle : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Circle; }
  double radius = 0;
  Color fill;
  double fillAlpha = 1;
  double strokeWidth = 0;
  Color stroke{0, 0, 0};
  Box localBounds() const override { return Box::of(-radius, -radius, radius, radius); }
};
using CircleRef = std::shared_ptr<Circle>;

class Line : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Line; }
  std::vector<Point> points;  // in own coordinates
  double strokeWidth = 1;
  Color color;
  void append(Point p) { points.push_back(p); }
  Box localBounds() const override;
};
using LineRef = std::shared_ptr<Line>;

class Text : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Text; }
  std::string text;
  std::string font;
  double size = 20;
  Color color{0, 0, 0};
  // A dark outline this wide round the letters, in stage units, for text that must read on pale and
  // dark pages alike; the colour then tints only the letters' white body (0: no outline).
  double outline = 0;
  // Drawn with the one edge outside its letters, a light band and then the ink line (kEdgeBand,
  // kEdgeLine, in stage units), for letters whose body is not white, as the signs have it: the
  // colour is then the letters' alone, and a tint multiplies all three. It takes the outline's place.
  bool edged = false;
  double width = 0, height = 0;  // measured size in stage units, kept up to date by setText
  Box localBounds() const override { return Box::of(-width / 2, -height / 2, width / 2, height / 2); }
};
using TextRef = std::shared_ptr<Text>;

}  // namespace engine
