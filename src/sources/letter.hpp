#pragma once
// `letter`: letters and words built from letter pictures. Pages never draw words in a font.
//   createlet        one letter image
//   createtextlower  a word image: the letters of a word or a short text side by side
//   createtextupper  a word image from the small letters, tall ones raised and tails lowered

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/display.hpp"
#include "sources/imgs.hpp"

namespace mirevo {

class App;

struct LetterImage : engine::Image {
  std::string let;   // the character it shows; pages key letter sounds by it
  std::string name;  // the same character, set by the word builders
  void setColor(const Rgb& rgb);
};
using LetterImageRef = std::shared_ptr<LetterImage>;

struct WordImage : engine::Group {
  std::string name;                    // the word, lower-cased
  std::vector<LetterImageRef> letter;  // its letters in reading order
  // Makes handler the touch listener of every letter (the `functouch` of the builders). Without one
  // a letter lets touches through to what lies below.
  void functouch(const engine::DisplayObject::TouchHandler& handler);
};
using WordImageRef = std::shared_ptr<WordImage>;

struct LetterOptions {
  double size = 100;
  const Paths* img = nullptr;  // the glyph set; default the large letters `alph`
  Rgb color{255, 255, 255};
};
static_assert(std::is_trivially_destructible_v<LetterOptions>);

struct WordOptions {
  double size = 100;
  double alpha = 1;
  bool aligntop = false;       // letters share their top edge instead of their middle line
  const Paths* img = nullptr;  // the glyph set; default `alph`
  double kc = 0;               // extra gap between neighbouring letters, in stage units
  Rgb color{255, 255, 255};
};
static_assert(std::is_trivially_destructible_v<WordOptions>);

class Letter {
 public:
  explicit Letter(App& app) : app_(app) {}

  // "a" to "z", "-", "?", "'" and " " have a glyph; a capital shows its letter. Anything else shows
  // the blank and writes a console line.
  LetterImageRef createlet(char ch, LetterOptions o = {});
  // Anchored on its centre: its position places the middle of the word.
  WordImageRef createtextlower(const std::string& word, WordOptions o = {});
  // Always from the small letters `alph1`, never top-aligned (img and aligntop are ignored); not
  // anchored: its origin is the left end of the line of letters.
  WordImageRef createtextupper(const std::string& word, WordOptions o = {});

  // The entry of the glyph sets (from 0) that shows ch, if any.
  std::optional<int> glyphOf(char ch) const;

 private:
  WordImageRef lineUp(const std::string& word, const WordOptions& o, const Paths& glyphs);
  App& app_;
};

}  // namespace mirevo
