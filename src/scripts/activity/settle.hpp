#pragma once
// Ends the effect that runs on an object and shows it fully. A press bounce stops the effect it finds
// where it is and puts back only the scale, so a tap that comes while an object still fades in or
// pulses would leave it faint. Only for objects whose effect nothing waits on: its completion never
// comes.

#include "engine/display.hpp"
#include "engine/tween.hpp"

namespace mirevo {

inline void settle(engine::DisplayObject& obj) {
  if (!obj.tween || !obj.tween->pending()) return;
  obj.tween->cancel();
  obj.tween.reset();
  obj.alpha = 1;
}

}  // namespace mirevo
