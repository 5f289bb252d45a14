#pragma once
// A drag of one object by one finger: the finger that picked it up is the only one it hears, and a
// second finger can start nothing while it runs. The object keeps the offset at which it was taken.

#include "engine/display.hpp"
#include "engine/touch.hpp"

namespace mirevo {

class OrderDrag {
 public:
  explicit OrderDrag(engine::TouchInput& touch) : touch_(touch) {}

  // Starts a drag of obj by the finger of e; false while another drag runs.
  bool pick(const engine::ObjectRef& obj, const engine::TouchEvent& e);
  // e comes from the finger of the running drag.
  bool holds(const engine::TouchEvent& e) const { return obj_ && e.finger == finger_; }
  // Moves the object with the finger. Only for a finger that holds().
  void follow(const engine::TouchEvent& e);
  // Ends the drag and lets the finger go.
  void drop();
  // The finger has gone far enough from the last trail point for a new decoration; moves the point.
  bool trailDue(engine::Point p, double step = 20);

 private:
  engine::TouchInput& touch_;
  engine::ObjectRef obj_;
  int finger_ = 0;
  engine::Point offset_, trail_;
};

}  // namespace mirevo
