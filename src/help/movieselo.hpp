#pragma once
// `movieselo`: a frame animation (a frameclip): a group holding one picture per frame, showing one at
// a time and stepping through a list of frame numbers at a fractional speed counted in 60 Hz frames.
// The mascot is one. Frame numbers count from 1.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/display.hpp"

namespace engine {
class Engine;
}

namespace mirevo {

// What the clips of both animation modules are: a group of one picture per frame, each centred on the
// group's origin and all hidden but the one on show, that steps once a display frame while it listens.
class PictureFrames : public engine::Group {
 public:
  int frameCount() const { return static_cast<int>(pictures_.size()); }
  bool playing() const { return listener_ != nullptr && listener_->pending(); }

 protected:
  // One hidden picture per path, up to the first empty path; with a size, every picture is shown at
  // that width and height. Picture 1 is on show.
  void addPictures(engine::Engine& engine, const std::vector<std::string>& paths,
                   std::optional<engine::Point> size);
  void show(int frame, bool on);
  // Starts or stops calling frameStep once a display frame.
  void listen(bool on);
  virtual void frameStep() = 0;
  bool valid(int n) const { return n >= 1 && n <= frameCount(); }

  engine::Engine* engine_ = nullptr;
  std::vector<engine::ImageRef> pictures_;

 private:
  engine::TimerRef listener_;
};

struct ClipPlay {
  std::vector<int> frame;  // the frame list to play; empty: all frames in order
  int loop = 0;            // passes; 0 or less: endless
  bool remove = false;     // take the clip out of its parent at the end
  double alpha = 1;        // the clip's alpha at the end
};

class FrameClip : public PictureFrames {
 public:
  void setSpeed(double s) { speed_ = s; }
  double speed() const { return speed_; }
  // Restarts the clip; a running play is replaced and its completion dropped.
  void play(const ClipPlay& options = {}, std::function<void()> onComplete = {});
  void stop();
  // Stops and shows frame n; a bad number prints a message and changes nothing.
  void stopAtFrame(int n);
  // Shows frame n and plays on from it through all frames, endlessly.
  void playAtFrame(int n);
  int frameOnShow() const { return onShow_; }

 private:
  friend std::shared_ptr<FrameClip> newAnim(engine::Engine&, const std::vector<std::string>&,
                                            std::optional<engine::Point>);
  void frameStep() override;

  std::vector<int> list_;
  std::size_t position_ = 0;  // index into list_
  int onShow_ = 1;
  double counter_ = 1;
  double speed_ = 1;
  int passLimit_ = 0, passes_ = 0;
  bool remove_ = false;
  double endAlpha_ = 1;
  std::function<void()> complete_;
};
using FrameClipRef = std::shared_ptr<FrameClip>;

// Builds a frameclip from the paths up to the first empty one; with a size, every picture is shown
// at that width and height. Picture 1 is on show.
FrameClipRef newAnim(engine::Engine& engine, const std::vector<std::string>& paths,
                     std::optional<engine::Point> size = std::nullopt);

}  // namespace mirevo
