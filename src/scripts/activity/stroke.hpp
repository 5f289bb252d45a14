#pragma once
// Strokes and drags, one finger at a time. A page on which the child draws or drags holds one
// OneFinger: the finger that began a stroke owns it until it lifts or the page lets it go, and every
// other finger is ignored meanwhile, so two fingers never make two strokes or two drags.
//
//   OneFinger  who owns the stroke; takes the finger's focus and lets it go
//   Bands      rubber bands: straight lines from fixed points to the finger, drawn afresh on each move
//   PieceDrag  pieces that follow the finger at the offset they were taken at, leave a sparkle trail
//              and fly home; a flight stops when its piece is taken again
//   DragPage   a page whose pieces say their name when taken and are judged where they are dropped

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.hpp"
#include "scripts/activity/activity.hpp"

namespace mirevo {

class Func;

class OneFinger {
 public:
  explicit OneFinger(engine::TouchInput& touch) : touch_(touch) {}
  // Starts a stroke of e's finger, held in focus by holder; false while another stroke is held.
  bool take(const engine::ObjectRef& holder, const engine::TouchEvent& e);
  // e comes from the finger of the stroke being drawn.
  bool owns(const engine::TouchEvent& e) const { return finger_ && *finger_ == e.finger; }
  // Ends the stroke: the focus is let go and the rest of that finger's touch is ignored.
  void release();
  bool held() const { return finger_.has_value(); }

 private:
  engine::TouchInput& touch_;
  std::optional<int> finger_;
  std::weak_ptr<engine::DisplayObject> holder_;
};

struct BandStyle {
  double width = 4;
  engine::Color color{1, 0, 0};
  double alpha = 1;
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

// A straight line of the style from a to b in the group.
engine::LineRef drawLine(engine::Factory& display, engine::Group& group, engine::Point a, engine::Point b,
                         BandStyle style);

class PieceDrag {
 public:
  struct Hooks {
    std::function<bool()> pick;  // a finger went down on the piece: true to take it
    std::function<void()> drop;  // the finger lifted or was cancelled; its focus is already let go
  };
  PieceDrag(engine::Scene& page, OneFinger& finger, Func& func) : page_(page), finger_(finger), func_(func) {}

  // Sparkles behind moving pieces, in this group.
  void trailInto(engine::Group& group) {
    trail_ = std::static_pointer_cast<engine::Group>(group.shared_from_this());
  }
  // Makes the piece draggable; it may be taken while its touch handler stays.
  void add(const engine::ObjectRef& piece, Hooks hooks);
  // A registered flight of the piece to its rest place (dx, dy).
  void sendHome(const engine::ObjectRef& piece, engine::Duration d);

 private:
  struct Piece {
    std::weak_ptr<engine::DisplayObject> obj;
    Hooks hooks;
    engine::Point grip;  // the piece's offset from the finger, in its parent's coordinates
    engine::TweenRef flight;
  };
  bool touched(Piece& p, const engine::TouchEvent& e);

  engine::Scene& page_;
  OneFinger& finger_;
  Func& func_;
  std::weak_ptr<engine::Group> trail_;
  std::vector<std::shared_ptr<Piece>> pieces_;
};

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
  PieceDrag& drag() { return drag_; }

 private:
  OneFinger finger_;
  PieceDrag drag_;
  Channel says_;
  Duration home_;
  Duration said_{};  // the length of the name said when the piece was taken
};

// The stage point in the coordinates of the group.
engine::Point toLocal(const engine::DisplayObject& group, engine::Point stage);

}  // namespace mirevo
