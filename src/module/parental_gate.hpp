#pragma once
// The parental gate (`mParentalGates`): before the app leaves for an outside page or store, an adult
// taps the number buttons of a code of three number words in that order. Only iOS shows it; on every
// other platform it passes at once.

#include <functional>
#include <memory>
#include <vector>

#include "engine/button.hpp"
#include "engine/display.hpp"

namespace mirevo {

class App;

// What stands before every outside link: `passed` runs once an adult got through.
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

// The gate on the stage, laid over everything; it stays through scene changes.
struct GateView : engine::Group {
  std::vector<int> code;                    // three distinct numbers of 1 to 6
  std::vector<int> value;                   // the numbers tapped so far
  std::vector<engine::ButtonRef> btNumber;  // button i - 1 carries i
  engine::TextRef viewCode;                 // the code as words
  engine::ButtonRef btBack;
};
using GateViewRef = std::shared_ptr<GateView>;

class MParentalGates : public ParentalGate {
 public:
  explicit MParentalGates(App& app) : app_(app) {}

  // On iOS builds the gate and gives it; elsewhere calls onPass at once and gives nothing. onBack
  // runs when the adult turns back instead.
  GateViewRef createParentalGates(const std::function<void()>& onPass,
                                  const std::function<void()>& onBack = {});
  void ask(std::function<void()> passed) override { createParentalGates(passed); }

  // The number words of the code, "One" to "Six".
  static const char* word(int n);

 private:
  void drawCode(GateView& gate);
  void tapped(const GateViewRef& gate, int number, const std::function<void()>& onPass);
  App& app_;
};

}  // namespace mirevo
