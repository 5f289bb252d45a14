#pragma once
// What the word pages share: the vocabulary in its fixed order, the word bag of the spelling and
// missing-letter pages, and the square letter tile that slots, tiles and keys are made of.

#include <memory>
#include <string>

#include "engine/display.hpp"
#include "scripts/activity/settle.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"

namespace mirevo {

class App;

// The vocabulary pictures in order: the two of a, then the two of b, ... to z.
Paths vocabulary(const Imgs& imgs);
// A picture from the word bag `lv17`: the vocabulary without ice-cream and x-ray.
Path drawSpellingPicture(App& app);

// A letter on a square tile: slots, tiles and keys.
struct LetterTile : engine::Group {
  TileBackgroundRef bg;
  LetterImageRef lt;
  std::string id;   // its letter
  bool ok = false;  // a slot: filled
};
using LetterTileRef = std::shared_ptr<LetterTile>;

struct TileLook {
  Rgb colour{160, 205, 160};  // of the tile's upper layer
  double scale = 0.35;        // of the tile background
  double size = 50;           // of the letter
  double letterAlpha = 1;
};
static_assert(std::is_trivially_destructible_v<TileLook>);

// Corrected for the stretch, at the origin.
LetterTileRef letterTile(App& app, char letter, TileLook look = {});
extern const Rgb kSlotGreen, kTilePink;

}  // namespace mirevo
