#pragma once
// Dragging pieces with a finger, one drag at a time: the piece takes the finger's focus, follows it
// at the offset it was grabbed at and may leave a trail; the page decides on each move and on the
// drop whether it snaps into a place, flies home with a bounce or stays where it is.
//
// A piece's home is the place given with it, else its rest place (dx, dy). Once the drag is let go
// (dropped, snapped, sent home), the rest of that finger's touch is ignored, and no second finger can
// start another drag while one is held. Picking a piece up stops its running entrance or flight.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.hpp"
#include "engine/scene.hpp"
#include "engine/tween.hpp"
#include "scripts/activity/one_finger.hpp"

namespace mirevo {

class App;

// What the trail behind a moving piece is made of.
struct DragTrail {
  double step = 0;           // the finger's travel between two trails; 0 leaves one on every move
  bool decorations = false;  // a handful of decorations around the piece in place of one spark
  bool atPlace = false;      // the spark at the piece's own place, not at the centre of its box
};

// How a piece flies home.
struct DragFlight {
  engine::Duration time = std::chrono::milliseconds(200);
  engine::Easing easing = engine::Easing::OutExpo;
  bool bounce = true;  // a press bounce (100 ms) as it sets off
};

// How one piece is dragged.
struct DragPiece {
  std::optional<engine::Point> home;  // where it flies back to, else its dx, dy
  std::optional<engine::Box> box;     // leaving it ends the drag
  bool trail = true;                  // a trail behind it, if the drag has a trail group
};

class Drag {
 public:
  struct Hooks {
    std::function<bool(std::size_t)> pick;    // a finger went down on piece i: true to drag it
    std::function<void(std::size_t)> picked;  // piece i holds the finger, in front of the others
    std::function<void(std::size_t)> move;    // piece i has followed the finger
    std::function<void(std::size_t)> drop;    // the finger was lifted (or cancelled); it is let go
    std::function<void(std::size_t)> left;    // piece i left its box; it is let go
  };
  Drag(App& app, engine::Scene& page, Hooks hooks);
  // The hooks of a page that answers pick, move and drop with three of its own members.
  template <class Page>
  static Hooks steps(Page* page, bool (Page::*pick)(std::size_t), void (Page::*move)(std::size_t),
                     void (Page::*drop)(std::size_t)) {
    return {.pick = [page, pick](std::size_t i) { return (page->*pick)(i); },
            .move = [page, move](std::size_t i) { (page->*move)(i); },
            .drop = [page, drop](std::size_t i) { (page->*drop)(i); }};
  }

  // Makes obj the next piece (its index is returned).
  std::size_t add(const engine::ObjectRef& obj, DragPiece how = {});
  const engine::ObjectRef& piece(std::size_t i) const { return pieces_.at(i).obj; }
  std::size_t size() const { return pieces_.size(); }
  std::optional<std::size_t> held() const { return held_; }
  engine::Point home(std::size_t i) const;
  // The last move left a trail.
  bool trailed() const { return trailed_; }

  // A registered flight of piece i; picking it up stops it.
  engine::TweenRef travel(std::size_t i, engine::Point to, engine::Duration d,
                          engine::Easing e = engine::Easing::Linear, std::function<void()> done = {});
  engine::TweenRef flyHome(std::size_t i, DragFlight f = {}, std::function<void()> done = {});
  // Picking piece i up stops t (its entrance, say).
  void stopsOnPick(std::size_t i, engine::TweenRef t) { pieces_.at(i).flight = std::move(t); }
  // Lets the finger go: the rest of its touch is ignored.
  void release();
  // Piece i is dragged no more (its touch handler is the page's from now on).
  void retire(std::size_t i);
  // The trail behind the pieces goes into this group.
  void trailInto(engine::Group& group, DragTrail style = {});

 private:
  struct Piece {
    engine::ObjectRef obj;
    DragPiece how;
    engine::TweenRef flight;
    bool retired = false;
  };
  bool onTouch(std::size_t i, const engine::TouchEvent& e);
  void follow(Piece& p, engine::Point finger);
  void leaveTrail(const Piece& p, engine::Point finger);

  App& app_;
  engine::Scene& page_;
  Hooks hooks_;
  OneFinger finger_;
  std::vector<Piece> pieces_;
  std::optional<std::size_t> held_;
  engine::Point grab_;       // the piece's offset from the finger, on the stage
  engine::Point lastTrail_;  // where the finger was at the last trail
  bool trailed_ = false;
  std::weak_ptr<engine::Group> trail_;
  DragTrail trailStyle_;
};

}  // namespace mirevo
