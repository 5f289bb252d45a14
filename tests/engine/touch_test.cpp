#include <gtest/gtest.h>

#include "engine/button.hpp"
#include "support/fakes.hpp"

using namespace engine;
using testing_support::EngineFixture;

namespace {
struct Recorder {
  std::vector<std::pair<int, Phase>> heard;  // (finger, phase)
  DisplayObject::TouchHandler handler(bool consume = true) {
    return [this, consume](const TouchEvent& e) {
      heard.emplace_back(e.finger, e.phase);
      return consume;
    };
  }
};
}  // namespace

TEST(Touch, GoesToTheTopmostListenerAndPassesThroughTheRest) {
  EngineFixture f;
  auto& layer = f.engine.scenesLayer();
  Recorder below, middle;
  auto a = f.engine.display.image(&layer, "a.png", 400, 240);
  a->onTouch(below.handler());
  auto b = f.engine.display.image(&layer, "b.png", 400, 240);
  b->onTouch(middle.handler(false));                  // answers false: passes the touch on
  f.engine.display.image(&layer, "c.png", 400, 240);  // no listener: lets it through
  f.engine.touch.down(0, {400, 240});
  EXPECT_EQ(middle.heard.size(), 1u);
  EXPECT_EQ(below.heard.size(), 1u);

  b->alpha = 0;  // alpha 0 takes none
  a->isVisible = false;
  f.engine.touch.up(0, {400, 240});  // the end of the touch still reaches the one that took it
  f.engine.touch.down(0, {400, 240});
  EXPECT_EQ(middle.heard.size(), 1u);
  EXPECT_EQ(below.heard.size(), 2u);
}

TEST(Touch, FocusIsPerFingerAndCancelReachesHolders) {
  EngineFixture f;
  auto& layer = f.engine.scenesLayer();
  Recorder dragR, otherR;
  auto drag = f.engine.display.image(&layer, "a.png", 100, 100);
  drag->onTouch([&](const TouchEvent& e) {
    dragR.heard.emplace_back(e.finger, e.phase);
    if (e.began()) f.engine.touch.setFocus(drag, e.finger);
    return true;
  });
  auto other = f.engine.display.image(&layer, "b.png", 600, 100);
  other->onTouch(otherR.handler());

  f.engine.touch.down(1, {100, 100});  // finger 1 takes the drag
  f.engine.touch.down(2, {600, 100});  // finger 2 rests elsewhere and is heard there
  f.engine.touch.move(2, {100, 100});  // and moving over the drag does not reach it
  f.engine.touch.move(1, {600, 300});  // the drag hears its own finger wherever it goes
  f.engine.touch.cancelAll();
  EXPECT_EQ(dragR.heard, (std::vector<std::pair<int, Phase>>{
                             {1, Phase::Began}, {1, Phase::Moved}, {1, Phase::Cancelled}}));
  EXPECT_EQ(otherR.heard.front(), (std::pair<int, Phase>{2, Phase::Began}));
  EXPECT_EQ(f.engine.touch.fingersDown(), 0u);
}

// One finger cancelled ends that finger's touch alone; the others go on, and a button under it does
// not act.
TEST(Touch, ACancelledFingerEndsOnlyItsOwnTouch) {
  EngineFixture f;
  auto& layer = f.engine.scenesLayer();
  Recorder r;
  auto pad = f.engine.display.image(&layer, "a.png", 100, 100);
  pad->onTouch(r.handler());
  int released = 0;
  auto button = newButton(f.engine, &layer, {"b1.png", "b2.png"}, 400, 100);
  button->onRelease = [&](Button&) { ++released; };
  f.engine.touch.down(1, {100, 100});
  f.engine.touch.down(2, {400, 100});
  f.engine.touch.cancel(2);
  f.engine.touch.cancel(2);  // a second cancel, or one of a finger never down, is nothing
  f.engine.touch.cancel(5);
  f.engine.touch.up(2, {400, 100});
  EXPECT_EQ(released, 0);
  EXPECT_FALSE(button->pressedPicture->isVisible);
  EXPECT_EQ(f.engine.touch.fingersDown(), 1u);
  f.engine.touch.cancel(1);
  EXPECT_EQ(r.heard, (std::vector<std::pair<int, Phase>>{{1, Phase::Began}, {1, Phase::Cancelled}}));
}

TEST(Touch, ButtonActsOnReleaseOverIt) {
  EngineFixture f;
  int released = 0;
  auto button = newButton(f.engine, &f.engine.scenesLayer(), {"b1.png", "b2.png"}, 100, 100);
  button->onRelease = [&](Button&) { ++released; };
  f.engine.touch.down(0, {100, 100});
  EXPECT_TRUE(button->pressedPicture->isVisible);
  f.engine.touch.up(0, {100, 100});
  f.engine.touch.down(0, {100, 100});
  f.engine.touch.move(0, {400, 400});
  f.engine.touch.up(0, {400, 400});  // slid off: no action
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(button->pressedPicture->isVisible);
}
