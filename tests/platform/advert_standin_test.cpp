// The advert stand-in: events from the clock, a picture over the stage with a close button, and
// failing loads when the build names no advert.

#include "platform/advert_standin.hpp"

#include <gtest/gtest.h>

#include "engine/inspect.hpp"
#include "support/fakes.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

TEST(AdvertStandIn, ShowsThePictureAndReportsClosedThenHidden) {
  EngineFixture f;
  platform::AdvertStandIn ads(f.engine, "ad.png", "close.png");
  std::vector<std::string> events;
  // Each event is stored as its phase, with "!" added when the error flag is set, so "failed!"
  // checks both at once.
  ads.start([&](const engine::AdEvent& e) { events.push_back(e.phase + (e.isError ? "!" : "")); }, "app",
            false);
  EXPECT_TRUE(events.empty()) << "events come from the clock, not from inside the call";
  f.run(1ms);
  ads.load("unit");
  f.run(1ms);
  ASSERT_TRUE(ads.isLoaded());
  ads.show();
  bool seen = false;
  for (const auto& l : engine::visibleLeaves(*f.engine.root())) seen |= l.picture == "ad.png";
  EXPECT_TRUE(seen);
  // Down and up at one point inside the close button make a press. Its two events are read after
  // the next run.
  f.engine.touch.down(0, {740, 60});
  f.engine.touch.up(0, {740, 60});
  f.run(1ms);
  EXPECT_EQ(events, (std::vector<std::string>{"init", "loaded", "closed", "hidden"}));
  // Closing uses the advert up: another show needs another load.
  EXPECT_FALSE(ads.isLoaded());
}

TEST(AdvertStandIn, WithoutAnAdvertPictureEveryLoadFailsWithTheErrorFlag) {
  EngineFixture f;
  platform::AdvertStandIn ads(f.engine, "", "close.png");
  std::vector<std::string> events;
  ads.start([&](const engine::AdEvent& e) { events.push_back(e.phase + (e.isError ? "!" : "")); }, "app",
            false);
  // No run between start and load: both events wait for the clock, and one run delivers them in
  // the order of the calls.
  ads.load("unit");
  f.run(1ms);
  EXPECT_EQ(events, (std::vector<std::string>{"init", "failed!"}));
  EXPECT_FALSE(ads.isLoaded());
}
