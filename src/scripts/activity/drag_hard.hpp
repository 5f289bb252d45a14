#pragma once
// Pages whose pieces the child drags about, built on Drag. The page says what a pick-up, a move and
// a drop mean; the steps these pages share are done here:
//   pick-up  collapse the control panel, press bounce, lock input, full size and alpha at once
//   move     every 20 units of the finger's travel a trail of decorations under every piece
//   drop     the page judges
// A piece that leaves the drag box ends its drag there and flies home.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "scripts/activity/activity.hpp"
#include "scripts/activity/drag.hpp"

namespace mirevo {

// How a piece is dragged.
struct DragStyle {
  bool press = true;               // a press bounce at pick-up
  bool trail = true;               // decorations behind the piece as it goes
  std::optional<engine::Box> box;  // leaving it ends the drag
};

class DragActivity : public Activity {
 public:
  DragActivity(App& app, ActivitySetup setup);

 protected:
  struct Piece {
    engine::ObjectRef obj;
    engine::Point home;  // `dx`, `dy`: where it flies back to
    int id = 0;          // the page's own index of the piece
    std::size_t index = 0;
    bool press = true;
  };
  using PieceRef = std::shared_ptr<Piece>;

  // Makes obj a piece that the child can drag. The page keeps the piece: one it lets go of stops
  // reacting.
  PieceRef draggable(const engine::ObjectRef& obj, engine::Point home, int id, DragStyle style = {});
  // A placed piece still takes its touches but does nothing with them.
  static void pin(const engine::ObjectRef& obj);

  // What the page does; the piece is held from picked() to dropped().
  virtual bool mayPick(Piece&) { return true; }  // besides unlocked input
  virtual void picked(Piece&) {}
  virtual void moved(Piece&, bool /*trailed*/) {}
  virtual void dropped(Piece&) = 0;
  // The piece left the drag box; by default it flies home and input unlocks.
  virtual void leftBox(Piece& p);

  // A press bounce (unless bounce is false) and a flight home.
  engine::TweenRef flyHome(Piece& p, engine::Duration d = std::chrono::milliseconds(200),
                           engine::Easing easing = engine::Easing::OutExpo, bool bounce = true,
                           std::function<void()> done = {});
  // Picking p up stops t (its entrance or flight).
  void stopsOnPick(Piece& p, engine::TweenRef t) { drag_.stopsOnPick(p.index, std::move(t)); }
  // Unlocks input once d has passed; a later call replaces one still pending, cancelUnlock() drops it.
  void unlockAfter(engine::Duration d);
  void cancelUnlock();

  // The picked tile says its number on the answer channel, and the mascot idles; gives its length.
  Duration sayPicked(int number);
  bool holding() const { return drag_.held().has_value(); }
  // Lets the held piece go before its finger does: the rest of that touch does nothing.
  void endDrag() { drag_.release(); }
  // Moves obj so that the centre of its box stands at the centre of box.
  static void centreOn(engine::DisplayObject& obj, const engine::Box& box);
  // Where the decorations of the trail go: under every piece.
  engine::Group& trailLayer();

 private:
  PieceRef at(std::size_t i) const { return pieces_.at(i).lock(); }
  bool pick(std::size_t i);
  void each(std::size_t i, void (DragActivity::*step)(Piece&));
  void onMove(Piece& p) { moved(p, drag_.trailed()); }

  Drag drag_;
  std::vector<std::weak_ptr<Piece>> pieces_;  // by their index in the drag
  engine::GroupRef trail_;
  engine::TimerRef unlock_;
};

}  // namespace mirevo
