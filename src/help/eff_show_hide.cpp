// The entrances and exits of `eff`: each sets its start values, then runs its stages from there.
#include "help/eff.hpp"

#include "state/app.hpp"

namespace mirevo {

using engine::Easing;
using engine::To;

// Brings the object in towards the place where it already stands, so the caller positions it
// first: x0 and y0 are read before a case moves it, and the last stage that moves it ends on them.
// A null object gives an empty Effect.
Effect Eff::show(const engine::ObjectRef& obj, Show name, EffOptions o) {
  if (!obj) return Effect();
  auto& ob = *obj;
  ob.alpha = 1;
  ob.isVisible = true;
  const auto [T, rx, ry] = begin(ob, o, 900, true);
  // Taken before the switch because the cases overwrite position and scale, which the targets
  // below still need.
  const double x0 = ob.x, y0 = ob.y, W = ob.contentWidth(), H = ob.contentHeight();
  std::vector<Step> s;
  switch (name) {
    case Show::Appear:
      ob.alpha = 0;
      s = {{{.alpha = 1.0}, T, Easing::Linear}};
      break;
    case Show::ZoomIn:
      ob.setScale(0.001);
      // Overshoots and settles: with rx at 1 and T at 900 it grows to 1.2 in 900 ms, then eases
      // back to 1 in 300.
      s = {{To::scale(rx + 0.2, ry + 0.2), T, Easing::InExpo}, {To::scale(rx, ry), T / 3, Easing::OutExpo}};
      break;
    case Show::ZoomOut:
      ob.setScale(o.xscale.value_or(app_.global.dxSacle), o.yscale.value_or(app_.global.dySacle));
      ob.alpha = 0.5;
      // Dips 0.1 below the final scale first; the recovery lasts a fixed 100 however long T is.
      s = {{{.xScale = rx - 0.1, .yScale = ry - 0.1, .alpha = 1.0}, T, Easing::InExpo},
           {To::scale(rx, ry), 100, Easing::OutExpo}};
      break;
    case Show::FromRight:
      ob.x = 800 + W;
      // Runs past the goal and comes back: for x0 = 400 it goes on to 360, then returns. The
      // overshoot is a share of x0, so an object at x = 0 has none.
      s = {{{.x = 0.9 * x0}, T, Easing::InExpo}, {{.x = x0}, T / 3, Easing::OutExpo}};
      break;
    case Show::FromLeft:
      ob.x = -W;
      s = {{{.x = 1.1 * x0}, T, Easing::InExpo}, {{.x = x0}, T / 3, Easing::OutExpo}};
      break;
    case Show::FromTop:
    case Show::FromBottom:
      ob.y = name == Show::FromTop ? -W : 480 + W;
      // For y0 = 240 the first stage ends at 312. From above that overshoots the goal; from below
      // it stops 72 short and the second stage covers the rest.
      s = {{{.y = 1.3 * y0}, T, Easing::InExpo}, {{.y = y0}, T / 3, Easing::OutExpo}};
      break;
    case Show::TopAlpha:
      ob.alpha = 0;
      ob.y = 0.5 * y0;
      s = {{{.y = y0, .alpha = 1.0}, T, Easing::InExpo}};
      break;
    case Show::BottomAlpha:
      ob.rotation = o.rotation;
      ob.alpha = 0;
      ob.y = 1.3 * y0;
      s = {{{.y = y0, .alpha = 1.0}, T, Easing::InExpo}};
      break;
    case Show::FromBig:
      ob.rotation = o.rotation;
      ob.alpha = 0.7;
      // Starts stretched 3.5 times in width only; the height already has its final scale.
      ob.setScale(3.5 * rx, ry);
      ob.x = 400, ob.y = 480 + H;
      s = {{{.x = x0, .y = y0, .xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutQuad}};
      break;
    case Show::Rotation:
      // Unwinds one full turn to 0, so the object ends upright.
      ob.rotation = 360;
      ob.alpha = 0;
      ob.setScale(0.1);
      s = {{{.xScale = rx, .yScale = ry, .rotation = 0.0, .alpha = 1.0}, T, Easing::InOutExpo}};
      break;
    case Show::ZoomLeft:
    case Show::ZoomRight: {
      const double start = name == Show::ZoomLeft ? -W : 800 + W;
      ob.x = start;
      // Halfway in place and a third of the size at half time: with start -100 and x0 = 400 it
      // passes x = 150, then grows to full scale over the second half.
      s = {{{.x = (start + x0) / 2, .xScale = rx / 3, .yScale = ry / 3}, T / 2, Easing::InExpo},
           {{.x = x0, .xScale = rx, .yScale = ry}, T / 2, Easing::OutExpo}};
      break;
    }
    case Show::ZoomTop:
      ob.x = 400, ob.y = -H;
      ob.setScale(0.001);
      s = {{{.x = 400.0, .y = 240.0, .xScale = rx / 2, .yScale = ry / 2}, T / 2, Easing::InExpo},
           {{.x = x0, .y = y0, .xScale = rx, .yScale = ry}, T / 2, Easing::OutExpo}};
      break;
  }
  return run(obj, std::move(s), o.remove);
}

// Sends the object out from where it stands. It is made visible and opaque first, so an object
// that was faded or hidden shows again before it leaves.
Effect Eff::hide(const engine::ObjectRef& obj, Hide name, EffOptions o) {
  if (!obj) return Effect();
  auto& ob = *obj;
  ob.alpha = 1;
  ob.isVisible = true;
  const auto [T, rx, ry] = begin(ob, o, 900);
  const double x0 = ob.x, y0 = ob.y, W = ob.contentWidth();
  std::vector<Step> s;
  switch (name) {
    case Hide::Appear:
      s = {{{.alpha = 0.0}, T, Easing::Linear}};
      break;
    case Hide::ZoomOut:
      s = {{To::scale(rx + 0.2, ry + 0.2), T / 3, Easing::InExpo}, {To::scale(0.001), T, Easing::OutExpo}};
      break;
    case Hide::ZoomIn:
      // The second stage takes twice T, so T = 900 gives 2700 ms in all; the fade belongs to that
      // stage alone.
      s = {{{.xScale = rx - 0.1, .yScale = ry - 0.1, .alpha = 1.0}, T, Easing::InExpo},
           {{.xScale = o.xscale.value_or(app_.global.dxSacle),
             .yScale = o.yscale.value_or(app_.global.dySacle),
             .alpha = 0.0},
            2 * T,
            Easing::OutExpo}};
      break;
    case Hide::ToRight:
      // A short pull the other way comes before the exit: from x0 = 400 back to 360 in a third of
      // T, then off to the right.
      s = {{{.x = 0.9 * x0}, T / 3, Easing::InExpo}, {{.x = 800 + W}, T, Easing::OutExpo}};
      break;
    case Hide::ToLeft:
      s = {{{.x = 1.1 * x0}, T / 3, Easing::InExpo}, {{.x = -W}, T, Easing::OutExpo}};
      break;
    case Hide::ToBottom:
      s = {{{.y = 0.7 * y0}, T / 3, Easing::InExpo}, {{.y = 480 + W}, T, Easing::OutExpo}};
      break;
    case Hide::ToTop:
      ob.rotation = o.rotation;
      // The tilt set above is held during the first stage and turns back to 0 only while the
      // object leaves.
      s = {{{.y = 1.3 * y0}, T / 3, Easing::InExpo}, {{.y = -W, .rotation = 0.0}, T, Easing::OutExpo}};
      break;
    case Hide::TopAlpha:
      ob.rotation = o.rotation;
      s = {{{.y = 0.7 * y0, .alpha = 0.0}, T, Easing::InExpo}};
      break;
    case Hide::BottomAlpha:
      ob.rotation = o.rotation;
      s = {{{.y = 1.3 * y0, .alpha = 0.0}, T, Easing::InExpo}};
      break;
    case Hide::ToBig:
      ob.rotation = o.rotation;
      // Widens and fades while sinking to the point 400, 480.
      s = {{{.x = 400.0, .y = 480.0, .xScale = 3.5 * rx, .yScale = ry, .alpha = 0.0}, T, Easing::OutQuad}};
      break;
    case Hide::Rotation:
      ob.rotation = 360;
      s = {{{.xScale = 0.1, .yScale = 0.1, .rotation = 0.0, .alpha = 0.0}, T, Easing::InOutExpo}};
      break;
  }
  return run(obj, std::move(s), o.remove);
}

}  // namespace mirevo
