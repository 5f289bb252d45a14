// The scroll view: taps only in its window, drags that are no taps, one finger at a time, and a
// list that never runs past its ends.

#include "engine/scroll_view.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/fakes.hpp"

using namespace engine;
using testing_support::EngineFixture;

namespace {

// A window of 200 by 300 at (100, 50) on a column of ten items 100 high, scrolling up and down.
struct Column : EngineFixture {
  Column() {
    view = newScrollView(engine, &engine.scenesLayer(), {200, 300, false, ""}, 100, 50);
    for (int i = 0; i < 10; ++i) {
      auto item = engine.display.image(view->content.get(), "item.png", 100, 50 + 100 * i, 180, 90);
      ScrollView::onTap(*item, [this, i] { taps.push_back(i); });
    }
  }
  void drag(int finger, Point from, Point to) {
    engine.touch.down(finger, from);
    for (int s = 1; s <= 10; ++s) {
      engine.touch.move(finger, {from.x + (to.x - from.x) * s / 10, from.y + (to.y - from.y) * s / 10});
      play(16ms);
    }
  }
  void tap(Point p) {
    engine.touch.down(0, p);
    engine.touch.up(0, p);
  }
  ScrollViewRef view;
  std::vector<int> taps;
};

TEST(ScrollView, TapsCountOnlyInTheWindowAndNotAfterADrag) {
  Column c;
  c.tap({200, 100});  // item 0
  c.tap({200, 340});  // item 2, in the window
  c.tap({200, 400});  // item 3, below the window: clipped
  EXPECT_EQ(c.taps, (std::vector<int>{0, 2}));

  c.drag(0, {200, 300}, {200, 100});
  c.engine.touch.up(0, {200, 100});
  EXPECT_EQ(c.taps.size(), 2u) << "a drag is no tap";
  EXPECT_GE(c.view->offset(), 200);
}

TEST(ScrollView, OneFingerDragsAndTheListStopsAtItsEnds) {
  Column c;
  c.drag(0, {200, 300}, {200, 200});
  c.drag(1, {200, 300}, {200, 0});  // a second finger moves nothing
  EXPECT_NEAR(c.view->offset(), 100, 1);
  c.engine.touch.up(1, {200, 0});
  c.engine.touch.up(0, {200, 200});
  c.play(2s);
  EXPECT_LE(c.view->offset(), 100.5) << "a finger that rested throws nothing";

  for (int i = 0; i < 4; ++i) {
    c.drag(0, {200, 340}, {200, 60});
    c.engine.touch.up(0, {200, 60});
    c.play(1s);
  }
  EXPECT_DOUBLE_EQ(c.view->offset(), c.view->maxOffset());
  EXPECT_DOUBLE_EQ(c.view->maxOffset(), 695);  // the last item's bottom, 995, less the window
  for (int i = 0; i < 4; ++i) {
    c.drag(0, {200, 60}, {200, 340});
    c.engine.touch.up(0, {200, 340});
    c.play(1s);
  }
  EXPECT_DOUBLE_EQ(c.view->offset(), 0);
}

}  // namespace
