#pragma once
// `classTrace`: glyphs that trace themselves. A glyph object is a letter or digit drawn as a tinted
// outline; asked to, it traces itself: an arrow glides along its strokes, one segment ahead, while
// brush dots appear one after another along the path behind it and fill the glyph's body through
// its mask. Its timers are registered with the page that holds it, so leaving the page stops a
// tracing where it is.
//
// Point numbers count from 0 here.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/scene.hpp"
#include "engine/time.hpp"
#include "engine/tween.hpp"

namespace engine {
class Engine;
}

namespace mirevo {

// A point of a glyph in the units of its pictures, origin at their top left corner.
struct TracePoint {
  double x = 0, y = 0;
  bool strokeStart = false;  // the pen is lifted and set down here
};
// The points of a glyph by its key ("1" to "9", "a" ...); empty for a key without a glyph.
using GlyphTable = std::function<std::vector<TracePoint>(const std::string& key)>;
// The app's own glyphs, those its outline and mask pictures are drawn from.
GlyphTable appGlyphs();

// Where the brush dots of the segment from a to b stand: a, then every 5 units toward b while more
// than 5 units are left and fewer than 10 dots stand, then b.
std::vector<engine::Point> brushDots(engine::Point a, engine::Point b);

class ClassTrace;

class TraceGlyph : public engine::Group {
 public:
  TraceGlyph(ClassTrace& owner, engine::Scene& page, std::string key, std::vector<TracePoint> points);

  // A point as the glyph shows it: the finger's target and its marker.
  struct Spot {
    engine::CircleRef circle;  // radius 20, invisible
    engine::ImageRef obj;      // its marker, turned along the path; never shown
    bool active = false;       // the tracing has passed it
  };

  std::string name;            // the glyph key
  engine::ImageRef stroke;     // the tinted outline, its top left corner at the origin
  engine::GroupRef gtrace;     // under the outline, masked by the glyph's mask
  engine::GroupRef gPoint;     // the brush dots
  engine::GroupRef gPointMau;  // above the dots: the point circles, their markers and the arrow
  std::vector<Spot> arrPoint;  // one per point
  engine::ImageRef muiten;     // the arrow
  engine::Duration time = std::chrono::milliseconds{400};  // the wait before a tracing starts

  // The point the tracing reaches next; maxId() once it has reached them all.
  int curId() const { return curId_; }
  int maxId() const { return static_cast<int>(points_.size()); }
  const std::vector<TracePoint>& points() const { return points_; }

  // Traces the glyph once from the start; done runs at the end, unless the page was left first.
  void autoTrace(std::function<void()> done = {});
  // Tracing by finger: the point due next follows the finger. Nothing attaches it by default.
  bool traceByFinger(const engine::TouchEvent& e);

 private:
  void build();
  void reach(int i);
  void fingerAt(engine::Point p);
  void dots(int i, engine::Easing growth);
  engine::Point at(int i) const { return {points_[std::size_t(i)].x, points_[std::size_t(i)].y}; }
  bool startsStroke(int i) const { return points_[std::size_t(i)].strokeStart; }
  double angle(int from, int to) const;
  engine::TimerRef after(engine::Duration d, std::function<void(TraceGlyph&)> fn);

  ClassTrace& owner_;
  engine::Engine& engine_;
  engine::Scene& page_;
  std::vector<TracePoint> points_;
  int curId_ = 0;
  engine::TweenRef glide_;  // the arrow's move to the next point
};
using TraceGlyphRef = std::shared_ptr<TraceGlyph>;

// The class: makes glyph objects and keeps the trace colour that all of them share.
class ClassTrace {
 public:
  explicit ClassTrace(engine::Engine& engine, GlyphTable glyphs = appGlyphs())
      : engine_(engine), glyphs_(std::move(glyphs)) {}

  // `new`: the glyph object of key, at the stage's centre on page's view; nothing without a key.
  TraceGlyphRef create(engine::Scene& page, const std::string& key);
  // The trace colour from red, green and blue of 0 to 255. What is drawn afterwards takes it.
  void setColor(double red, double green, double blue) { colour_ = engine::Color::rgb255(red, green, blue); }
  engine::Color colour() const { return colour_; }
  engine::Engine& engine() const { return engine_; }

 private:
  engine::Engine& engine_;
  GlyphTable glyphs_;
  engine::Color colour_ = engine::Color::rgb255(255, 50, 146);
};

}  // namespace mirevo
