/*
 * Shows a number code that must be tapped in order before a callback runs. Off iOS the callback
 * runs straight away and no view is made. On iOS the view holds the code and the taps so far, and
 * the button handlers work on that view until it is passed or closed.
 */
#include "module/parental_gate.hpp"

#include "engine/engine.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// The gate is laid out in a space twice the stage's size and shown at half scale.
constexpr double kGateScale = 0.5;
// Button i takes column (i - 1) % 3 and row (i - 1) / 3: button 5 stands in column 1, row 1, at
// 1100, 641 in the gate's own units.
constexpr double kButtonColumns[] = {800, 1100, 1400};
constexpr double kButtonRows[] = {332, 641};
const std::string kFolder = "module/mParentalGates/";
}  // namespace

const char* MParentalGates::word(int n) {
  static const char* const words[] = {"One", "Two", "Three", "Four", "Five", "Six"};
  return n >= 1 && n <= 6 ? words[n - 1] : "";
}

GateViewRef MParentalGates::createParentalGates(const std::function<void()>& onPass,
                                                const std::function<void()>& onBack) {
  if (app_.services.platform.name != "ios") {
    if (onPass) onPass();
    return nullptr;
  }
  auto& e = app_.engine;
  auto& d = e.display;
  auto gate = std::make_shared<GateView>();
  e.overlay().insert(gate);
  gate->setScale(kGateScale);

  auto bg = d.image(gate.get(), kFolder + "bg.png", 800, 480);
  // Nothing beneath the gate can be touched.
  bg->onTouch([](const engine::TouchEvent&) { return true; });

  // The gate holds its buttons and they hold these handlers, so a strong reference here would keep
  // the gate alive for good.
  std::weak_ptr<GateView> weak = gate;
  for (int i = 1; i <= 6; ++i) {
    const std::string picture = kFolder + std::to_string(i) + ".png";
    auto b = engine::newButton(e, gate.get(), {picture, picture}, kButtonColumns[(i - 1) % 3],
                               kButtonRows[(i - 1) / 3]);
    app_.ScalseObj(*b);
    b->onRelease = [this, weak, i, onPass](engine::Button&) {
      if (auto g = weak.lock()) tapped(g, i, onPass);
    };
    gate->btNumber.push_back(b);
  }
  auto text = d.image(gate.get(), kFolder + "text.png", 295, 400);
  app_.ScalseObj(*text);
  gate->viewCode = d.text(gate.get(), "", 295, 510, "", 40, engine::Color::rgb255(32, 179, 121));
  app_.ScalseObj(*gate->viewCode);

  gate->btBack = engine::newButton(e, gate.get(), {kFolder + "back.png", kFolder + "back.png"}, 100, 830);
  app_.ScalseObj(*gate->btBack);
  gate->btBack->onRelease = [weak, onBack](engine::Button&) {
    auto g = weak.lock();
    // A gate already passed or closed ignores Back, so onBack cannot follow onPass.
    if (!g || g->removed()) return;
    g->removeSelf();
    if (onBack) onBack();
  };
  drawCode(*gate);
  return gate;
}

// Drawn numbers leave the pool, so none repeats. Drawing positions 2, 2 and 0 takes 3 from the
// full pool, 4 from {1, 2, 4, 5, 6} and 1 from {1, 2, 5, 6}: "Three, Four, One". The taps are
// cleared too, since they belonged to the former code.
void MParentalGates::drawCode(GateView& gate) {
  std::vector<int> pool = {1, 2, 3, 4, 5, 6};
  gate.code.clear();
  for (int k = 0; k < 3; ++k) {
    const auto at =
        static_cast<std::size_t>(app_.engine.random.between(0, static_cast<int>(pool.size()) - 1));
    gate.code.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  gate.value.clear();
  std::string words;
  for (int n : gate.code) words += (words.empty() ? "" : ", ") + std::string(word(n));
  app_.engine.display.setText(gate.viewCode, words);
}

void MParentalGates::tapped(const GateViewRef& gate, int number, const std::function<void()>& onPass) {
  if (gate->removed() || gate->value.size() >= 3) return;
  gate->value.push_back(number);
  // A tapped button is hidden, as no number occurs twice in a code.
  gate->btNumber[static_cast<std::size_t>(number - 1)]->isVisible = false;
  if (gate->value.size() < 3) return;
  // The order counts: for the code 3, 4, 1 the taps 4, 3, 1 fail.
  if (gate->value == gate->code) {
    gate->removeSelf();
    if (onPass) onPass();
    return;
  }
  // A wrong answer brings a new code, so retries do not run through the orders of the same three
  // numbers.
  drawCode(*gate);
  for (auto& b : gate->btNumber) b->isVisible = true;
}

}  // namespace mirevo
