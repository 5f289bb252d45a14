// The letter keyboard: 26 letter keys in rows of eleven, backspace, OK and a space bar.
#include <cctype>

#include "engine/engine.hpp"
#include "sources/keypads.hpp"
#include "sources/letter.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// The cursor is always the last character of tpltext while these methods edit it. It must stay one
// character long, since they reach the text before it through size() - 1 and size() - 2.
constexpr const char* kCursor = "_";
// The display may not grow past these widths: a letter needs room up to 725, a space up to 745.
constexpr double kLetterRoom = 725, kSpaceRoom = 745;
constexpr double kDisplayLeft = 24;
const Rgb kBlack{0, 0, 0};
// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF.
std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

LetterKeyboardRef newKeylet(App& app) {
  auto k = std::make_shared<LetterKeyboard>(app);
  const auto& imgs = app.imgs();
  // layBoard has to come first: it creates the text object that show() fills and measures.
  k->layBoard(imgs.keyboardletter, kCursor, 148);
  k->show();
  for (int i = 1; i <= 26; ++i) {
    const char letter = static_cast<char>('a' + i - 1);
    // Column and row count from 1. Letter 12, "l", gets column 1 of row 2; letter 26, "z", gets
    // column 4 of row 3, at (258, 360), which leaves the rest of that row to the space bar,
    // backspace and OK.
    const int c = (i - 1) % 11 + 1, r = (i - 1) / 11 + 1;
    auto label =
        app.letter().createlet(letter, {.size = LetterKeyboard::kLabelSize, .img = nullptr, .color = kBlack});
    // The keypad owns the button and the button owns this action, so a shared pointer here would
    // form a cycle and the keypad would never be freed.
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

// Capitals are for display only; tpltext keeps the case it was given.
void LetterKeyboard::show() {
  refresh(upper(tpltext), kDisplayLeft);
}

// The width tested is that of the text shown before this letter goes in. The letter lands in front
// of the cursor: "ab_" and c give "abc_".
void LetterKeyboard::typeLetter(char c) {
  if (tooWide(kLetterRoom)) return;
  tpltext.insert(tpltext.size() - 1, 1, c);
  show();
}

// Refuses a leading space and a second space in a row. The test for the lone cursor must precede
// the look at size() - 2, which would wrap round on a one-character text.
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

// Removing one space is enough for typed text, because typeSpace lets no two stand together.
std::string LetterKeyboard::getlet() const {
  std::string v = tpltext.substr(0, tpltext.size() - 1);
  if (!v.empty() && v.back() == ' ') v.pop_back();
  return v;
}

// Spaces are dropped along with digits and signs, so "a b1" becomes "ab". The text has to be shown
// before it can be measured, and on failure the former value is lost.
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

}  // namespace mirevo
