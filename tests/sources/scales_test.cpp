/*
 * Checks a pair of scales: first where its parts hang, then how it moves as weights come and go.
 * Adding to or removing from a pan changes that side's total, and the beam, both pans and the
 * level marker then move to the pose that fits the comparison. The movement takes time, so the
 * test plays the stage after each change before it reads the pose.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "support/app_fixture.hpp"

using namespace std::chrono_literals;
using mirevo::Builders;
using testing_support::AppFixture;

TEST(Scales, PansHangInsideTheEndsOfTheBeamWithTheirDropZones) {
  AppFixture f;
  // Has to be set before createcan, which places the pans by the beam's width: half of 400 less 10
  // gives 190 to each side.
  f.pictures.sizes[f.app.imgs().can[1]] = {true, 400, 20};  // the beam
  auto s = Builders(f.app).createcan();
  EXPECT_DOUBLE_EQ(s->tay->y, -100);
  EXPECT_DOUBLE_EQ(s->can1->x, -190);
  EXPECT_DOUBLE_EQ(s->can2->x, 190);
  EXPECT_EQ(s->can1->parent(), s->gcan1.get());
  EXPECT_EQ(s->giacan[1]->parent(), s->gcan2.get());
  EXPECT_EQ(s->giacan[0]->position(), (engine::Point{-190, 20}));
  EXPECT_FALSE(s->giacan[0]->isVisible);
  EXPECT_DOUBLE_EQ(s->giacan[0]->width, 160);
  EXPECT_DOUBLE_EQ(s->giacan[0]->height, 120);
  ASSERT_EQ(s->arr[0].size(), 5u);
  EXPECT_EQ(s->arr[0][3]->position(), (engine::Point{110, 0}));
  EXPECT_EQ(s->arr[0][0]->parent(), s->gcan2.get());
  EXPECT_TRUE(s->arr[1].empty());
  EXPECT_DOUBLE_EQ(s->tam2->alpha, 0);
}

TEST(Scales, TheBeamTipsTowardsTheHeavierPanAndTheMarkerShowsWhenLevel) {
  AppFixture f;
  auto s = Builders(f.app).createcan();
  struct Step {
    void (mirevo::BalanceScales::*change)(double);
    double weight;
    double beam, left, right, marker;
  } steps[] = {
      {&mirevo::BalanceScales::addcan1, 3, -10, 30, -30, 0},
      {&mirevo::BalanceScales::addcan2, 3, 0, 0, 0, 1},
      {&mirevo::BalanceScales::addcan2, 2, 10, -30, 30, 0},
      {&mirevo::BalanceScales::removecan2, 2, 0, 0, 0, 1},
      {&mirevo::BalanceScales::removecan1, 1, 10, -30, 30, 0},
  };
  for (const auto& step : steps) {
    ((*s).*step.change)(step.weight);
    f.play(200ms);
    EXPECT_DOUBLE_EQ(s->tay->rotation, step.beam);
    EXPECT_DOUBLE_EQ(s->gcan1->y, step.left);
    EXPECT_DOUBLE_EQ(s->gcan2->y, step.right);
    EXPECT_DOUBLE_EQ(s->tam2->alpha, step.marker);
  }
  EXPECT_DOUBLE_EQ(s->gcan1->lp, 2);
  EXPECT_DOUBLE_EQ(s->gcan2->lp, 3);
}
