#pragma once
// On-screen keypads: the letter keyboard (`keylet`) and the number keypad (`keynum`). Each is a panel
// of picture keys with a one-line display. It is built hidden, grows onto the page from a chosen
// point (`zoomshow`) and shrinks away again (`zoomhide`). Keys act on press and do nothing while the
// keypad is switched off (`setonoff`).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/button.hpp"
#include "engine/display.hpp"
#include "help/movieclip.hpp"
#include "sources/imgs.hpp"

namespace mirevo {

class App;

// The point of a keypad that stays where it is put while it grows or shrinks.
enum class KeyAnchor {
  Center,
  TopLeft,
  TopCenter,
  TopRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  CenterRight,
  CenterLeft
};

struct ZoomOptions {
  engine::Point topos{400, 240};
  KeyAnchor eff = KeyAnchor::Center;
  double time = 1000;  // ms
};
static_assert(std::is_trivially_destructible_v<ZoomOptions>);

// What both keypads share.
class Keypad : public engine::Group {
 public:
  explicit Keypad(App& app) : app_(app) {}

  bool on_off = true;                     // the keys act
  std::string tpltext;                    // the value as text
  engine::TextRef text;                   // the display
  engine::ImageRef keyboard;              // the background
  std::vector<engine::ButtonRef> btn;     // the key buttons; empty after removebtn
  std::vector<engine::GroupRef> gkey;     // one group per key: its button and its label
  std::vector<MovieClipRef> tt;           // the indicators
  std::vector<engine::ObjectRef> labels;  // the labels of the letter or digit keys
  // The settings of the last zoomshow.
  engine::Point toposeff{400, 240};
  KeyAnchor eff = KeyAnchor::Center;
  double timeeff = 1000;
  std::string curfunhide;  // "zoomhide" once zoomshow has run

  void zoomshow(ZoomOptions o = {});
  void zoomhide();
  virtual void autohide() = 0;
  void removebtn();
  void setonoff(bool on);
  bool geton_off() const { return on_off; }
  // Red, green and blue as fractions of 0 to 1.
  void setvaluecolor(engine::Color rgb);
  // Red, green and blue of 0 to 255.
  void setkeycolor(const Rgb& rgb);

 protected:
  // A key of size w by h at (x, y) with its face, its label (may be null) and what it does.
  engine::ButtonRef addKey(const Paths& face, double x, double y, double w, double h,
                           const engine::ObjectRef& label, std::function<void()> act);
  void addIndicator(double x, double y);
  // The background picture at the middle, the value and its display at height textY.
  void layBoard(const Path& background, std::string value, double textY);
  // Shows tpltext (through shown) with its left edge at left.
  void refresh(const std::string& shown, double left, double extraHeight = 0);
  static constexpr double kLabelSize = 30;  // letter and digit labels, in percent
  App& app_;

 private:
  engine::Point anchorOffset(KeyAnchor a) const;
  engine::TweenRef registered(engine::TweenRef t);
};

class LetterKeyboard : public Keypad {
 public:
  explicit LetterKeyboard(App& app) : Keypad(app) {}
  // The typed text without the cursor and one trailing space.
  std::string getlet() const;
  std::string getvalue() const { return getlet(); }
  // Keeps only the letters A to Z and a to z; false, with an empty value, when that is too wide.
  bool setvalue(const std::string& value);
  void autohide() override;

 private:
  friend std::shared_ptr<LetterKeyboard> newKeylet(App& app);
  void typeLetter(char c);
  void typeSpace();
  void backspace();
  void show();
  bool tooWide(double limit) const { return text->width > limit; }
};
using LetterKeyboardRef = std::shared_ptr<LetterKeyboard>;

class NumberKeypad : public Keypad {
 public:
  explicit NumberKeypad(App& app) : Keypad(app) {}
  std::int64_t getvalue() const;
  // Takes a whole number of up to nine digits; false, changing nothing, otherwise.
  bool setvalue(std::int64_t n);
  void autohide() override;

 private:
  friend std::shared_ptr<NumberKeypad> newKeynum(App& app);
  void typeDigit(int d);
  void clear();
  void show();
};
using NumberKeypadRef = std::shared_ptr<NumberKeypad>;

// Build the keypads, hidden, anchored at their centre and placed at (400, 240).
LetterKeyboardRef newKeylet(App& app);
NumberKeypadRef newKeynum(App& app);

}  // namespace mirevo
