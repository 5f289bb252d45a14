#pragma once
// Pages whose pieces the child drags about: one piece at a time, held by the finger that picked it
// up. The page says what a pick-up, a move and a drop mean; the shared steps are done here:
//   pick-up  collapse the control panel, press bounce, lock input, bring the piece to the front, take
//            the finger's focus and remember where it grips the piece
//   move     the piece follows the finger at that grip; every 20 units a trail of decorations
//   drop     the focus is let go, then the page judges
// A piece that leaves the drag box ends its drag there and flies home.

#include <functional>
#include <memory>
#include <optional>

#include "scripts/activity/activity.hpp"

namespace mirevo {

// How a piece is dragged.
struct DragStyle {
  bool press = true;               // a press bounce at pick-up
  bool trail = true;               // decorations behind the piece as it goes
  std::optional<engine::Box> box;  // leaving it ends the drag
};

class DragActivity : public Activity {
 public:
  using Activity::Activity;

 protected:
  struct Piece {
    engine::ObjectRef obj;
    engine::Point home;       // `dx`, `dy`: where it flies back to
    int id = 0;               // the page's own index of the piece
    engine::TweenRef motion;  // its running entrance or flight, stopped when it is picked up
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
  // Unlocks input once d has passed; a later call replaces one still pending, cancelUnlock() drops it.
  void unlockAfter(engine::Duration d);
  void cancelUnlock();

  bool holding() const { return static_cast<bool>(held_); }
  // Lets the held piece go before its finger does: the rest of that touch does nothing.
  void endDrag() { release(); }
  // Moves obj so that the centre of its box stands at the centre of box.
  static void centreOn(engine::DisplayObject& obj, const engine::Box& box);
  // Where the decorations of the trail go: under every piece.
  engine::Group& trailLayer();
  // Full size and alpha at once: what a piece picked up in the middle of its entrance needs.
  static void finishEntrance(Piece& p);

 private:
  bool onTouch(const PieceRef& p, const DragStyle& style, const engine::TouchEvent& e);
  void release();

  PieceRef held_;
  int finger_ = 0;
  engine::Point grip_, trailMark_;
  engine::GroupRef trail_;
  engine::TimerRef unlock_;
};

}  // namespace mirevo
