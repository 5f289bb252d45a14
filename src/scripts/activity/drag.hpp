#pragma once
// Dragging pieces with a finger, one drag at a time: the piece takes the finger's focus, follows it
// at the offset it was grabbed at and may leave a trail of sparks; the page decides on each move and
// on the drop whether it snaps into a place, flies home with a bounce or stays where it is.
//
// A piece's home is its rest place (dx, dy). Once the drag is let go (snapped, sent home), the rest
// of that finger's touch is ignored, and no second finger can start another drag while one is held.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.hpp"
#include "engine/scene.hpp"
#include "engine/tween.hpp"

namespace mirevo {

class App;

class Drag {
 public:
  struct Hooks {
    std::function<bool(std::size_t)> pick;  // a finger went down on piece i: true to drag it
    std::function<void(std::size_t)> move;  // piece i has followed the finger
    std::function<void(std::size_t)> drop;  // the finger was lifted (or cancelled) with i still held
  };
  Drag(App& app, engine::Scene& page, Hooks hooks);

  // Makes obj the next piece (its index is returned); its home is its dx, dy.
  std::size_t add(const engine::ObjectRef& obj);
  const engine::ObjectRef& piece(std::size_t i) const { return pieces_.at(i).obj; }
  std::size_t size() const { return pieces_.size(); }
  std::optional<std::size_t> held() const { return held_; }

  // A registered flight of piece i; picking it up stops it.
  void travel(std::size_t i, engine::Point to, engine::Duration d, engine::Easing e = engine::Easing::Linear);
  // A bounce (100 ms) and the flight home (200 ms).
  void flyHome(std::size_t i);
  // Lets the finger go: the rest of its touch is ignored.
  void release();
  // Piece i is dragged no more (its touch handler is the page's from now on).
  void retire(std::size_t i);
  // Sparks behind the pieces: one at the piece's centre per move, in this group.
  void trailInto(const engine::GroupRef& group) { trail_ = group; }

 private:
  struct Piece {
    engine::ObjectRef obj;
    engine::TweenRef flight;
    bool retired = false;
  };
  bool onTouch(std::size_t i, const engine::TouchEvent& e);

  App& app_;
  engine::Scene& page_;
  Hooks hooks_;
  std::vector<Piece> pieces_;
  std::optional<std::size_t> held_;
  int finger_ = -1;
  engine::Point grab_;  // the finger's offset from the piece's place
  std::weak_ptr<engine::Group> trail_;
};

}  // namespace mirevo
