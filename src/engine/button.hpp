#pragma once
// A push button of two pictures: at rest and while pressed. It acts on release, when the finger is
// still on it; the picture shows pressed while the finger is on it.

#include <functional>
#include <string>

#include "engine/display.hpp"

namespace engine {

class Engine;

struct ButtonLook {
  std::string rest, pressed;     // picture paths
  double width = 0, height = 0;  // 0: the pictures' own size
};

class Button : public Group {
 public:
  // Called with the button on release over it, or on press where acting on press was asked for.
  std::function<void(Button&)> onRelease;
  std::function<void(Button&)> onPress;
  bool actOnPress = false;

  ImageRef restPicture, pressedPicture;
  void showPressed(bool on);
};
using ButtonRef = std::shared_ptr<Button>;

// Makes a button centred at (x, y) in parent.
ButtonRef newButton(Engine& engine, Group* parent, const ButtonLook& look, double x, double y);

}  // namespace engine
