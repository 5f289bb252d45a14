/*
 * Animates a group of pictures by switching which one is visible. A play call fixes the list of
 * frames and the number of passes, then listen hooks frameStep to the engine's frame timer.
 * Whatever changes onShow_ first hides the picture it names and then shows the new one, which
 * keeps a single picture on show. addPictures has to come first, since it sets the engine and the
 * frame count that the rest relies on.
 */
#include "help/movieselo.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace mirevo {

void PictureFrames::addPictures(engine::Engine& engine, const std::vector<std::string>& paths,
                                std::optional<engine::Point> size) {
  engine_ = &engine;
  for (const auto& path : paths) {
    if (path.empty()) break;
    auto picture = size ? engine.display.image(this, path, 0, 0, size->x, size->y)
                        : engine.display.image(this, path, 0, 0);
    picture->isVisible = false;
    pictures_.push_back(picture);
  }
  show(1, true);
}

void PictureFrames::show(int frame, bool on) {
  if (valid(frame)) pictures_[static_cast<std::size_t>(frame - 1)]->isVisible = on;
}

// Cancelling the old timer first means a repeated listen(true) replaces it and never steps the
// clip twice a frame.
void PictureFrames::listen(bool on) {
  if (listener_) listener_->cancel();
  listener_.reset();
  if (on && engine_) listener_ = engine_->onFrame([this] { frameStep(); }, watch());
}

FrameClipRef newAnim(engine::Engine& engine, const std::vector<std::string>& paths,
                     std::optional<engine::Point> size) {
  auto clip = std::make_shared<FrameClip>();
  clip->addPictures(engine, paths, size);
  return clip;
}

void FrameClip::play(const ClipPlay& options, std::function<void()> onComplete) {
  listen(false);
  show(onShow_, false);
  list_.clear();
  // Numbers outside the clip are dropped: with three frames, {2, 9, 3} plays 2 and 3. If none is
  // left, all frames play.
  for (int f : options.frame)
    if (valid(f)) list_.push_back(f);
  if (list_.empty())
    for (int i = 1; i <= frameCount(); ++i) list_.push_back(i);
  if (list_.empty()) return;
  passLimit_ = std::max(0, options.loop);
  passes_ = 0;
  remove_ = options.remove;
  endAlpha_ = options.alpha;
  complete_ = std::move(onComplete);
  position_ = 0;
  onShow_ = list_[0];
  counter_ = onShow_;
  show(onShow_, true);
  listen(true);
}

void FrameClip::frameStep() {
  show(onShow_, false);
  // At speed 0.5, frame 4 counts 4.5, then 5, and moves on at the second step. The counter
  // restarts from the new frame's own number, as the list may jump back, so a step advances one
  // entry at most and a speed above 1 gains nothing.
  counter_ += speed_;
  if (std::floor(counter_) > onShow_) {
    ++position_;
    if (position_ < list_.size()) {
      onShow_ = list_[position_];
      counter_ = onShow_;
    } else if (passLimit_ == 0 || ++passes_ < passLimit_) {
      // With a limit of 2, the first end makes passes_ 1 and starts over; the second makes it 2
      // and finishes.
      position_ = 0;
      onShow_ = list_[0];
      counter_ = onShow_;
    } else {
      position_ = 0;
      onShow_ = list_[0];
      counter_ = onShow_;
      show(onShow_, true);
      listen(false);
      // The completion is taken out before it runs, so that it can call play and set a new one
      // without losing it.
      auto done = std::move(complete_);
      complete_ = nullptr;
      alpha = endAlpha_;
      if (remove_) removeSelf();
      if (done) done();
      return;
    }
  }
  show(onShow_, true);
}

void FrameClip::stop() {
  listen(false);
}

void FrameClip::stopAtFrame(int n) {
  if (!valid(n)) {
    if (engine_) engine_->log.line("At movieselo:stopAtFrame Error: not Frame");
    return;
  }
  listen(false);
  show(onShow_, false);
  onShow_ = n;
  show(onShow_, true);
}

void FrameClip::playAtFrame(int n) {
  if (valid(n)) {
    list_.clear();
    for (int i = 1; i <= frameCount(); ++i) list_.push_back(i);
    passLimit_ = 0, passes_ = 0, remove_ = false, endAlpha_ = 1;
    complete_ = nullptr;
    listen(false);
    show(onShow_, false);
    position_ = static_cast<std::size_t>(n - 1);
    onShow_ = n;
    counter_ = n;
    show(onShow_, true);
  } else if (engine_) {
    engine_->log.line("At movieselo:stopAtFrame Error: not Frame");
  }
  listen(true);
}

}  // namespace mirevo
