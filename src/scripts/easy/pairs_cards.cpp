// Pairs: what the cards show, drawn without repeats, and the cards themselves.

#include <algorithm>

#include "help/gfunc.hpp"
#include "scripts/easy/pairs.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo::pairs {

namespace {
// Of the face's width, for a word caption: the cream inside the face's blue rim is 0.88 of it, and
// a long word keeps half a letter's width clear of the rim at each side. The first-letter cards'
// captions, at the face's foot, keep their own room.
constexpr double kCaptionRoom = 0.7, kFootCaptionRoom = 0.8;
}  // namespace

std::vector<std::string> Pairs::drawContents() {
  const auto& imgs = app().imgs();
  std::vector<std::string> out;
  while (static_cast<int>(out.size()) < game_.pairs) {
    std::string c;
    switch (game_.face) {
      case Face::Number:
        c = std::to_string(random().between(1, 10));
        break;
      case Face::FirstLetter: {
        const auto& words = imgs.voc[static_cast<std::size_t>(random().between(0, 25))];
        c = words[static_cast<std::size_t>(random().between(0, 1))];
        auto seen = [&](const std::string& o) { return gfunc::getNameImg(o)[0] == gfunc::getNameImg(c)[0]; };
        if (std::any_of(out.begin(), out.end(), seen)) continue;
        break;
      }
      default:
        c = random().pick(imgs.bigvoc);
    }
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

Card Pairs::makeCard(int id, const std::string& content, bool second) {
  auto& d = engine().display;
  const auto& g = app().global;
  const auto& imgs = app().imgs();
  Card card;
  card.id = id;
  card.group = d.group(&exercise());
  auto& grp = *card.group;
  card.bg1 = d.image(&grp, imgs.xephinh[0]);
  const double faceBottom = card.bg1->height / 2;
  auto picture = [&](double y, double sx, double sy) { d.image(&grp, content, 0, y)->setScale(sx, sy); };
  // A caption as long as "Watermelon" is drawn smaller, so that it stays on the face and never
  // shows beside the back.
  auto caption = [&](const std::string& text, double y, double size, double share) {
    auto t = d.text(&grp, text, 0, y, "", size);
    const double room = share * card.bg1->width;
    if (t->width > room) t->setScale(room / t->width);
  };
  const std::string word = gfunc::getNameImg(content);
  switch (game_.face) {
    case Face::Word:
      picture(-25, 0.8 * g.dxSacle, 0.8 * g.dySacle);
      caption(word, 60, 27, kCaptionRoom);
      card.sound = itemSound(word);
      break;
    case Face::Number: {
      const int n = std::stoi(content);
      grp.insert(app().number().createnum(n, {.size = 80}));
      app().ScalseObj(*card.bg1);
      card.sound = numberSound(n);
      break;
    }
    case Face::Picture:
      picture(0, 0.8, 0.8);
      card.sound = itemSound(word);
      break;
    case Face::FirstLetter:
      if (second) {
        const std::string letter = word.substr(0, 1);
        grp.insert(app().letter().createlet(letter[0], {.size = 100, .img = &imgs.alph1}));
        card.sound = itemSound(letter);
      } else {
        picture(-25, 0.8, 0.8);
        caption(gfunc::upperFirst(word), faceBottom - 30, 30, kFootCaptionRoom);
        card.sound = itemSound(word);
      }
      break;
  }
  card.bg2 = d.image(&grp, imgs.xephinh[1]);
  if (game_.face == Face::Number) app().ScalseObj(*card.bg2);
  if (game_.easy) {
    card.bg2->alpha = 0;
    card.ready = true;
  } else {
    grp.setScale(0.8 * g.dxSacle, 0.8 * g.dySacle);
    grp.dxScale = grp.xScale, grp.dyScale = grp.yScale;
    grp.alpha = 0;
  }
  return card;
}

}  // namespace mirevo::pairs
