#pragma once
// Pairs: the family's data and its one page class. pairs.cpp holds the game (dealing, turning,
// comparing) and the table of members, pairs_cards.cpp what the cards show.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scripts/activity/activity.hpp"

namespace mirevo::pairs {

// What a pair is.
enum class Face {
  Word,         // a picture with its word below; both cards alike
  Number,       // a numeral of 1 to 10; both cards alike
  Picture,      // a picture; both cards alike
  FirstLetter,  // a captioned picture and the card of its word's first letter
};

struct PairsGame {
  const char* scene;
  int number;
  const char* titleKey;
  double titleY;
  int pairs;
  Face face;
  // Easy: the faces show first and the backs fade over them; input unlocks 700 ms after a turn.
  // Hard: the cards zoom in face down; input unlocks when the turned card's voice ends.
  bool easy;
  double backsFadeMs;  // easy: how long the backs take to cover the faces
  bool sayAtTap;       // say the content at the tap instead of when the back is off
};

struct Card {
  engine::GroupRef group;
  engine::ImageRef bg1, bg2;  // face, back
  int id = 0;                 // the pair; both cards of a pair share it
  SoundRef sound;
  bool ok = false;     // open or matched: takes no tap
  bool ready = false;  // has come in: a turn now cannot strand it
};

class Pairs : public Activity {
 public:
  Pairs(App& app, const PairsGame& game)
      : Activity(
            app,
            {.number = game.number, .titleKey = game.titleKey, .titleY = game.titleY, .openDelay = 100ms}),
        game_(game) {}

 private:
  void build() override;
  Script intro() override;
  std::vector<std::string> drawContents();
  Card makeCard(int id, const std::string& content, bool second);
  void deal();
  void turn(std::size_t index);
  Script compare(std::size_t first, std::size_t second);
  void flip(Card& card, bool open);

  const PairsGame& game_;
  std::vector<Card> ghinh;
  int cap = 0;                     // pairs found
  int sl = 0;                      // cards open in this try
  std::optional<std::size_t> tpl;  // the first card of this try
};

}  // namespace mirevo::pairs
