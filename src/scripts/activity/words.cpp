#include "scripts/activity/words.hpp"

#include "scripts/activity/bag.hpp"
#include "state/app.hpp"

namespace mirevo {

const Rgb kSlotGreen{160, 205, 160}, kTilePink{255, 100, 255};

Paths vocabulary(const Imgs& imgs) {
  Paths out;
  for (const auto& pair : imgs.voc)
    for (const auto& path : pair) out.push_back(path);
  return out;
}

Path drawSpellingPicture(App& app) {
  const Paths all = vocabulary(app.imgs());
  std::vector<int> full;
  for (int i = 0; i < static_cast<int>(all.size()); ++i)
    if (i != 16 && i != 47) full.push_back(i);  // ice-cream and x-ray
  return all.at(static_cast<std::size_t>(drawFromBag(app.global, app.engine.random, "lv17", full)));
}

LetterTileRef letterTile(App& app, char letter, TileLook look) {
  auto t = std::make_shared<LetterTile>();
  t->bg = app.builders().bgvuong();
  // The background and the letter are each corrected for the stretch once, so the tile stays square
  // and as large on the screen on any shape of screen.
  t->bg->setScale(look.scale);
  app.ScalseObj(*t->bg);
  t->bg->bg2->tint = engine::Color::rgb255(look.colour.r, look.colour.g, look.colour.b);
  t->insert(t->bg);
  t->lt = app.letter().createlet(letter, {.size = look.size, .img = &app.imgs().alph1});
  t->lt->alpha = look.letterAlpha;
  t->insert(t->lt);
  t->id = std::string(1, letter);
  return t;
}

}  // namespace mirevo
