#pragma once
// Strokes and drags, one finger at a time. A page on which the child draws holds one OneFinger; one
// on which the child drags pieces holds a Drag, which guards its finger the same way.
//
//   Bands      rubber bands: straight lines from fixed points to the finger, drawn afresh on each move
//   DragPage   a page whose pieces say their name when taken and are judged where they are dropped

#include <functional>
#include <vector>

#include "engine/engine.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/drag.hpp"
#include "scripts/activity/one_finger.hpp"

namespace mirevo {

struct BandStyle {
  double width = 4;
  engine::Color color{1, 0, 0};
  double alpha = 1;
  // With the one edge under it, a light band and a line of ink along each side, so that a line of
  // the page's own colour still reads on it.
  bool edged = false;
};

class Bands {
 public:
  // Lines from each point to `to` in the group (all in its coordinates), in place of the last ones.
  void draw(engine::Factory& display, engine::Group& group, const std::vector<engine::Point>& from,
            engine::Point to, BandStyle style);
  void clear();

 private:
  std::vector<engine::LineRef> lines_;
};

// A straight line of the style from a to b in the group: the line, and its edge under it if it has one.
std::vector<engine::LineRef> drawLine(engine::Factory& display, engine::Group& group, engine::Point a,
                                      engine::Point b, BandStyle style);

class DragPage : public Activity {
 protected:
  // Taken pieces say their name on the channel; missed ones fly home in `home`.
  DragPage(App& app, ActivitySetup setup, Channel says, Duration home);

  // Makes the piece draggable. Taking it collapses the control panel, presses it when `press` is set,
  // locks input, sends the mascot back to its idle and says the name; dropping it calls judge.
  void draggable(const engine::ObjectRef& piece, SoundRef name, bool press, std::function<void()> judge);
  // A drop on no place: the piece flies home and input unlocks once its name has had its time.
  void missed(const engine::ObjectRef& piece);
  // A drop on another piece's place: it flies home and the mascot is sorry.
  void misplaced(const engine::ObjectRef& piece);
  // Sparkles behind moving pieces, in this group.
  void trailInto(engine::Group& group) { drag_.trailInto(group, {.atPlace = true}); }

 private:
  struct Piece {
    SoundRef name;
    bool press = false;
    std::function<void()> judge;
  };
  bool pick(std::size_t i);
  void sendHome(const engine::ObjectRef& piece);

  Drag drag_;
  std::vector<Piece> pieces_;  // by their index in the drag
  Channel says_;
  Duration home_;
  Duration said_{};  // the length of the name said when the piece was taken
};

}  // namespace mirevo
