#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "support/app_fixture.hpp"

using mirevo::Builders;
using mirevo::NumberImage;
using mirevo::PaddedMinutes;
using testing_support::AppFixture;

namespace {
// The time as a child reads it off the digits, "3:30"; minutes below 10 carry their 0.
std::string reading(const mirevo::TimeText& t) {
  std::string minutes;
  if (auto padded = std::dynamic_pointer_cast<PaddedMinutes>(t.tphut))
    minutes = std::to_string(padded->chuc->num) + std::to_string(padded->dv->num);
  else
    minutes = std::to_string(std::dynamic_pointer_cast<NumberImage>(t.tphut)->num);
  return std::to_string(t.tgio->num) + ":" + minutes;
}
}  // namespace

TEST(Clock, HandsPointByTheTimeAndTheDigitsReadIt) {
  struct Case {
    int hour, minutes;
    double hourHand, minuteHand;
    const char* reads;
  } cases[] = {
      {15, 30, 105, 180, "3:30"}, {12, 0, 360, 0, "12:00"},    {13, 0, 30, 0, "1:00"},
      {24, 0, 0, 0, "0:00"},      {9, 45, 292.5, 270, "9:45"}, {3, 60, 120, 360, "3:60"},
      {7, 5, 212.5, 30, "7:05"},
  };
  for (const auto& c : cases) {
    AppFixture f;
    auto clock = Builders(f.app).dongho(c.hour, c.minutes);
    EXPECT_DOUBLE_EQ(clock->kim->gio->rotation, c.hourHand) << c.reads;
    EXPECT_DOUBLE_EQ(clock->kim->phut->rotation, c.minuteHand) << c.reads;
    EXPECT_EQ(reading(*clock->text), c.reads);
    EXPECT_EQ(reading(*Builders(f.app).giotext(c.hour, c.minutes)), c.reads);
  }
}

TEST(Clock, MinutesAboveSixtyShowAsNoughtNoughtWithAConsoleLine) {
  AppFixture f;
  auto clock = Builders(f.app).dongho(3, 61);
  EXPECT_EQ(f.console().back(), "Phut > 60, defau = 0");
  EXPECT_EQ(reading(*clock->text), "3:00");
  EXPECT_DOUBLE_EQ(clock->kim->phut->rotation, 0);
  EXPECT_EQ(reading(*Builders(f.app).giotext(3, 61)), "3:00");
  EXPECT_EQ(f.console().back(), "Phut > 60, defau = 0");

  // run reduces its time the same way and changes nothing.
  clock->run(27, 75);
  EXPECT_EQ(f.console().back(), "p > 60, defau = 0");
  EXPECT_DOUBLE_EQ(clock->kim->gio->rotation, 90);
  EXPECT_EQ(reading(*clock->text), "3:00");
}

TEST(Clock, TheFaceStandsOverItsDigitalTimeAndIsAnchoredOnBoth) {
  AppFixture f;
  f.app.setContentScale(1, 0.5);
  f.pictures.sizes[f.app.imgs().dongho] = {true, 300, 300};
  auto clock = Builders(f.app).dongho(15, 30);
  const auto& kim = *clock->kim;
  EXPECT_DOUBLE_EQ(kim.yScale, 0.5);
  for (const auto& part : {kim.dh, kim.phut, kim.gio, kim.tam})
    EXPECT_EQ(part->position(), (engine::Point{}));
  EXPECT_EQ(kim.child(3), kim.tam);  // the cap over the hands
  EXPECT_EQ(clock->child(0), clock->text);

  // Digits of size 50 are 50 by 25 here, the colon 50 by 25; the face's lower edge is at 75.
  const auto& t = *clock->text;
  EXPECT_DOUBLE_EQ(t.tgio->x, -25 - 4 - 25);  // its right edge 4 clear of the colon
  EXPECT_DOUBLE_EQ(t.haicham->x, 0);
  EXPECT_DOUBLE_EQ(t.haicham->xScale, 0.5);
  EXPECT_DOUBLE_EQ(t.haicham->yScale, 0.25);
  EXPECT_DOUBLE_EQ(t.tphut->x, 25 + 4 + 50);  // "30" begins 4 clear of the colon
  for (const engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(t.tgio.get()),
                                            static_cast<engine::DisplayObject*>(t.haicham.get()),
                                            static_cast<engine::DisplayObject*>(t.tphut.get())})
    EXPECT_DOUBLE_EQ(part->y, 75 + 12.5 + 10);

  f.engine.scenesLayer().insert(clock);
  clock->moveTo({400, 240});
  EXPECT_EQ(clock->contentBounds().center(), (engine::Point{400, 240}));
}

// The colon stands as clear of the hour as of the minutes, for one or two digits of hour and for
// minutes written with or without their leading 0, on the face and in the time text alike.
TEST(Clock, TheColonStandsEquallyClearOfHourAndMinutesWhateverTheDigits) {
  AppFixture f;
  auto boxOf = [](const engine::DisplayObject& o) { return o.localTransform().apply(o.localBounds()); };
  for (auto [hour, minutes] : {std::pair{7, 5}, {7, 0}, {10, 30}, {12, 0}, {1, 30}, {11, 45}}) {
    for (const auto& time :
         {Builders(f.app).giotext(hour, minutes), Builders(f.app).dongho(hour, minutes)->text}) {
      const auto colon = boxOf(*time->haicham);
      const double before = colon.left - boxOf(*time->tgio).right;
      const double after = boxOf(*time->tphut).left - colon.right;
      EXPECT_DOUBLE_EQ(before, 4) << hour << ":" << minutes;
      EXPECT_DOUBLE_EQ(after, 4) << hour << ":" << minutes;
      EXPECT_DOUBLE_EQ(time->haicham->x, 0);
    }
  }
  // Minutes below 10 are a 0 with the digit touching it; the time text is anchored on its middle.
  auto seven = Builders(f.app).giotext(7, 5);
  auto padded = std::dynamic_pointer_cast<PaddedMinutes>(seven->tphut);
  ASSERT_NE(padded, nullptr);
  EXPECT_DOUBLE_EQ(padded->chuc->x, 0);
  EXPECT_DOUBLE_EQ(padded->dv->x, 45);  // digits of size 45 are 45 wide
  EXPECT_DOUBLE_EQ(seven->tphut->y, 0);
  EXPECT_TRUE(seven->anchorChildren);
}
