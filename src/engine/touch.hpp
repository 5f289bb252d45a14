#pragma once
// Touch input. A finger that goes down is offered to the topmost visible object with a handler whose
// box holds the point; a handler that answers false passes it to the next one below. A finger held in
// focus goes only to its holder, so a drag hears only the finger that began it, and a finger resting
// elsewhere blocks nothing. Without focus, the rest of a finger's touch goes to the object that took
// its "began", and to nothing else; a finger whose "began" nothing took is offered to what lies under
// it as it goes.

#include <map>
#include <memory>
#include <vector>

#include "engine/display.hpp"

namespace engine {

class TouchInput {
 public:
  explicit TouchInput(GroupRef stage) : stage_(std::move(stage)) {}

  void down(int finger, Point p);
  void move(int finger, Point p);
  void up(int finger, Point p);
  // Ends the finger's touch with "cancelled": the window lost it (it slid off the screen's edge, or
  // the system took it for a gesture of its own).
  void cancel(int finger);
  // Ends every held finger with "cancelled": the window lost focus, or a scene change began.
  void cancelAll();
  // While set, new fingers are ignored (a scene change is running).
  void setSwallowing(bool on) { swallowing_ = on; }
  bool swallowing() const { return swallowing_; }

  // Sends the rest of this finger's touch to obj alone; a null obj lets go.
  void setFocus(const ObjectRef& obj, int finger);
  bool hasFocus(const DisplayObject* obj, int finger) const;
  // Fingers that are down now.
  std::size_t fingersDown() const { return fingers_.size(); }

  // Objects with a handler under p, topmost first.
  std::vector<ObjectRef> listenersAt(Point p) const;

 private:
  struct Finger {
    Point start;
    Point last;
    std::weak_ptr<DisplayObject> focus;
    std::weak_ptr<DisplayObject> owner;  // took the "began"
    bool owned = false;                  // something took the "began": the rest goes to it alone
  };
  void deliver(int finger, Phase phase, Point p);

  GroupRef stage_;
  std::map<int, Finger> fingers_;
  bool swallowing_ = false;
};

// True when the object and every group above it are visible with alpha above 0.
bool shownOnStage(const DisplayObject& obj);

}  // namespace engine
