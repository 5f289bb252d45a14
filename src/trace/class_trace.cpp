/*
 * Turns a key's point list into a display object ready to be traced. create looks the points up,
 * and the constructor builds the outline, the masked groups, a hidden marker per point and the
 * arrow on point 0. Entries of arrPoint and points_ share their index, which the tracing relies
 * on. brushDots only computes positions and draws nothing.
 */
#include "trace/class_trace.hpp"

#include "engine/engine.hpp"
#include "trace/glyphs.hpp"
#include "trace/libmath.hpp"

namespace mirevo {

namespace {
constexpr double kSpotRadius = 20;   // how near the finger must come to a point
constexpr double kArrowScale = 1.3;  // of the arrow and the markers
const char* const kArrow = "trace/btntrace.png";
}  // namespace

GlyphTable appGlyphs() {
  return [](const std::string& key) {
    std::vector<TracePoint> points;
    if (const auto* glyph = trace::findGlyph(key))
      for (const auto& p : *glyph) points.push_back({double(p.x), double(p.y), p.start});
    return points;
  };
}

TraceGlyphRef ClassTrace::create(engine::Scene& page, const std::string& key) {
  if (key.empty()) return nullptr;
  auto points = glyphs_(key);
  // build reads point 0 unchecked, so an empty list must stop here.
  if (points.empty()) return nullptr;
  auto glyph = std::make_shared<TraceGlyph>(*this, page, key, std::move(points));
  page.view().insert(glyph);
  glyph->moveTo({400, 240});
  return glyph;
}

TraceGlyph::TraceGlyph(ClassTrace& owner, engine::Scene& page, std::string key,
                       std::vector<TracePoint> points)
    : name(std::move(key)), owner_(owner), engine_(owner.engine()), page_(page), points_(std::move(points)) {
  // This still runs in the constructor, where shared_from_this has no owner yet, so build must not
  // start timers through after.
  build();
}

double TraceGlyph::angle(int from, int to) const {
  return libMath::angleBetweenPoints(at(from), at(to));
}

void TraceGlyph::build() {
  auto& display = engine_.display;
  const engine::Color colour = owner_.colour();
  gtrace = display.group(this);
  stroke = display.image(this, "trace/stroke" + name + ".png");
  // Centred at half its size, the picture has its top left corner at the origin, so point
  // coordinates apply unchanged.
  stroke->moveTo({stroke->width / 2, stroke->height / 2});
  stroke->tint = colour;
  display.setMask(*gtrace, "trace/mask" + name + ".png");
  if (gtrace->mask) gtrace->mask->x = stroke->x, gtrace->mask->y = stroke->y;
  gPoint = display.group(gtrace.get());
  gPointMau = display.group(gtrace.get());

  const int n = maxId();
  for (int i = 0; i < n; ++i) {
    Spot spot;
    spot.circle = display.circle(gPointMau.get(), at(i).x, at(i).y, kSpotRadius, colour);
    spot.circle->alpha = 0;
    spot.obj = display.image(gPointMau.get(), kArrow, at(i).x, at(i).y);
    spot.obj->setScale(kArrowScale);
    spot.obj->isVisible = false;
    // Along the path: toward the next point, or at the end of a stroke the way it arrived.
    const bool ends = i + 1 == n || startsStroke(i + 1);
    // With strokes starting at 0 and 3 of five points, point 2 takes the angle from 1 to 2, and
    // point 3 the one from 3 to 4.
    if (n > 1) spot.obj->rotation = ends && i > 0 ? angle(i - 1, i) : angle(i, i + 1);
    arrPoint.push_back(spot);
  }
  muiten = display.image(gPointMau.get(), kArrow, at(0).x, at(0).y);
  muiten->setScale(kArrowScale);
  if (n > 1) muiten->rotation = angle(0, 1);
}

std::vector<engine::Point> brushDots(engine::Point a, engine::Point b) {
  constexpr double kSpacing = 5;
  constexpr std::size_t kMostDots = 10;  // before b: a long segment is dotted only near its start
  std::vector<engine::Point> out{a};
  // A segment of 12 units gives dots at 0, 5, 10 and 12; one of 60 gives 0 to 45 in fives, then
  // 60.
  while (libMath::lengthOf(out.back(), b) > kSpacing && out.size() < kMostDots)
    out.push_back(libMath::extrudeToLen(out.back(), b, kSpacing, kSpacing));
  out.push_back(b);
  return out;
}

}  // namespace mirevo
