#pragma once
// `movieclip`: the clip, a group that shows one of its pictures at a time and plays them forward or
// backward at a fractional speed, counted in 60 Hz frames, for a number of passes, with named frames
// and an optional drag. Frames count from 1. Unlike the frameclip of movieselo it plays a range of
// frames rather than a list, and a finished run rests on its end frame.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/clock.hpp"
#include "engine/display.hpp"
#include "help/movieselo.hpp"

namespace engine {
class Engine;
}

namespace mirevo {

class MovieClip;
using MovieClipRef = std::shared_ptr<MovieClip>;

namespace movieclip {
// Builds a clip from the paths up to the first empty one; with a size, every picture is shown at
// that width and height. Frame 1 is shown; the clip waits to be played.
MovieClipRef newAnim(engine::Engine& engine, const std::vector<std::string>& paths,
                     std::optional<engine::Point> size = std::nullopt);
}  // namespace movieclip

// Options of a run of play or reverse; a setting not given takes its default.
struct ClipRun {
  std::optional<int> startFrame, endFrame;  // outside 1 to the frame count: the default
  int loop = 0;                             // passes; 0 or less: endless
  bool remove = false;                      // take the clip out of its parent at the end
  double alpha = 1;                         // the clip's alpha at the end
};
static_assert(std::is_trivially_destructible_v<ClipRun>);

// A frame by number or by label.
using FrameKey = std::variant<int, std::string>;

// Bounds of a drag: the clip's position is held within left to left + width, top to top + height.
struct DragBounds {
  double left = 0, top = 0, width = 0, height = 0;
};

struct DragOptions {
  bool drag = false;       // false: the clip stops listening to touches and forgets its bounds
  bool limitX = false;     // x stays
  bool limitY = false;     // y stays
  bool transpose = false;  // the drag is turned a quarter: x follows the finger's y, y its -x
  std::optional<DragBounds> bounds;
  // Each one given replaces the one stored before.
  std::function<void(const engine::TouchEvent&)> onPress, onDrag, onRelease;
};

class MovieClip : public PictureFrames {
 public:
  void setSpeed(double s) { speed_ = s; }
  // One step of the run; called on every display frame while the clip plays.
  void enterFrame();
  // Plays forward; without options, with those of the last run that had them.
  void play();
  void play(const ClipRun& options, std::function<void()> func = {});
  // Plays backward; the default range runs from the frame count down to 1.
  void reverse();
  void reverse(const ClipRun& options, std::function<void()> func = {});
  // Stop and show the next (after the last comes 1) or the previous frame; forget the run's options.
  void nextFrame();
  void previousFrame();
  int currentFrame() const { return current_; }
  int totalFrames() const { return frameCount(); }
  void stop();
  // Stops and shows that frame; a number out of range only stops, an unknown label does nothing.
  void stopAtFrame(const FrameKey& frame);
  // Shows that frame (else stays on the frame shown) and plays forward with the run's settings.
  void playAtFrame(const FrameKey& frame);
  void setDrag(DragOptions options);
  // Names frames; a frame number out of range is passed over.
  void setLabels(const std::map<std::string, int>& names);

 private:
  friend MovieClipRef movieclip::newAnim(engine::Engine&, const std::vector<std::string>&,
                                         std::optional<engine::Point>);
  struct Saved {
    ClipRun run;
    std::function<void()> func;
  };
  void settle(const ClipRun& o, std::function<void()> func, bool forward);
  void begin(int frame, bool forward);
  void finish();
  void frameStep() override { enterFrame(); }
  void step(int by);
  std::optional<int> find(const FrameKey& frame) const;
  bool touched(const engine::TouchEvent& e);

  std::vector<std::string> labels_;  // empty: the frame has only its number
  int current_ = 1;
  double position_ = 1;  // the fractional frame the steps advance
  double speed_ = 1;
  bool forward_ = true;
  int start_ = 1, end_ = 1;
  int passes_ = 0, passesDone_ = 0;
  bool remove_ = false;
  double endAlpha_ = 1;
  std::function<void()> func_;
  std::optional<Saved> saved_;  // the options of the last run that had them
  DragOptions drag_;
  engine::Point dragFrom_;  // the clip's position when the drag began
};

}  // namespace mirevo
