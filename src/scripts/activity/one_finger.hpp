#pragma once
// One finger at a time. The finger that began a stroke or a drag owns it until it lifts or the page
// lets it go, and every other finger is ignored meanwhile, so two fingers never make two strokes or
// two drags.

#include <memory>
#include <optional>

#include "engine/display.hpp"
#include "engine/touch.hpp"

namespace mirevo {

class OneFinger {
 public:
  explicit OneFinger(engine::TouchInput& touch) : touch_(touch) {}
  // Starts a stroke of e's finger, held in focus by holder; false while another stroke is held.
  bool take(const engine::ObjectRef& holder, const engine::TouchEvent& e);
  // e comes from the finger of the stroke being drawn.
  bool owns(const engine::TouchEvent& e) const { return finger_ && *finger_ == e.finger; }
  // Ends the stroke: the focus is let go and the rest of that finger's touch is ignored.
  void release();
  bool held() const { return finger_.has_value(); }

 private:
  engine::TouchInput& touch_;
  std::optional<int> finger_;
  std::weak_ptr<engine::DisplayObject> holder_;
};

}  // namespace mirevo
