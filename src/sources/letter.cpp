#include "sources/letter.hpp"

#include <cctype>

#include "engine/engine.hpp"
#include "help/gfunc.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// Entries of the glyph sets beyond the letters.
constexpr int kApostrophe = 26, kHyphen = 27, kBlank = 31, kQuestion = 32;
// Glyphs of the small set that stand taller or hang lower than the line (createtextupper).
const std::vector<int> kTall = {1, 3, 7, 8, 10, 11, 19, 32};  // b d h i k l t ?
const std::vector<int> kTailed = {5, 6, 9, 15, 16, 24};       // f g j p q y
constexpr double kRaise = -8, kLower = 10;

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
// A byte that continues a character of several bytes: that character takes one letter image.
bool continuesCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

void LetterImage::setColor(const Rgb& rgb) {
  tint = engine::Color::rgb255(rgb.r, rgb.g, rgb.b);
}

void WordImage::functouch(const engine::DisplayObject::TouchHandler& handler) {
  for (auto& l : letter) l->onTouch(handler);
}

std::optional<int> Letter::glyphOf(char ch) const {
  switch (ch) {
    case '-':
      return kHyphen;
    case '?':
      return kQuestion;
    case '\'':
      return kApostrophe;
    case ' ':
      return kBlank;
  }
  const auto& idalph = app_.imgs().idalph;
  if (auto it = idalph.find(std::string(1, lower(ch))); it != idalph.end() && it->second < 26)
    return it->second;
  return std::nullopt;
}

LetterImageRef Letter::createlet(char ch, LetterOptions o) {
  const Paths& glyphs = o.img ? *o.img : app_.imgs().alph;
  auto glyph = glyphOf(ch);
  if (!glyph) app_.engine.log.line(std::string("no letter picture for '") + ch + "'; a blank stands in");
  const Path& path = glyphs.at(static_cast<std::size_t>(glyph.value_or(kBlank)));

  auto l = std::make_shared<LetterImage>();
  const auto size = app_.engine.display.pictureSize(path);
  l->path = size.ok ? path : std::string{};
  l->width = size.width, l->height = size.height;
  l->setColor(o.color);
  l->setScale(o.size / 100 * app_.global.dxSacle, o.size / 100 * app_.global.dySacle);
  l->dxScale = l->xScale, l->dyScale = l->yScale;
  l->let = std::string(1, ch);
  return l;
}

// The letters side by side from x 0, each touching the last (plus the gap kc), centred on y 0.
WordImageRef Letter::lineUp(const std::string& word, const WordOptions& o, const Paths& glyphs) {
  auto w = std::make_shared<WordImage>();
  for (char c : word) w->name += lower(c);
  double lastX = 0, lastHalf = 0;
  for (char c : w->name) {
    if (continuesCharacter(c)) continue;
    auto l = createlet(c, {.size = o.size, .img = &glyphs, .color = o.color});
    l->name = l->let;
    l->alpha = o.alpha;
    const double half = l->width * l->xScale / 2;
    l->x = w->letter.empty() ? half : lastX + o.kc + lastHalf + half;
    lastX = l->x, lastHalf = half;
    w->insert(l);
    w->letter.push_back(l);
  }
  return w;
}

WordImageRef Letter::createtextlower(const std::string& word, WordOptions o) {
  auto w = lineUp(word, o, o.img ? *o.img : app_.imgs().alph);
  if (o.aligntop)
    for (auto& l : w->letter) l->y = l->height * l->yScale / 2;
  w->anchorChildren = true;
  return w;
}

WordImageRef Letter::createtextupper(const std::string& word, WordOptions o) {
  auto w = lineUp(word, o, app_.imgs().alph1);
  for (auto& l : w->letter) {
    const auto glyph = glyphOf(l->let[0]);
    if (!glyph) continue;
    if (gfunc::ofArr(*glyph, kTall))
      l->y = kRaise;
    else if (gfunc::ofArr(*glyph, kTailed))
      l->y = kLower;
  }
  return w;
}

}  // namespace mirevo
