#pragma once
// The engine: one object holding the clock, the display tree, tweens, touch, sound and scenes. It
// knows nothing of the app; the app builds one at start-up and hands it down.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio.hpp"
#include "engine/clock.hpp"
#include "engine/display.hpp"
#include "engine/factory.hpp"
#include "engine/log.hpp"
#include "engine/outside.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/touch.hpp"
#include "engine/tween.hpp"

namespace engine {

struct StageSize {
  double width = 800, height = 480;
};

class Engine {
  GroupRef root_ = std::make_shared<Group>();  // first, since touch input walks it

 public:
  Engine(PictureSource& pictures, AudioDevice& audio, std::uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Moves virtual time on by dt: fires what falls due, in order, then brings tweens up to date.
  void advance(Duration dt);
  Time now() const { return clock.now(); }

  // Runs fn at the next safe point: after the event being handled, never inside it.
  void defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
  // Calls fn on every 60 Hz frame tick until owner is gone or the returned timer is cancelled.
  TimerRef onFrame(std::function<void()> fn, Life::Watch owner);

  // The group at the root of all scenes; the overlay is drawn above it (adverts, alerts).
  Group& scenesLayer() const { return *scenesLayer_; }
  Group& overlay() const { return *overlay_; }
  const GroupRef& root() const { return root_; }

  StageSize stageSize;
  Log log;
  Clock clock;
  Random random;
  Tweens tweens{clock};
  Factory display;
  Audio audio;
  TouchInput touch{root_};
  SceneManager scenes{*this};

 private:
  void settle();
  GroupRef scenesLayer_, overlay_;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
