/*
 * Creates glyphs on a page, traces them by timer or by finger, and compares their state at exact
 * moments of the engine's clock. Each test builds a fresh fixture, so time and the logged lines
 * start anew, then advances the clock with run(). In an automatic tracing the first point is
 * reached at 400 ms and the next ones 300 ms apart, so the expected times follow from a point's
 * index. curId counts the points reached, while the dots drawn between them gather as children of
 * gPoint.
 */
#include "trace/class_trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/fakes.hpp"
#include "trace/glyphs.hpp"
#include "trace/libmath.hpp"

using namespace mirevo;
using namespace std::chrono_literals;
using engine::Point;

namespace {

// Glyphs of the tests; the others are the app's own.
const std::map<std::string, std::vector<TracePoint>> kGlyphs = {
    {"34", {{100, 100, true}, {134, 100}}},
    {"60", {{100, 100, true}, {100, 160}}},
    {"join", {{20, 20, true}, {20, 50}, {20, 50, true}, {60, 50}, {90, 50}}},
};

struct TraceFixture : testing_support::EngineFixture {
  TraceFixture() { engine.log.keepLines(true); }
  engine::Scene page{engine};
  // The small glyphs above win over the app's for the same key; a key such as "1" or "a" falls
  // through to the app's list.
  ClassTrace trace{engine, [](const std::string& key) {
                     auto it = kGlyphs.find(key);
                     return it == kGlyphs.end() ? appGlyphs()(key) : it->second;
                   }};
  // The brush dots of a glyph, in the order they were drawn.
  static std::vector<engine::ImageRef> dots(const TraceGlyph& g) {
    std::vector<engine::ImageRef> out;
    // The cast is unchecked, so this holds only while gPoint has nothing but images for children.
    for (const auto& c : g.gPoint->children()) out.push_back(std::static_pointer_cast<engine::Image>(c));
    return out;
  }
};

std::vector<Point> positions(const std::vector<engine::ImageRef>& dots) {
  std::vector<Point> out;
  // Rounded to nine decimals, so that the error of stepping along a segment does not fail the
  // exact comparison.
  for (const auto& d : dots) out.push_back({std::round(d->x * 1e9) / 1e9, std::round(d->y * 1e9) / 1e9});
  return out;
}

}  // namespace

TEST(ClassTrace, AGlyphObjectIsItsOutlineMaskPointsAndArrow) {
  TraceFixture f;
  f.pictures.sizes["trace/stroke1.png"] = {true, 360, 360};
  // The size differs from the outline's on purpose: the mask is expected at (180, 180), half of
  // the outline's 360, and not at 150, half of its own 300.
  f.pictures.sizes["trace/mask1.png"] = {true, 300, 300};
  EXPECT_EQ(f.trace.create(f.page, ""), nullptr);
  auto g = f.trace.create(f.page, "1");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->parent(), &f.page.view());
  EXPECT_EQ(g->position(), (Point{400, 240}));
  EXPECT_EQ(g->name, "1");
  EXPECT_EQ(g->maxId(), 16);
  EXPECT_EQ(g->curId(), 0);

  EXPECT_EQ(g->stroke->path, "trace/stroke1.png");
  EXPECT_EQ(g->stroke->position(), (Point{180, 180}));  // its top left corner on the origin
  EXPECT_EQ(g->stroke->tint, engine::Color::rgb255(255, 50, 146));
  EXPECT_EQ(g->child(0), g->gtrace);  // under the outline
  ASSERT_TRUE(g->gtrace->mask);
  EXPECT_EQ(g->gtrace->mask->path, "trace/mask1.png");
  EXPECT_EQ((Point{g->gtrace->mask->x, g->gtrace->mask->y}), (Point{180, 180}));
  EXPECT_EQ(g->gtrace->children(), (std::vector<engine::ObjectRef>{g->gPoint, g->gPointMau}));

  ASSERT_EQ(g->arrPoint.size(), 16u);
  const auto& first = g->arrPoint[0];
  EXPECT_EQ(first.circle->position(), (Point{75, 153}));
  EXPECT_EQ(first.circle->radius, 20);
  EXPECT_EQ(first.circle->alpha, 0);
  EXPECT_FALSE(first.obj->isVisible);
  EXPECT_EQ(first.obj->xScale, 1.3);
  // Markers point along the path; at the end of a stroke the way it arrived.
  EXPECT_DOUBLE_EQ(g->arrPoint[3].obj->rotation, 90);   // the top, turning downward
  // Point 10 ends its stroke, so its angle comes from (147, 272) to (147, 294), straight down as y
  // grows downward, not toward the next stroke's start at (75, 294).
  EXPECT_DOUBLE_EQ(g->arrPoint[10].obj->rotation, 90);  // the foot of the stem
  EXPECT_DOUBLE_EQ(g->arrPoint[11].obj->rotation, 0);   // the base, toward the right
  EXPECT_DOUBLE_EQ(g->arrPoint[15].obj->rotation, 0);
  EXPECT_TRUE(g->muiten->isVisible);
  EXPECT_EQ(g->muiten->position(), (Point{75, 153}));
  EXPECT_DOUBLE_EQ(g->muiten->rotation, libMath::angleBetweenPoints({75, 153}, {100, 127}));
}

