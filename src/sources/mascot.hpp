#pragma once
// The mascot: an animated character at the bottom left of every page. It idles on its own, cheers
// when the page is solved, is kindly sorry at a wrong answer, and kicks a ball in two activities.
// Its action timer and animation belong to its page: they stop when the page starts to leave.

#include <functional>
#include <optional>

#include "engine/display.hpp"
#include "engine/scene.hpp"
#include "help/movieselo.hpp"

namespace mirevo {

class App;

// Options of an action; unset ones take the action's default.
struct MascotOptions {
  std::optional<int> ran;      // which cheer, 1 or 2
  std::optional<double> time;  // delay before the cheer or the wrong-answer reaction, or a talk's length
  std::optional<int> loop;     // passes of think, kick and runnem
};

class Mascot : public engine::Group {
 public:
  Mascot(App& app, engine::Scene& page);

  FrameClipRef obj;  // the 45-frame body
  double timetalk = 0;

  void runnormal();                                                               // the idle
  void runcorrect(MascotOptions o = {}, const std::function<void()>& done = {});  // the cheer
  void runincorrect(MascotOptions o = {}, const std::function<void()>& done = {});
  void runthink(MascotOptions o = {});
  void runtalk(MascotOptions o = {});
  void runda(MascotOptions o = {});   // the kick
  void runnem(MascotOptions o = {});  // the throw
  void fnormal() { runnormal(); }
  // The wrong-answer reaction; done (usually an unlock) runs when it ends.
  void flose(MascotOptions o = {}, const std::function<void()>& done = {}) { runincorrect(o, done); }

 private:
  void cancelAction();
  void playList(std::vector<int> frames, double speed, int loop, std::function<void()> then);
  engine::TimerRef after(double ms, std::function<void()> fn);
  App& app_;
  engine::Scene& page_;
  engine::TimerRef timervobli_;  // the action timer
};
using MascotRef = std::shared_ptr<Mascot>;

// Builds the mascot, scaled and placed on the bottom edge; the idle is not started.
MascotRef vobli1(App& app, engine::Scene& page);

}  // namespace mirevo
