#pragma once
// One finger's touch as the display objects hear it. The mouse is finger 0.

#include "engine/geometry.hpp"

namespace engine {

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  Phase phase = Phase::Began;
  Point pos;    // where the finger is, on the stage
  Point start;  // where it went down
  int finger = 0;
  bool focused = false;  // the receiver holds this finger in focus
  double x() const { return pos.x; }
  double y() const { return pos.y; }
  bool began() const { return phase == Phase::Began; }
  bool moved() const { return phase == Phase::Moved; }
  // Ended or cancelled: the finger is gone.
  bool finished() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

}  // namespace engine
