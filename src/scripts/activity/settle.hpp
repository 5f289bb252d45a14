#pragma once
// Ends the effect that runs on an object and puts it at rest: full alpha, and its rest position
// where an entrance gave it one. A press bounce stops the effect it finds where it is, so a tap
// that comes while an object still fades in or pulses would otherwise leave it faint or out of
// place. Only for objects whose effect nothing waits on: its completion never comes.

#include "engine/display.hpp"
#include "engine/tween.hpp"

namespace mirevo {

inline void settle(engine::DisplayObject& obj) {
  if (obj.tween) obj.tween->cancel();
  obj.tween.reset();
  obj.alpha = 1;
  if (obj.dx) obj.x = *obj.dx;
  if (obj.dy) obj.y = *obj.dy;
}

}  // namespace mirevo
