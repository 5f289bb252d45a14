#pragma once
// `connectdot`: the dot board. Numbered dots on a closed outline; the child drags a line from dot to
// dot in number order, and when the last is reached the picture the outline traces fades in. The
// board handles every touch on itself, one drag at a time, and calls back once it is finished.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.hpp"
#include "engine/scene.hpp"
#include "sources/number.hpp"

namespace mirevo {

class App;
struct ControlPanel;

// The page's layers the board draws into: g2 the drag trail, g3 (the top) the star bursts. g1 is
// kept for the callers that hand it over and not used.
struct DotLayers {
  engine::Group* g1 = nullptr;
  engine::Group* g2 = nullptr;
  engine::Group* g3 = nullptr;
};

struct Dot {
  DiscNumberRef disc;
  bool ok = false;       // the current dot: a drag may start here
  engine::LineRef line;  // the fixed line from it to the next dot, once drawn
};

class DotBoard : public engine::Group {
 public:
  engine::GroupRef gline;                                  // the fixed lines
  engine::GroupRef gtpl;                                   // the band that follows the finger
  engine::GroupRef gnum;                                   // the dots
  engine::ImageRef hinh;                                   // the picture, shown at the end
  std::vector<Dot> arrnum;                                 // in number order
  std::vector<engine::LineRef> arrline;                    // the band of the drag in progress
  int sl = 1;                                              // the current dot, from 1
  int tong = 0;                                            // the number of dots
  engine::Color drawn = engine::Color::rgb255(255, 0, 0);  // the lines the child draws, and the band

  // Starts the pulse of the current dot: from when input is first free until it is pressed.
  void pulseCurrent();

 private:
  friend std::shared_ptr<DotBoard> connectdot(App&, engine::Scene&, ControlPanel&, DotLayers,
                                              std::function<void()>);
  void ontouchdot(std::size_t i, const engine::TouchEvent& e);
  void reach();
  void finish();
  void pulse(std::size_t i);
  void endDrag();
  void later(engine::Duration d, std::function<void()> fn);

  App* app_ = nullptr;
  engine::Scene* page_ = nullptr;
  ControlPanel* gctrl_ = nullptr;
  DotLayers layers_;
  std::function<void()> done_;
  std::optional<int> finger_;  // the finger of the drag in progress
};
using DotBoardRef = std::shared_ptr<DotBoard>;

// A board of the next picture of the cycle; done runs 3 s after the last dot. The caller puts it
// into its exercise, fades it in and unlocks input.
DotBoardRef connectdot(App& app, engine::Scene& page, ControlPanel& gctrl, DotLayers layers,
                       std::function<void()> done);

// The outline of picture k (1 to 6) of `noiso`: the dot centres on the stage, in outline order.
const std::vector<engine::Point>& dotOutline(int k);

}  // namespace mirevo
