#pragma once
// Finishing an entrance at once. A press bounce stops the effect it finds where it is and puts back
// only the scale, so a tap that comes while an object still fades, grows or slides in would leave it
// faint, small or out of place. Only for effects whose completion nothing waits on: it never comes.

#include "engine/display.hpp"
#include "engine/tween.hpp"

namespace mirevo {

// When an effect runs on obj: stops it and shows obj fully, at its rest scale and, with place, at its
// rest place.
inline void finishEntrance(engine::DisplayObject& obj, bool place = true) {
  if (!obj.tween || !obj.tween->pending()) return;
  obj.tween->cancel();
  obj.tween.reset();
  obj.alpha = 1;
  obj.isVisible = true;
  if (obj.dxScale && obj.dyScale) obj.setScale(*obj.dxScale, *obj.dyScale);
  if (place && obj.dx) obj.x = *obj.dx;
  if (place && obj.dy) obj.y = *obj.dy;
}

}  // namespace mirevo
