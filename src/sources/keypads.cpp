/*
 * Carries the parts that both keypads share: the board, the keys, the indicators, the display line
 * and the zoom in and out. A builder calls layBoard first, since refresh and setvaluecolor use the
 * text object it makes, and then adds keys and indicators. A key press passes the on_off test
 * before it reaches the action the builder supplied. zoomshow stores its anchor and time for
 * zoomhide, and both use the same tween, so starting one cancels the other.
 */
#include "sources/keypads.hpp"

#include "engine/engine.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr double kIndicatorSpeed = 0.05;
}  // namespace

// Gives the way from the keypad's centre to the anchor, with y growing downwards; callers multiply
// it by the scale they need. Center leaves the switch and gets a zero offset.
engine::Point Keypad::anchorOffset(KeyAnchor a) const {
  const double w = contentWidth() / 2, h = contentHeight() / 2;
  switch (a) {
    case KeyAnchor::TopLeft:
      return {-w, -h};
    case KeyAnchor::TopCenter:
      return {0, -h};
    case KeyAnchor::TopRight:
      return {w, -h};
    case KeyAnchor::BottomLeft:
      return {-w, h};
    case KeyAnchor::BottomCenter:
      return {0, h};
    case KeyAnchor::BottomRight:
      return {w, h};
    case KeyAnchor::CenterRight:
      return {w, 0};
    case KeyAnchor::CenterLeft:
      return {-w, 0};
    case KeyAnchor::Center:
      break;
  }
  return {0, 0};
}

// Off a page there is no registry, and the tween is returned unregistered.
engine::TweenRef Keypad::registered(engine::TweenRef t) {
  if (auto* page = engine::sceneOf(*this)) page->registry().add(t);
  return t;
}

// The keypad scales about its centre; moving the centre with the scale keeps the anchor point still.
void Keypad::zoomshow(ZoomOptions o) {
  toposeff = o.topos, eff = o.eff, timeeff = o.time;
  const auto off = anchorOffset(o.eff);
  constexpr double kTiny = 0.001;
  setScale(kTiny);
  alpha = 1;
  isVisible = true;
  // The centre sits at topos minus scale times offset. With topos (400, 240) and an offset of
  // (200, 100) it starts at (399.8, 239.9) and ends at (200, 140), while the anchor stays at (400,
  // 240).
  moveTo({o.topos.x - kTiny * off.x, o.topos.y - kTiny * off.y});
  if (tween) tween->cancel();
  tween = registered(app_.engine.tweens.to(
      shared_from_this(), {.x = o.topos.x - off.x, .y = o.topos.y - off.y, .xScale = 1.0, .yScale = 1.0},
      engine::fromMs(o.time), engine::Easing::OutExpo));
  curfunhide = "zoomhide";
}

void Keypad::zoomhide() {
  const auto off = anchorOffset(eff);
  // Worked out from the present position and scale rather than from toposeff, so the keypad
  // shrinks towards where its anchor is now, even if it was moved or is still growing.
  const engine::Point pivot{x + off.x * xScale, y + off.y * yScale};
  constexpr double kTiny = 0.001;
  if (tween) tween->cancel();
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  tween = registered(app_.engine.tweens.to(
      shared_from_this(),
      {.x = pivot.x - kTiny * off.x, .y = pivot.y - kTiny * off.y, .xScale = kTiny, .yScale = kTiny},
      engine::fromMs(timeeff), engine::Easing::InExpo, [self] {
        // Hidden only once the shrinking has ended; zoomshow sets alpha back to 1.
        if (auto s = self.lock()) s->alpha = 0;
      }));
}

// Only the buttons go; gkey and labels keep their entries.
void Keypad::removebtn() {
  for (auto& b : btn) b->removeSelf();
  btn.clear();
}

void Keypad::setonoff(bool on) {
  on_off = on;
  for (auto& clip : tt) {
    if (on)
      clip->play();
    else
      clip->stop();
  }
}

void Keypad::setvaluecolor(engine::Color rgb) {
  text->tint = rgb;
}

// A label is either a letter or a digit, and the cast that does not match gives null and is
// skipped.
void Keypad::setkeycolor(const Rgb& rgb) {
  for (auto& label : labels) {
    if (auto* l = dynamic_cast<LetterImage*>(label.get())) l->setColor(rgb);
    if (auto* n = dynamic_cast<NumberImage*>(label.get())) n->setColor(rgb);
  }
}

// The face needs two pictures, at rest and pressed, as at() throws on a shorter list.
engine::ButtonRef Keypad::addKey(const Paths& face, double kx, double ky, double w, double h,
                                 const engine::ObjectRef& label, std::function<void()> act) {
  auto& e = app_.engine;
  auto g = e.display.group(this);
  auto b = engine::newButton(e, g.get(), {face.at(0), face.at(1), w, h}, kx, ky);
  b->actOnPress = true;
  b->onPress = [this, act = std::move(act)](engine::Button&) {
    // Read at the moment of the press, so setonoff affects keys that already exist.
    if (on_off) act();
  };
  if (label) {
    label->moveTo({kx - 2, ky - 2});
    g->insert(label);
    labels.push_back(label);
  }
  btn.push_back(b);
  gkey.push_back(g);
  return b;
}

void Keypad::layBoard(const Path& background, std::string value, double textY) {
  auto& d = app_.engine.display;
  anchorChildren = true;
  keyboard = d.image(this, background, 400, 240);
  tpltext = std::move(value);
  text = d.text(this, "", 0, textY, "", 40, {0, 0, 0});
}

void Keypad::addIndicator(double ix, double iy) {
  auto clip = movieclip::newAnim(app_.engine, app_.imgs().keytt);
  clip->moveTo({ix, iy});
  insert(clip);
  clip->setSpeed(kIndicatorSpeed);
  clip->play(ClipRun{});
  // Listed in tt so that setonoff can stop and restart it.
  tt.push_back(clip);
}

void Keypad::refresh(const std::string& shown, double left, double extraHeight) {
  // The new text must be set before its width is read. With left 24 and a width of 100, x becomes
  // 74, so a longer value extends to the right only.
  app_.engine.display.setText(text, shown);
  text->height += extraHeight;
  text->x = left + text->width / 2;
}

}  // namespace mirevo
