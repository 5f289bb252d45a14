#include "sources/keypads.hpp"

#include <cctype>

#include "engine/engine.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr const char* kCursor = "_";
constexpr double kLabelSize = 30;
constexpr double kIndicatorSpeed = 0.05;
// The display may not grow past these widths: a letter needs room up to 725, a space up to 745.
constexpr double kLetterRoom = 725, kSpaceRoom = 745;
constexpr std::size_t kMostDigits = 10;
const Rgb kBlack{0, 0, 0};
}  // namespace

// Both keypads.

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
  moveTo({o.topos.x - kTiny * off.x, o.topos.y - kTiny * off.y});
  if (tween) tween->cancel();
  tween = registered(app_.engine.tweens.to(
      shared_from_this(), {.x = o.topos.x - off.x, .y = o.topos.y - off.y, .xScale = 1.0, .yScale = 1.0},
      engine::fromMs(o.time), engine::Easing::OutExpo));
  curfunhide = "zoomhide";
}

void Keypad::zoomhide() {
  const auto off = anchorOffset(eff);
  const engine::Point pivot{x + off.x * xScale, y + off.y * yScale};
  constexpr double kTiny = 0.001;
  if (tween) tween->cancel();
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  tween = registered(app_.engine.tweens.to(
      shared_from_this(),
      {.x = pivot.x - kTiny * off.x, .y = pivot.y - kTiny * off.y, .xScale = kTiny, .yScale = kTiny},
      engine::fromMs(timeeff), engine::Easing::InExpo, [self] {
        if (auto s = self.lock()) s->alpha = 0;
      }));
}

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

void Keypad::setkeycolor(const Rgb& rgb) {
  for (auto& label : labels) {
    if (auto* l = dynamic_cast<LetterImage*>(label.get())) l->setColor(rgb);
    if (auto* n = dynamic_cast<NumberImage*>(label.get())) n->setColor(rgb);
  }
}

