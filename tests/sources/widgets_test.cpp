// Domino tiles, balloon bunches and bead strings: what each builder lays out, and what it refuses.

#include "sources/widgets.hpp"

#include <gtest/gtest.h>

#include "sources/number.hpp"
#include "support/app_fixture.hpp"

using namespace testing_support;

namespace {

TEST(Domino, CountsBeyondTheTilesGiveNothing) {
  AppFixture f;
  mirevo::Domino domino(f.app);
  EXPECT_EQ(domino.create(11), nullptr);
  EXPECT_EQ(f.console().back(), "Error: num > 10");
  EXPECT_EQ(domino.create(-1), nullptr);
  // Zero is a valid count: it gives a real tile without pips, not a null pointer.
  auto none = domino.create(0);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->arr.empty());
}

TEST(Domino, FiveAlwaysLaysTheSamePlacesOnTheTile) {
  AppFixture f;
  // The places follow from these sizes, so they are set before the tile is made. The outermost
  // pips have their centres 30 from the tile's edges: 335 + 30 = 365 and 465 - 30 = 435 across,
  // 110 + 30 = 140 and 370 - 30 = 340 down.
  f.pictures.sizes[f.app.imgs().domino] = {true, 130, 260};
  f.pictures.sizes[f.app.imgs().tron2] = {true, 30, 30};
  mirevo::Domino domino(f.app);
  // Made five times over, because a layout that was drawn by chance could match once by luck.
  for (int run = 0; run < 5; ++run) {
    auto t = domino.create(5);
    ASSERT_EQ(t->arr.size(), 5u);
    // The tile spans 335..465 by 110..370; places 3, 1, 8, 5, 10.
    const std::vector<engine::Point> want = {{435, 140}, {400, 175}, {365, 210}, {435, 270}, {365, 340}};
    for (std::size_t i = 0; i < want.size(); ++i) {
      const auto c = t->arr[i]->stageCenter();
      EXPECT_NEAR(c.x, want[i].x, 1e-9);
      EXPECT_NEAR(c.y, want[i].y, 1e-9);
    }
    EXPECT_EQ(t->num, 5);
  }
  // Making a tile also notes its count in the app's aud.number.
  EXPECT_TRUE(f.app.aud.number.count(5));
}

TEST(Domino, APipColourStaysForLaterTiles) {
  AppFixture f;
  mirevo::Domino domino(f.app);
  // Colour and alpha are kept in the Domino object, not just in the tile, so the next create
  // without options takes them over. Use a new Domino to start from the defaults.
  domino.create(2, {.color = mirevo::Rgb{0, 0, 255}, .alpha = 0.5});
  auto t = domino.create(3);
  for (const auto& pip : t->arr) {
    EXPECT_EQ(pip->tint, engine::Color::rgb255(0, 0, 255));
    EXPECT_EQ(pip->alpha, 0.5);
  }
  t->setcolor({0, 255, 0});
  EXPECT_EQ(t->arr[0]->tint, engine::Color::rgb255(0, 255, 0));
}

TEST(Balloons, TenStackUpToTheTopWithBalloonOneInFront) {
  AppFixture f;
  mirevo::BongBong bongbong(f.app);
  // Unlike a domino tile, a bunch of zero is refused, as is anything over ten.
  EXPECT_EQ(bongbong.cretebb(0), nullptr);
  EXPECT_EQ(bongbong.cretebb(11), nullptr);
  int touched = 0;
  auto bunch =
      bongbong.cretebb(10, {.functouch = [&](const engine::TouchEvent&) { return ++touched, true; }});
  ASSERT_TRUE(bunch);
  ASSERT_EQ(bunch->arr.size(), 10u);
  // Later children are drawn in front, so the order from the front is the bow, balloon 1 and then
  // the rest.
  EXPECT_EQ(bunch->children().back(), bunch->bow);
  EXPECT_EQ(bunch->children()[bunch->children().size() - 2], bunch->arr[0]) << "balloon 1 on top";
  EXPECT_NEAR(bunch->arr[9]->bb->stageCenter().y, 10, 1e-6);
  EXPECT_NEAR(bunch->arr[9]->bb->stageCenter().x, 400, 1e-6);
  // The stage centres above can be read before this, but the touch below finds the balloon only
  // once the bunch is on the scene layer.
  f.engine.scenesLayer().insert(bunch);
  f.engine.touch.down(0, bunch->arr[9]->bb->stageCenter());
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(bunch->sl, 10);
}

TEST(Balloons, ASingleBalloonKeepsOneStringForTheRun) {
  AppFixture f;
  mirevo::BongBong bongbong(f.app);
  // The string picture of a single balloon is settled by the first call and kept by this BongBong
  // object, so the five later bunches must show the same one.
  const auto first = bongbong.cretebb(1)->arr[0]->line->path;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bongbong.cretebb(1)->arr[0]->line->path, first);
  EXPECT_EQ(bongbong.cretebb(1)->bow, nullptr);
}

TEST(Beads, ThreeBeadsWithAGapCentreOnTheStageOnTheirThread) {
  AppFixture f;
  mirevo::Chuoi chuoi(f.app);
  EXPECT_EQ(chuoi.newChuoi(0), nullptr);
  EXPECT_EQ(f.console().back(), "[Error : num ~= [1,10] ]");
  EXPECT_EQ(chuoi.newChuoi(11), nullptr);
  auto s = chuoi.newChuoi(3, 10);
  ASSERT_TRUE(s);
  // The string is made invisible; whoever uses it has to bring up the alpha.
  EXPECT_EQ(s->alpha, 0);
  ASSERT_EQ(s->arr.size(), 3u);
  // With three beads the middle one marks the centre of the string, so it has to fall on 400. The
  // 88 from one bead's centre to the next includes the gap of 10.
  EXPECT_NEAR(s->arr[1]->obj->stageCenter().x, 400, 1e-6);
  EXPECT_NEAR(s->arr[2]->obj->stageCenter().x - s->arr[1]->obj->stageCenter().x, 88, 1e-6);
  EXPECT_EQ(s->day->width, 430);
  // The caps sit on the bead's edges.
  const auto bead = s->arr[0]->obj->contentBounds();
  // Each cap lies inside the bead, flush with one side: bong1 ends at the right edge and bong2
  // begins at the left one.
  EXPECT_NEAR(s->arr[0]->bong1->contentBounds().right, bead.right, 1e-6);
  EXPECT_NEAR(s->arr[0]->bong2->contentBounds().left, bead.left, 1e-6);
  // Ten beads and their thread would be wider than the stage: they shrink to fit it.
  auto ten = chuoi.newChuoi(10, 10);
  EXPECT_GE(ten->contentBounds().left, 0);
  EXPECT_LE(ten->contentBounds().right, 800);
}

TEST(Beads, AddnumNumbersEveryBeadOrOnlyComplains) {
  AppFixture f;
  mirevo::Chuoi chuoi(f.app);
  auto s = chuoi.newChuoi(3);
  // Two numbers for three beads are refused as a whole: the length is compared first, so no bead
  // is left numbered while others are not.
  EXPECT_FALSE(s->addnum({1, 2}));
  EXPECT_EQ(f.console().back(), "[Error : #arr < #g.arr]");
  for (const auto& b : s->arr) EXPECT_FALSE(b->num);
  // Numbers beyond the beads are ignored: 4, 5 and 6 are used and 7 is left over.
  EXPECT_TRUE(s->addnum({4, 5, 6, 7}));
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(s->arr[i]->num);
    EXPECT_EQ(s->arr[i]->num->num, static_cast<int>(i) + 4);
  }
}

}  // namespace
