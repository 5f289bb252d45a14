#pragma once
// The page frame (`tranpage`): two big curtains over the whole page, a blind of nine slats over the
// exercise only, and the mascot in front. `run` opens a page, `stop` closes it (after the win fanfare
// when the page is solved). A change of colour group closes the curtains, which take the next page's
// colour scheme as they close; the same group closes only the blind, and the colours stay.

#include <functional>
#include <vector>

#include "engine/display.hpp"
#include "engine/scene.hpp"
#include "sources/mascot.hpp"

namespace mirevo {

class App;
struct Rgb;

class PageFrame : public engine::Group {
 public:
  PageFrame(App& app, engine::Scene& page) : app_(app), page_(page) {}

  bool doimau = false;                            // repaint on the way open
  std::function<void()> funcngoai;                // the repaint, installed by setcolorplay
  engine::GroupRef gmang;                         // the curtain group
  engine::GroupRef mangtren, mangduoi;            // upper and lower curtain
  engine::ImageRef mang, mangbi, mang1, mangbi1;  // curtain pictures and their shading overlays
  engine::GroupRef gmangnho;                      // the blind: the nine slats, in the exercise layer
  std::vector<engine::ImageRef> mangnho;
  MascotRef vobli;

  void setcolor(const Rgb& colour);
  void setalphabi(double alpha);
  void run(const std::function<void()>& done = {});
  void stop(const std::function<void()>& done = {});
  // Closes the page and opens the reward screen.
  void win();

  // Curtain places: the upper curtain's y closed, turning, open and away; the lower's closed, open, away.
  static constexpr double kUpperClosed = -240, kUpperTurn = -385, kUpperOpen = -430, kUpperAway = -480;
  static constexpr double kLowerClosed = 570, kLowerOpen = 965, kLowerAway = 1000;

 private:
  friend std::shared_ptr<PageFrame> tranpage(App&, engine::Scene&, engine::Group&);
  enum class BlindMove {
    CloseTop,
    CloseBottom,
    CloseLeft,
    CloseRight,
    OpenUp,
    OpenDown,
    OpenLeft,
    OpenRight
  };
  void moveBlind(BlindMove move);
  void moveCurtain(const engine::GroupRef& curtain, double toY, double ms, std::function<void()> then = {});
  void fanfare();
  engine::TimerRef after(double ms, std::function<void()> fn);
  App& app_;
  engine::Scene& page_;
};
using PageFrameRef = std::shared_ptr<PageFrame>;

// Builds the page frame of a page, in the opening state that the sequencer prepared; the blind goes
// into the exercise layer. The mascot's idle starts at once.
PageFrameRef tranpage(App& app, engine::Scene& page, engine::Group& exerciseLayer);

}  // namespace mirevo