engine::ButtonRef Keypad::addKey(const Paths& face, double kx, double ky, double w, double h,
                                 engine::ObjectRef label, std::function<void()> act) {
  auto& e = app_.engine;
  auto g = e.display.group(this);
  auto b = engine::newButton(e, g.get(), {face.at(0), face.at(1), w, h}, kx, ky);
  b->actOnPress = true;
  b->onPress = [this, act = std::move(act)](engine::Button&) {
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

void Keypad::addIndicator(double ix, double iy) {
  auto clip = movieclip::newAnim(app_.engine, app_.imgs().keytt);
  clip->moveTo({ix, iy});
  insert(clip);
  clip->setSpeed(kIndicatorSpeed);
  clip->play(ClipRun{});
  tt.push_back(clip);
}

void Keypad::refresh(const std::string& shown, double left, double extraHeight) {
  app_.engine.display.setText(text, shown);
  text->height += extraHeight;
  text->x = left + text->width / 2;
}

// The letter keyboard.

namespace {
constexpr double kLetterDisplayLeft = 24, kNumberDisplayLeft = 288;
std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

LetterKeyboardRef newKeylet(App& app) {
  auto k = std::make_shared<LetterKeyboard>(app);
  auto& d = app.engine.display;
  const auto& imgs = app.imgs();
  k->anchorChildren = true;
  k->keyboard = d.image(k.get(), imgs.keyboardletter, 400, 240);
  k->tpltext = kCursor;
  k->text = d.text(k.get(), "", 0, 148, "", 40, {0, 0, 0});
  k->show();
  for (int i = 1; i <= 26; ++i) {
    const char letter = static_cast<char>('a' + i - 1);
    const int c = (i - 1) % 11 + 1, r = (i - 1) / 11 + 1;
    auto label = app.letter().createlet(letter, {.size = kLabelSize, .img = nullptr, .color = kBlack});
    std::weak_ptr<LetterKeyboard> weak = k;
    k->addKey(imgs.btnkeynum, 70.0 * c - 22, 70.0 * r + 150, 60, 60, label, [weak, letter] {
      if (auto s = weak.lock()) s->typeLetter(letter);
    });
  }
  std::weak_ptr<LetterKeyboard> weak = k;
  k->addKey(imgs.btnkeyc, 678, 360, 60, 60, nullptr, [weak] {
    if (auto s = weak.lock()) s->backspace();
  });
  k->addKey(imgs.btnkeyok, 748, 360, 60, 60, nullptr, [weak] {
    if (auto s = weak.lock()) s->autohide();
  });
  k->addKey(imgs.btnkeytrang, 468, 360, 340, 60, nullptr, [weak] {
    if (auto s = weak.lock()) s->typeSpace();
  });
  k->addIndicator(60, 97);
  k->addIndicator(740, 97);
  k->alpha = 0;
  k->moveTo({400, 240});
  return k;
}

void LetterKeyboard::show() {
  refresh(upper(tpltext), kLetterDisplayLeft);
}

void LetterKeyboard::typeLetter(char c) {
  if (tooWide(kLetterRoom)) return;
  tpltext.insert(tpltext.size() - 1, 1, c);
  show();
}

void LetterKeyboard::typeSpace() {
  if (tooWide(kSpaceRoom) || tpltext == kCursor || tpltext[tpltext.size() - 2] == ' ') return;
  tpltext.insert(tpltext.size() - 1, 1, ' ');
  show();
}

void LetterKeyboard::backspace() {
  if (tpltext == kCursor) return;
  tpltext.erase(tpltext.size() - 2, 1);
  show();
}

std::string LetterKeyboard::getlet() const {
  std::string v = tpltext.substr(0, tpltext.size() - 1);
  if (!v.empty() && v.back() == ' ') v.pop_back();
  return v;
}

bool LetterKeyboard::setvalue(const std::string& value) {
  std::string letters;
  for (char c : value)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
  tpltext = letters + kCursor;
  show();
  if (!tooWide(kLetterRoom)) return true;
  tpltext = kCursor;
  show();
  return false;
}

void LetterKeyboard::autohide() {
  app_.engine.log.line(getlet() + "--");
}

// The number keypad.

NumberKeypadRef newKeynum(App& app) {
  auto k = std::make_shared<NumberKeypad>(app);
  auto& d = app.engine.display;
  const auto& imgs = app.imgs();
  k->anchorChildren = true;
  k->keyboard = d.image(k.get(), imgs.keyboardnumber, 400, 240);
  k->tpltext = "0";
  k->text = d.text(k.get(), "", 0, 90, "", 40, {0, 0, 0});
  k->show();
  const int digits[] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 0};
  std::weak_ptr<NumberKeypad> weak = k;
  auto at = [](int i) { return engine::Point{80.0 * (i % 3 + 1) + 240, 80.0 * (i / 3 + 1) + 90}; };
  for (int i = 0; i < 10; ++i) {
    const int digit = digits[i];
    auto label = app.number().createnum(digit, {.size = kLabelSize, .color = std::array<int, 3>{0, 0, 0}});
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
  refresh(tpltext, kNumberDisplayLeft, kTaller);
}

void NumberKeypad::typeDigit(int d) {
  if (tpltext.size() >= kMostDigits) return;
  if (tpltext == "0")
    tpltext = std::to_string(d);
  else
    tpltext += std::to_string(d);
  show();
}

void NumberKeypad::clear() {
  if (tpltext == "0") return;
  tpltext = tpltext.size() == 1 ? "0" : tpltext.substr(0, tpltext.size() - 1);
  show();
}

std::int64_t NumberKeypad::getvalue() const {
  return std::stoll(tpltext);
}

bool NumberKeypad::setvalue(std::int64_t n) {
  const std::string s = std::to_string(n);
  if (n < 0 || s.size() > 9) return false;
  tpltext = s;
  show();
  return true;
}

void NumberKeypad::autohide() {
  if (curfunhide == "zoomhide") zoomhide();
}

}  // namespace mirevo
