#pragma once
// What a player of the thirty-second quizzes reads off the stage, and a few moves it makes.

#include <vector>

#include "app/playthrough.hpp"

namespace testing_support {

constexpr double kBubbleRight = 260;  // the mascot's bubble lies left of this; the questions right of it
const engine::Box kBubble = engine::Box::of(0, 150, kBubbleRight, 480);

// Whether the player heard that sound (on that channel).
bool heard(const Player& p, const std::string& name, int channel = -1);

// Tile sums.
struct Tile {
  engine::Point at;
  int value;
};
std::vector<Tile> readTiles(Player& p);  // waits until 16 tiles stand still
int readTarget(Player& p);               // the number in the bubble
// Tiles, none of them in `not_`, that add up to sum.
bool pickSum(const std::vector<Tile>& tiles, int sum, std::vector<std::size_t>& chosen,
             const std::vector<std::size_t>& not_ = {}, std::size_t from = 0);
void tapAll(Player& p, const std::vector<Tile>& tiles, const std::vector<std::size_t>& which);
// Goes over the target once: the last tile is taken back, the others stay chosen. Gives the sum left.
int goOver(Player& p, const std::vector<Tile>& tiles, int target, std::vector<std::size_t>& chosen);

// Result cards.
struct SeenCard {
  engine::Point at;
  int result = 0;
  int a = 0, b = 0;
};
std::vector<SeenCard> readCards(Player& p);
int readCardTarget(Player& p);  // what the bubble asks for: a number, or a sum written as text

// True or false.
bool statementHolds(Player& p);  // reads a + b = c or a - b = c across the middle
engine::Point button(Player& p, bool yes);

}  // namespace testing_support
