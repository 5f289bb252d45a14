#pragma once
// Drag to spell: the family's data and its one page class. spelling.cpp holds the word, the slots
// and tiles and the table of members; spelling_drag.cpp what a picked, moved and dropped tile does.

#include <string>
#include <vector>

#include "scripts/activity/activity.hpp"
#include "scripts/activity/drag.hpp"
#include "scripts/activity/words.hpp"

namespace mirevo::spelling {

using engine::Point;

enum class WordFrom { Vocabulary, Shape, SingleWord };

// Where things stand.
struct Layout {
  const std::vector<Point>* scatter;
  Point group;      // the tile group's origin; kept fixed so the drag box stays over the slots
  Point start;      // where the tiles come from, in the tile group
  engine::Box box;  // a tile whose centre leaves it flies home (stage)
  double rowY;
};
struct Spelling {
  const char* scene;
  ActivitySetup setup;
  WordFrom from;
  const Layout* layout;
  bool snapOnMove;    // a tile snaps as it passes its slot; else the drop is judged
  bool faintLetters;  // the slots show their letters faintly
  Channel pickOn;     // where the letter is said at pick-up
  bool trail;         // sparks behind a dragged tile
  bool sayOnBadDrop;  // a tile released over a wrong or filled slot says its letter
  bool explore;       // the picture and the placed tiles say their word or letter
};

class SpellingGame : public Activity {
 public:
  SpellingGame(App& app, const Spelling& s)
      : Activity(app, s.setup),
        s_(s),
        drag_(app, *this,
              Drag::steps(this, &SpellingGame::pick, &SpellingGame::moved, &SpellingGame::dropped)) {}

 private:
  void build() override;
  Script intro() override;
  void drawWord();
  void enterTiles();
  bool pick(std::size_t i);
  void moved(std::size_t i);
  void dropped(std::size_t i);
  void place(std::size_t i, std::size_t slot);
  Script complete();
  LetterTile& tile(std::size_t i) { return static_cast<LetterTile&>(*drag_.piece(i)); }

  const Spelling& s_;
  Drag drag_;
  std::string word_;
  SoundRef wordSound_, pickSound_;
  engine::ObjectRef hinh_;
  engine::GroupRef gmau_, gplay_;
  std::vector<LetterTileRef> ltmau_;
  std::size_t sl_ = 0;
};

}  // namespace mirevo::spelling
