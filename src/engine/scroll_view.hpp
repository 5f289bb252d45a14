#pragma once
// A scroll view: a window on a group that is longer than the window, along one axis. A finger drags
// the group and lets it run on a little when it lets go; what lies outside the window is not drawn
// and takes no taps. The view's position is the window's top left; so is its content's origin.

#include <functional>
#include <memory>
#include <string>

#include "engine/clock.hpp"
#include "engine/display.hpp"

namespace engine {

class Engine;

struct ScrollLook {
  double width = 0, height = 0;  // the window
  bool horizontal = true;        // scrolls sideways; else up and down
  std::string clip;              // a white picture that clips the window; empty draws everything
};

class ScrollView : public Group {
 public:
  ScrollView(Engine& engine, const ScrollLook& look);

  // What scrolls. Its bounds, hidden children included, are how far it can go.
  GroupRef content;
  const ScrollLook& look() const { return look_; }

  // How far the content has gone back along the axis: 0 at the start, up to maxOffset().
  double offset() const;
  double maxOffset() const;
  void scrollTo(double offset);  // clamped; stops a running glide

  // True when a stage point lies in the window.
  bool shows(Point p) const;
  // fn runs when a touch that began on item in the window of the scroll view that holds it ends on
  // it without having dragged. A drag that begins on the item scrolls that view. The item may move
  // from view to view; outside every view it takes no touches.
  static void onTap(DisplayObject& item, std::function<void()> fn);
  // The scroll view that holds obj, if any.
  static ScrollView* holding(const DisplayObject& obj);
  // Feeds one touch to the view; true when it ended as a tap (no drag). Only one finger drags.
  bool track(const TouchEvent& t);

 private:
  void glide();
  Engine& engine_;
  ScrollLook look_;
  int finger_ = -1;
  bool dragging_ = false;
  double startOffset_ = 0, velocity_ = 0;  // velocity in units a second, along the offset
  double lastAlong_ = 0;
  Time lastTime_{};
  TimerRef glide_;
};
using ScrollViewRef = std::shared_ptr<ScrollView>;

// Makes a scroll view whose window's top left is (x, y) in parent.
ScrollViewRef newScrollView(Engine& engine, Group* parent, const ScrollLook& look, double x, double y);

}  // namespace engine
