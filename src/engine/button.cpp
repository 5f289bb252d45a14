/*
 * Builds a group of two pictures and a touch handler that switches between them. A press takes the
 * finger's focus, moves show the pressed picture only while the finger is over the button, and the
 * end of the touch drops the focus and may call onRelease.
 */
#include "engine/button.hpp"

#include "engine/engine.hpp"

namespace engine {

void Button::showPressed(bool on) {
  if (restPicture) restPicture->isVisible = !on;
  if (pressedPicture) pressedPicture->isVisible = on;
}

ButtonRef newButton(Engine& engine, Group* parent, const ButtonLook& look, double x, double y) {
  auto button = std::make_shared<Button>();
  if (parent) parent->insert(button);
  button->x = x, button->y = y;
  auto picture = [&](const std::string& path) {
    return look.width > 0 ? engine.display.image(button.get(), path, 0, 0, look.width, look.height)
                          : engine.display.image(button.get(), path, 0, 0);
  };
  button->restPicture = picture(look.rest);
  button->pressedPicture = picture(look.pressed.empty() ? look.rest : look.pressed);
  button->showPressed(false);

  // The button stores this handler, so a strong reference in it would be a cycle that keeps the
  // button alive.
  std::weak_ptr<Button> weak = button;
  button->onTouch([&engine, weak](const TouchEvent& e) {
    auto self = weak.lock();
    if (!self) return true;
    if (e.began()) {
      engine.touch.setFocus(self, e.finger);
      self->showPressed(true);
      if (self->actOnPress && self->onPress) {
        auto act = self->onPress;
        act(*self);
      }
      return true;
    }
    if (!e.focused) return true;
    const bool over = self->contentBounds().contains(e.pos);
    if (e.moved()) {
      self->showPressed(over);
    } else {
      self->showPressed(false);
      engine.touch.setFocus(nullptr, e.finger);
      if (e.phase == Phase::Ended && over && !self->actOnPress && self->onRelease && !self->removed()) {
        // Called through a copy, so the callback may replace onRelease or remove the button while
        // it runs.
        auto act = self->onRelease;
        act(*self);
      }
    }
    return true;
  });
  return button;
}

}  // namespace engine
