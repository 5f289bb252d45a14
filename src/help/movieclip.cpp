/*
 * Steps a group of pictures through a range of frames, one shown at a time, at a speed that may be
 * fractional. Starting a run first resolves its options, then shows the start frame and listens
 * for frame steps, until the last pass finishes it. The shown frame and the exact position behind
 * it must be set together on a jump, and the old picture is hidden before the number changes.
 */
#include "help/movieclip.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "help/mathlib.hpp"

namespace mirevo {

MovieClipRef movieclip::newAnim(engine::Engine& engine, const std::vector<std::string>& paths,
                                std::optional<engine::Point> size) {
  auto clip = std::make_shared<MovieClip>();
  clip->addPictures(engine, paths, size);
  clip->labels_.resize(clip->pictures_.size());
  // Lets playAtFrame cover all the frames even when no run has set a range yet.
  clip->end_ = clip->totalFrames();
  return clip;
}

void MovieClip::settle(const ClipRun& o, std::function<void()> func, bool forward) {
  const int first = forward ? 1 : totalFrames(), last = forward ? totalFrames() : 1;
  // Each end falls back on its own, and given frames are not swapped for a backward run.
  start_ = o.startFrame && valid(*o.startFrame) ? *o.startFrame : first;
  end_ = o.endFrame && valid(*o.endFrame) ? *o.endFrame : last;
  passes_ = std::max(0, o.loop);
  remove_ = o.remove;
  endAlpha_ = o.alpha;
  func_ = std::move(func);
}

void MovieClip::begin(int frame, bool forward) {
  if (pictures_.empty()) return;
  listen(false);
  show(current_, false);
  forward_ = forward;
  passesDone_ = 0;  // a run counts its passes afresh, also when it reuses earlier options
  current_ = frame;
  position_ = frame;
  show(current_, true);
  listen(true);
}

void MovieClip::play() {
  settle(saved_ ? saved_->run : ClipRun{}, saved_ ? saved_->func : nullptr, true);
  begin(start_, true);
}

void MovieClip::play(const ClipRun& options, std::function<void()> func) {
  // Copies func before the next line moves it away; in the other order the saved run would lose
  // its callback.
  saved_ = Saved{options, func};
  settle(options, std::move(func), true);
  begin(start_, true);
}

void MovieClip::reverse() {
  settle(saved_ ? saved_->run : ClipRun{}, saved_ ? saved_->func : nullptr, false);
  begin(start_, false);
}

void MovieClip::reverse(const ClipRun& options, std::function<void()> func) {
  saved_ = Saved{options, func};
  settle(options, std::move(func), false);
  begin(start_, false);
}

void MovieClip::enterFrame() {
  const auto jump = [this](int frame) { current_ = frame, position_ = frame; };
  show(current_, false);
  position_ += forward_ ? speed_ : -speed_;
  // A frame changes only once its whole step is covered: at speed 0.5 forward, 1.5 still shows 1
  // and 2.0 shows 2; backward from 3, 2.5 still shows 3.
  current_ = static_cast<int>(forward_ ? std::floor(position_) : std::ceil(position_));
  // The end frame stays up for its full time, since a pass ends one frame beyond it.
  if (current_ == (forward_ ? end_ + 1 : end_ - 1)) {
    // With passes_ at 0 the count is not touched and the run goes on without end.
    if (passes_ > 0 && ++passesDone_ >= passes_) {
      finish();
      return;
    }
    jump(start_);
  } else if (forward_ && current_ > totalFrames()) {
    jump(1);  // a fast clip leapt over the end: wrap without counting a pass
  } else if (!forward_ && current_ < 1) {
    jump(totalFrames());
  }
  show(current_, true);
}

void MovieClip::finish() {
  auto keep = shared_from_this();  // the parent may hold the last reference
  current_ = end_;
  position_ = end_;
  show(current_, true);
  listen(false);
  if (remove_) removeSelf();
  alpha = endAlpha_;
  // Called last and through a copy, because the callback may start a new run, which replaces
  // func_.
  if (auto fn = func_) fn();
}

void MovieClip::step(int by) {
  stop();
  saved_.reset();
  show(current_, false);
  const int n = totalFrames();
  // Adding n keeps the remainder from going negative: from frame 1 of 5, a step of -1 gives 4 % 5
  // + 1 = 5.
  current_ = (current_ - 1 + by + n) % n + 1;
  position_ = current_;
  show(current_, true);
}

void MovieClip::nextFrame() {
  if (!pictures_.empty()) step(1);
}

void MovieClip::previousFrame() {
  if (!pictures_.empty()) step(-1);
}

void MovieClip::stop() {
  listen(false);
}

std::optional<int> MovieClip::find(const FrameKey& frame) const {
  if (const int* n = std::get_if<int>(&frame)) return valid(*n) ? std::optional<int>(*n) : std::nullopt;
  const auto& name = std::get<std::string>(frame);
  for (std::size_t i = 0; i < labels_.size(); ++i)
    if (!labels_[i].empty() && labels_[i] == name) return static_cast<int>(i + 1);
  return std::nullopt;
}

void MovieClip::stopAtFrame(const FrameKey& frame) {
  const auto at = find(frame);
  if (!at && std::holds_alternative<std::string>(frame)) return;
  stop();
  if (!at) return;
  show(current_, false);
  current_ = *at;
  position_ = *at;
  show(current_, true);
}

void MovieClip::playAtFrame(const FrameKey& frame) {
  // The range, passes and callback already set stay in force; later passes return to start_, not
  // to this frame.
  begin(find(frame).value_or(current_), true);
}

void MovieClip::setLabels(const std::map<std::string, int>& names) {
  // Two names for one frame leave the alphabetically later one, as the map runs in key order.
  for (const auto& [name, n] : names)
    if (valid(n)) labels_[static_cast<std::size_t>(n - 1)] = name;
}

}  // namespace mirevo
