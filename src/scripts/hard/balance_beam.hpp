#pragma once
// The two-pan balance of the balance pages: the stand, the beam that turns about its centre, the
// tilt and level markers, and two pans hanging from the beam's ends, each with an invisible drop
// zone that moves with it. tilt() turns the beam towards the heavier load; what rides on a pan (the
// object, the weights) the page moves along by sink().

#include <array>
#include <chrono>

#include "engine/display.hpp"
#include "engine/scene.hpp"

namespace mirevo {

class App;

class BalanceBeam {
 public:
  static constexpr std::chrono::milliseconds kTilt{200};  // every move of the balance

  // Builds the balance into the group, in the page's registry; the drop zones are corrected for the
  // stretch when asked.
  BalanceBeam(App& app, engine::Scene& page, engine::Group& into, bool stretchZones);

  // Turns the beam towards the heavier of the two loads: -1 the left end down, 1 the right, 0 level.
  int tilt(int left, int right);
  // How far pan i hangs below its rest in the current tilt (negative: above).
  double sink(std::size_t i) const;

  const engine::ImageRef& pan(std::size_t i) const { return can_[i]; }
  double panRest(std::size_t i) const { return panRest_[i]; }
  const engine::RectRef& zone(std::size_t i) const { return khung_[i]; }
  // Over the pans and under the beam and the stand: for what rides on the pans.
  engine::Group& riders() { return *riders_; }

 private:
  engine::TweenRef move(const engine::ObjectRef& obj, engine::To to);

  App& app_;
  engine::Scene& page_;
  engine::ImageRef chan_, tay_;           // the stand, the beam
  std::array<engine::ImageRef, 2> tam_;   // the tilt marker, the level marker
  std::array<engine::ImageRef, 2> can_;   // the pans
  std::array<engine::RectRef, 2> khung_;  // their drop zones
  std::array<double, 2> panRest_{}, zoneRest_{};
  engine::GroupRef riders_;
  int tilt_ = 0;
};

}  // namespace mirevo
