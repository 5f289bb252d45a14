#pragma once
// The play-through: each activity has a player that sees only what is on the stage and hears what is
// said, works out the answer and solves the page through real touches, after a wrong try where the
// page has one. Activity files of the tests add their rows to the table.

#include <functional>
#include <string>
#include <vector>

#include "support/app_harness.hpp"

namespace testing_support {

// What a player has: the app, its eyes and ears, and its finger.
struct Player {
  AppHarness& h;
  std::vector<engine::Audio::Played> heard;  // everything said since the page opened

  std::vector<engine::Leaf> look() const { return h.look(); }
  void listen();  // takes in what was played since the last look
  // Numbers fully shown in a band of the stage (top <= centre y <= bottom).
  std::vector<SeenNumber> numbers(double top, double bottom) const;
  // Numbers fully shown whose centre lies in the box.
  std::vector<SeenNumber> numbersIn(engine::Box area) const;
  // Waits until count numbers stand still in the band (or the box), and gives them.
  std::vector<SeenNumber> settledNumbers(double top, double bottom, std::size_t count);
  std::vector<SeenNumber> settledNumbersIn(engine::Box area, std::size_t count);
  // The same for a board of count tiles whose digits stand close to their neighbours': each tile
  // (a picture of that path) is read on its own.
  std::vector<SeenNumber> settledTileNumbers(const std::string& tile, std::size_t count);
  // Pictures fully shown whose path is one of the given.
  std::vector<engine::Leaf> pictures(const std::vector<std::string>& among) const;
  // Waits until count of those pictures stand still in the band (top <= centre y <= bottom), and gives
  // them from left to right.
  std::vector<engine::Leaf> settledPictures(const std::vector<std::string>& among, double top, double bottom,
                                            std::size_t count);
  // Whether something with this name was said since the page opened.
  bool said(const std::string& name) const;
  // Waits until count such pictures are fully shown, and gives them.
  std::vector<engine::Leaf> shownPictures(const std::vector<std::string>& among, std::size_t count);
  // The instruction picture on show is the one of this title key (waits a moment for it).
  bool titleIs(const std::string& key);
  // Taps the centre of the box and waits until input is free again (or the page is solved).
  void tapAndWait(engine::Point p);
  // Drags from one point to another in small steps, lets go and waits as tapAndWait does.
  void dragAndWait(engine::Point from, engine::Point to) { dragAlong({from, to}); }
  // The same through every point of the path in turn, with one finger.
  void dragAlong(const std::vector<engine::Point>& path);
  // A finger goes down at the first point, slides through the others in steps of about 8 units, a
  // frame each, as a child's finger does, and lifts. No waiting afterwards.
  void slide(const std::vector<engine::Point>& path);
  // Waits until input is free again (or the page is solved), at most 20 s.
  void waitUnlocked();
  bool solved() const { return h.app->global.win; }
  // Taps a wrong number answer in the band once, then the right one.
  void answerNumber(int right, double top = 350, double bottom = 470);
};

struct PlayRow {
  std::string scene;
  std::function<void(Player&)> play;  // solves the page once input is first unlocked
};

// Taps all over the page but the control panel at the left edge, one tap a frame, while input is
// locked (at most 1000 taps).
void tapAllOverWhileLocked(AppHarness& h);

std::vector<PlayRow>& playRows();
// Adds rows at start-up of the test program.
struct AddPlayRows {
  explicit AddPlayRows(std::vector<PlayRow> rows);
};

}  // namespace testing_support
