// The number keypad: digits in three columns, clear and OK.
#include "engine/engine.hpp"
#include "sources/keypads.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// Limit for typing only; setvalue stops at nine digits. Ten digits can exceed 32 bits, hence the
// 64-bit value.
constexpr std::size_t kMostDigits = 10;
constexpr double kDisplayLeft = 288;
}  // namespace

NumberKeypadRef newKeynum(App& app) {
  auto k = std::make_shared<NumberKeypad>(app);
  const auto& imgs = app.imgs();
  k->layBoard(imgs.keyboardnumber, "0", 90);
  k->show();
  // Index i gives the place on the grid and digits[i] the value: 7 goes to (320, 170) at the top
  // left, and 0, at index 9, to (320, 410). Places 10 and 11 finish that row with clear and OK.
  const int digits[] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 0};
  std::weak_ptr<NumberKeypad> weak = k;
  auto at = [](int i) { return engine::Point{80.0 * (i % 3 + 1) + 240, 80.0 * (i / 3 + 1) + 90}; };
  for (int i = 0; i < 10; ++i) {
    const int digit = digits[i];
    auto label = app.number().createnum(
        digit, {.size = NumberKeypad::kLabelSize, .color = std::array<int, 3>{0, 0, 0}});
    k->addKey(imgs.btnkeynum, at(i).x, at(i).y, 70, 70, label, [weak, digit] {
      if (auto s = weak.lock()) s->typeDigit(digit);
    });
  }
  k->addKey(imgs.btnkeyc, at(10).x, at(10).y, 70, 70, nullptr, [weak] {
    if (auto s = weak.lock()) s->clear();
  });
  k->addKey(imgs.btnkeyok, at(11).x, at(11).y, 70, 70, nullptr, [weak] {
    if (auto s = weak.lock()) s->autohide();
  });
  k->addIndicator(400, 38);
  k->alpha = 0;
  k->moveTo({400, 240});
  return k;
}

void NumberKeypad::show() {
  constexpr double kTaller = 20;
  refresh(tpltext, kDisplayLeft, kTaller);
}

// A lone "0" is replaced, not extended, so no leading zero arises: 0, 5, 0 typed in turn show "0",
// "5", "50".
void NumberKeypad::typeDigit(int d) {
  if (tpltext.size() >= kMostDigits) return;
  if (tpltext == "0")
    tpltext = std::to_string(d);
  else
    tpltext += std::to_string(d);
  show();
}

// Takes off the last digit only: "57" becomes "5", then "0". The text never becomes empty here,
// which getvalue relies on.
void NumberKeypad::clear() {
  if (tpltext == "0") return;
  tpltext = tpltext.size() == 1 ? "0" : tpltext.substr(0, tpltext.size() - 1);
  show();
}

// std::stoll throws on text without a number; the methods here keep at least one digit in tpltext.
std::int64_t NumberKeypad::getvalue() const {
  return std::stoll(tpltext);
}

// Both refusals come before tpltext is touched, so the old value stays on show.
bool NumberKeypad::setvalue(std::int64_t n) {
  const std::string s = std::to_string(n);
  if (n < 0 || s.size() > 9) return false;
  tpltext = s;
  show();
  return true;
}

// curfunhide is empty until zoomshow has run, so OK does nothing before then.
void NumberKeypad::autohide() {
  if (curfunhide == "zoomhide") zoomhide();
}

}  // namespace mirevo
