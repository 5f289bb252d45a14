#include "engine/engine.hpp"

namespace engine {

Engine::Engine(PictureSource& pictures, AudioDevice& audioDevice, std::uint64_t seed)
    : random(seed), display(pictures, log), audio(clock, audioDevice, log) {
  scenesLayer_ = display.group(root_.get());
  overlay_ = display.group(root_.get());
  clock.onSettle([this] { settle(); });
}

// Members go in reverse order of declaration: the scenes first, while the rest is still there.
Engine::~Engine() = default;

TimerRef Engine::onFrame(std::function<void()> fn, Life::Watch owner) {
  return clock.everyFrame(std::move(fn), std::move(owner));
}

void Engine::settle() {
  while (!deferred_.empty()) {
    auto now = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : now) fn();
  }
}

void Engine::advance(Duration dt) {
  settle();
  clock.advance(dt);
  settle();
  tweens.update();
}

}  // namespace engine
