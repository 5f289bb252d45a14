#pragma once
// What the cross-promotion screen asks before it leaves the app: an adult passes the gate, and
// only then does passed run. A gate that is cancelled never calls it.

#include <functional>

namespace mirevo {

class ParentalGate {
 public:
  virtual ~ParentalGate() = default;
  virtual void ask(std::function<void()> passed) = 0;
};

// Passes at once: the gate of every platform but iOS.
class OpenGate : public ParentalGate {
 public:
  void ask(std::function<void()> passed) override {
    if (passed) passed();
  }
};

}  // namespace mirevo