TEST(ClassTrace, PointsAreReachedEvery300MsAndDoneFollowsTheLast) {
  // The log gets a line for each stroke after the first, numbered from 1 by its starting point: in
  // "1" the second stroke starts at index 11, hence 12.
  for (const auto& [key, strokeLines] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"1", {"12 --------"}}, {"a", {"8 --------", "15 --------"}}}) {
    TraceFixture f;
    auto g = f.trace.create(f.page, key);
    int done = 0;
    g->autoTrace([&] { ++done; });
    const int n = g->maxId();
    for (int k = 0; k < n; ++k) {
      // Runs up to an absolute time, 1 ms before point k is due (999 ms for k = 2), so that both a
      // point taken early and one taken late fail.
      f.run(400ms + 300ms * k - f.engine.now() - 1ms);
      EXPECT_EQ(g->curId(), k) << key << " point " << k;
      f.run(1ms);
      EXPECT_EQ(g->curId(), k + 1);
      EXPECT_TRUE(g->arrPoint[std::size_t(k)].active);
    }
    // The callback waits one more step after the last point: with 16 points that one falls at 4900
    // ms and the callback at 5200 ms.
    f.run(400ms + 300ms * n - f.engine.now() - 1ms);
    EXPECT_EQ(done, 0);
    f.run(1ms);
    EXPECT_EQ(done, 1) << key;
    EXPECT_EQ(f.engine.log.lines(), strokeLines);
    f.run(1s);
    EXPECT_EQ(done, 1);
  }
}

TEST(ClassTrace, TheArrowRunsOneSegmentAheadAndJumpsAtANewStroke) {
  TraceFixture f;
  auto g = f.trace.create(f.page, "1");
  g->autoTrace();
  auto arrow = [&] { return g->muiten->position(); };
  f.run(700ms);  // point 2: from point 1 straight on toward point 3
  EXPECT_EQ(arrow(), (Point{75, 153}));
  EXPECT_DOUBLE_EQ(g->muiten->rotation, libMath::angleBetweenPoints({100, 127}, {125, 97}));
  // Half of the 300 ms glide from (75, 153) to (125, 97), so x is midway, at 100.
  f.run(150ms);
  EXPECT_NEAR(arrow().x, 100, 0.5);
  // Point 12 is due at 400 + 11 * 300 = 3700 ms; the dots are counted just before it and again
  // just after.
  f.run(3699ms - f.engine.now());  // point 12 starts the base: no dots join it, the arrow stays
  const auto dotsBefore = g->gPoint->numChildren();
  f.run(2ms);
  EXPECT_EQ(g->gPoint->numChildren(), dotsBefore);
  EXPECT_EQ(arrow(), (Point{147, 294}));
  f.run(4000ms - f.engine.now());  // point 13: the arrow jumps to it and glides to point 14
  EXPECT_EQ(arrow(), (Point{111, 294}));
  EXPECT_DOUBLE_EQ(g->muiten->rotation, 0);
  f.run(150ms);
  EXPECT_NEAR(arrow().x, 129, 0.5);
  f.run(2s);
  EXPECT_EQ(arrow(), (Point{219, 294}));
}

TEST(ClassTrace, DotsEveryFiveUnitsUpToTenThenTheEnd) {
  struct Case {
    std::string key;
    std::vector<Point> dots;
  };
  // 34 units give dots at 0 to 30 and one at the end, eight in all. 60 units stop after ten dots,
  // at 45, and the end makes the eleventh, after a wider gap.
  for (const Case& c :
       {Case{
            "34",
            {{100, 100}, {105, 100}, {110, 100}, {115, 100}, {120, 100}, {125, 100}, {130, 100}, {134, 100}}},
        Case{"60",
             {{100, 100},
              {100, 105},
              {100, 110},
              {100, 115},
              {100, 120},
              {100, 125},
              {100, 130},
              {100, 135},
              {100, 140},
              {100, 145},
              {100, 160}}}}) {
    TraceFixture f;
    auto g = f.trace.create(f.page, c.key);
    g->autoTrace();
    f.run(700ms);  // the segment's end is reached
    const auto dots = TraceFixture::dots(*g);
    EXPECT_EQ(positions(dots), c.dots) << c.key;
    // Dot j (from 1) begins to grow 30 j ms later and is full 100 ms after that, easing out.
    for (const auto& dot : dots) EXPECT_EQ(dot->xScale, 0.001);
    f.run(30ms * int(dots.size()) - 1ms);
    EXPECT_EQ(dots.back()->xScale, 0.001);
    // This dot is 29 ms into its 100 ms; at an even pace it would be only at about 0.32, so the
    // bound tells easing out from linear growth.
    EXPECT_GT(dots[dots.size() - 2]->xScale, 0.9);
    f.run(101ms);
    for (const auto& d : dots) EXPECT_DOUBLE_EQ(d->xScale, 1.1);
  }
}

