#include "help/movieselo.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace mirevo {

std::vector<engine::ImageRef> framePictures(engine::Engine& engine, engine::Group& clip,
                                            const std::vector<std::string>& paths,
                                            std::optional<engine::Point> size) {
  std::vector<engine::ImageRef> pictures;
  for (const auto& path : paths) {
    if (path.empty()) break;
    auto picture = size ? engine.display.image(&clip, path, 0, 0, size->x, size->y)
                        : engine.display.image(&clip, path, 0, 0);
    picture->isVisible = false;
    pictures.push_back(picture);
  }
  return pictures;
}

FrameClipRef newAnim(engine::Engine& engine, const std::vector<std::string>& paths,
                     std::optional<engine::Point> size) {
  auto clip = std::make_shared<FrameClip>();
  clip->engine_ = &engine;
  clip->pictures_ = framePictures(engine, *clip, paths, size);
  for (int i = 1; i <= clip->frameCount(); ++i) clip->list_.push_back(i);
  clip->list_.clear();  // empty until the first play
  if (clip->frameCount() > 0) clip->show(1, true);
  return clip;
}

void FrameClip::show(int frame, bool on) {
  if (validFrame(frame)) pictures_[static_cast<std::size_t>(frame - 1)]->isVisible = on;
}

void FrameClip::listen(bool on) {
  if (listener_) listener_->cancel();
  listener_.reset();
  if (on && engine_) listener_ = engine_->onFrame([this] { step(); }, watch());
}

void FrameClip::play(const ClipPlay& options, std::function<void()> onComplete) {
  listen(false);
  show(onShow_, false);
  list_.clear();
  for (int f : options.frame)
    if (validFrame(f)) list_.push_back(f);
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

void FrameClip::step() {
  show(onShow_, false);
  counter_ += speed_;
  if (std::floor(counter_) > onShow_) {
    ++position_;
    if (position_ < list_.size()) {
      onShow_ = list_[position_];
      counter_ = onShow_;
    } else if (passLimit_ == 0 || ++passes_ < passLimit_) {
      position_ = 0;
      onShow_ = list_[0];
      counter_ = onShow_;
    } else {
      position_ = 0;
      onShow_ = list_[0];
      counter_ = onShow_;
      show(onShow_, true);
      listen(false);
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
  if (!validFrame(n)) {
    if (engine_) engine_->log.line("At movieselo:stopAtFrame Error: not Frame");
    return;
  }
  listen(false);
  show(onShow_, false);
  onShow_ = n;
  show(onShow_, true);
}

void FrameClip::playAtFrame(int n) {
  if (validFrame(n)) {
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