TEST(ClassTrace, TheColourIsTakenWhenEachPartIsDrawn) {
  TraceFixture f;
  const auto blue = engine::Color::rgb255(0, 0, 255), pink = engine::Color::rgb255(255, 50, 146);
  auto early = f.trace.create(f.page, "34");
  f.trace.setColor(0, 0, 255);
  auto late = f.trace.create(f.page, "34");
  EXPECT_EQ(early->stroke->tint, pink);
  EXPECT_EQ(early->arrPoint[0].circle->fill, pink);
  EXPECT_EQ(late->stroke->tint, blue);
  EXPECT_EQ(late->arrPoint[0].circle->fill, blue);
  // The outline and circles were coloured at creation, but the dots are drawn only now, after
  // setColor, so even the earlier glyph gets blue ones.
  early->autoTrace();
  f.run(1s);
  for (const auto& d : TraceFixture::dots(*early)) EXPECT_EQ(d->tint, blue);
}

TEST(ClassTrace, LeavingThePageStopsATracingWhereItIs) {
  TraceFixture f;
  auto g = f.trace.create(f.page, "1");
  bool done = false;
  g->autoTrace([&] { done = true; });
  f.run(1000ms);  // three points reached
  EXPECT_EQ(g->curId(), 3);
  // The third point has just been reached and the arrow is due to glide on, so the sweep has to
  // stop the pending steps and the running glide alike.
  f.page.registry().sweep();
  const Point arrow = g->muiten->position();
  f.run(10s);
  EXPECT_EQ(g->curId(), 3);
  EXPECT_EQ(g->muiten->position(), arrow);
  EXPECT_FALSE(done);
}

TEST(ClassTrace, TracingByFingerTakesThePointsInTurn) {
  TraceFixture f;
  f.page.view().isVisible = true;  // as a page on screen
  auto g = f.trace.create(f.page, "join");
  // The listener takes a bare pointer, since a shared one held by the glyph's own listener would
  // keep the glyph alive for good.
  g->onTouch([g = g.get()](const engine::TouchEvent& e) { return g->traceByFinger(e); });
  // Touches are given in stage coordinates, and the glyph's origin lies at (400, 240).
  auto stage = [](Point p) { return Point{400 + p.x, 240 + p.y}; };
  f.engine.touch.down(0, stage({20, 20}));
  EXPECT_FALSE(g->muiten->isVisible);
  f.engine.touch.move(0, stage({20, 20}));
  EXPECT_EQ(g->curId(), 1);
  EXPECT_EQ(g->gPoint->numChildren(), 0u);  // a stroke's first point gets no dots
  // (75, 50) is 15 units from both (60, 50) and (90, 50), within their radius of 20, so only the
  // order of the points keeps them from being taken.
  f.engine.touch.move(0, stage({75, 50}));  // a later point is not due yet
  EXPECT_EQ(g->curId(), 1);
  EXPECT_FALSE(g->arrPoint[3].active);
  // Points 2 and 3 share the place (20, 50), yet one move takes only the point that is due.
  f.engine.touch.move(0, stage({20, 58}));  // point 2 ends the stroke: the arrow waits on point 3
  EXPECT_EQ(g->curId(), 2);
  EXPECT_EQ(g->muiten->position(), (Point{20, 50}));
  EXPECT_DOUBLE_EQ(g->muiten->rotation, 0);
  const auto dots = TraceFixture::dots(*g);
  // The end at 30 is itself a multiple of 5 and is drawn once: six dots from 0 to 25, then the
  // end.
  EXPECT_EQ(dots.size(), 7u);  // 30 units: every 5 and the end
  f.run(80ms);                 // the first dot grows at an even pace
  // The first dot starts after 30 ms and is thus 50 ms into its 100: halfway from 0.001 to 1.1.
  EXPECT_NEAR(dots[0]->xScale, 0.5505, 0.01);
  f.engine.touch.up(0, stage({20, 58}));
  EXPECT_TRUE(g->muiten->isVisible);
  EXPECT_FALSE(f.engine.touch.hasFocus(g.get(), 0));
}

TEST(ClassTrace, EveryGlyphOfTheAppTracesToItsEnd) {
  for (std::string_view key : trace::glyphKeys()) {
    TraceFixture f;
    auto g = f.trace.create(f.page, std::string(key));
    ASSERT_TRUE(g) << key;
    bool done = false;
    g->autoTrace([&] { done = true; });
    f.run(400ms + 300ms * g->maxId());
    EXPECT_TRUE(done) << key;
    EXPECT_EQ(g->curId(), g->maxId());
    EXPECT_GT(g->gPoint->numChildren(), 0u);
  }
}
