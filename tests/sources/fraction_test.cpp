/*
 * Checks the figure that Builders::phanso cuts into two, three or four pieces: where the pieces
 * lie, how they are coloured and scaled, and how run drives them apart in a shower of sparks. Each
 * figure in the spark test gets a fresh AppFixture, with picture sizes set before the figure is
 * built. Time moves only through play, so positions are read after a known span, and drifts add up
 * from one run to the next.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "support/app_fixture.hpp"

using namespace std::chrono_literals;
using mirevo::Builders;
using testing_support::AppFixture;

TEST(Fraction, PiecesLieByThePlacementTable) {
  // x, y, horizontal scale, vertical scale, rotation of each piece, by the number of parts.
  const std::vector<std::vector<std::array<double, 5>>> table = {
      {{-56, 0, -1, 1, 0}, {56, 0, 1, 1, 0}},
      {{-56.5, 0, -1, 1, 0}, {56.5, 0, 1, 1, 0}, {-4, 91, 1, 1, 120}},
      {{-56, -56, -1, 1, 0}, {56, -56, 1, 1, 0}, {56, 56, 1, -1, 0}, {-56, 56, -1, -1, 0}},
  };
  AppFixture f;
  const auto& pictures = f.app.imgs().phanso;
  for (int parts = 2; parts <= 4; ++parts) {
    auto sparks = f.engine.display.group(&f.engine.scenesLayer());
    auto p = Builders(f.app).phanso(parts, sparks);
    ASSERT_EQ(p->arr.size(), static_cast<std::size_t>(parts));
    EXPECT_EQ(p->mau->path, pictures[0]);
    // The whole figure is there from the start but invisible; only the pieces show.
    EXPECT_DOUBLE_EQ(p->mau->alpha, 0);
    for (int i = 0; i < parts; ++i) {
      const auto& piece = *p->arr[static_cast<std::size_t>(i)];
      // The table and the edge pictures begin at two parts, hence parts - 2. The body pictures
      // have the whole figure at index 0, hence parts - 1: three parts use row 1, edge 1 and
      // picture 2.
      const auto& row = table[static_cast<std::size_t>(parts - 2)][static_cast<std::size_t>(i)];
      EXPECT_EQ(piece.id, i + 1);
      EXPECT_EQ(piece.body->path, pictures[static_cast<std::size_t>(parts - 1)]);
      EXPECT_EQ(piece.edge->path, f.app.imgs().pieceEdge[static_cast<std::size_t>(parts - 2)]);
      EXPECT_EQ((std::array{piece.x, piece.y, piece.xScale, piece.yScale, piece.rotation}), row)
          << parts << " parts, piece " << i + 1;
      EXPECT_EQ(piece.body->tint, engine::Color::rgb255(210, 125, 255));
      EXPECT_EQ(piece.edge->tint, engine::Color{}) << "the edge takes no tint";
    }
  }
  // One and five parts, just outside the table, give a null pointer, which a caller has to check
  // for.
  EXPECT_EQ(Builders(f.app).phanso(5, nullptr), nullptr);
  EXPECT_EQ(Builders(f.app).phanso(1, nullptr), nullptr);
}

TEST(Fraction, ColourAndSizeWithTheStretch) {
  AppFixture f;
  f.app.setContentScale(0.5, 1);
  auto p = Builders(f.app).phanso(3, nullptr, {.cmau = {10, 20, 30}, .size = 60});
  // The size is a percentage multiplied by the content scale of each axis: 0.6 * 0.5 = 0.3 across
  // and 0.6 * 1 = 0.6 down.
  EXPECT_DOUBLE_EQ(p->xScale, 0.3);
  EXPECT_DOUBLE_EQ(p->yScale, 0.6);
  EXPECT_EQ(p->mau->tint, engine::Color::rgb255(10, 20, 30));
  EXPECT_EQ(p->arr[2]->body->tint, engine::Color::rgb255(10, 20, 30));
  p->run();  // with nowhere to put sparks, the pieces still part
  f.play(150ms);
  EXPECT_DOUBLE_EQ(p->arr[2]->y, 91 + 6);
}

TEST(Fraction, EachCutSparksAlongTheCutsAndPartsThePiecesOnceMore) {
  // On a figure 224 by 224 at the origin: how many sparks, the lines they lie on (directions from
  // the centre) and how far each piece drifts.
  const double low = 112 - 224 / 3.4;
  // With three parts the slanting cuts meet the sides at x 112 and -112, at y 112 - 65.9, about
  // 46.1. The spark counts use whole-number division: 42, 48 and 64.
  struct Case {
    int parts;
    std::size_t sparks;
    std::vector<engine::Point> cuts;
    std::vector<engine::Point> drift;
  } cases[] = {
      {2, 224 / 7 + 10, {{0, 1}}, {{-3, 0}, {3, 0}}},
      {3, 3 * (112 / 7), {{0, -1}, {112, low}, {-112, low}}, {{-4, 0}, {4, 0}, {0, 6}}},
      {4, 4 * (112 / 7), {{0, 1}, {1, 0}}, {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}},
  };
  for (const auto& c : cases) {
    AppFixture f;
    const auto& pictures = f.app.imgs().phanso;
    f.pictures.sizes[pictures[0]] = {true, 224, 224};
    for (int i = 1; i <= 3; ++i) f.pictures.sizes[pictures[static_cast<std::size_t>(i)]] = {true, 20, 20};
    auto layer = f.engine.display.group(&f.engine.scenesLayer());
    auto sparks = f.engine.display.group(layer.get());
    sparks->x = 100;  // sparks land on the cuts wherever their group stands
    auto p = Builders(f.app).phanso(c.parts, sparks);
    f.engine.scenesLayer().insert(p);
    std::vector<engine::Point> start;
    for (const auto& piece : p->arr) start.push_back(piece->position());

    p->run();
    ASSERT_EQ(sparks->numChildren(), c.sparks) << c.parts;
    for (const auto& s : sparks->children()) {
      const auto at = s->stageCenter();
      const bool onACut = std::any_of(c.cuts.begin(), c.cuts.end(), [&](engine::Point d) {
        // The cross product divided by the length of d is the spark's distance from the line
        // through the centre. The sign is dropped and the line runs both ways, so one entry {0, 1}
        // covers the cut above and below. A spark at 5, 30 would be 5 away from it and fail.
        return std::abs(d.x * at.y - d.y * at.x) / std::hypot(d.x, d.y) < 1e-6;
      });
      EXPECT_TRUE(onACut) << c.parts << " parts: spark at " << at.x << ", " << at.y;
    }
    // The first parting has to end before the second run, so that each adds its full drift: with
    // two parts the left piece goes from -56 to -59 and then -62.
    f.play(150ms);
    p->run();
    f.play(150ms);
    for (std::size_t i = 0; i < p->arr.size(); ++i) {
      EXPECT_DOUBLE_EQ(p->arr[i]->x, start[i].x + 2 * c.drift[i].x) << c.parts;
      EXPECT_DOUBLE_EQ(p->arr[i]->y, start[i].y + 2 * c.drift[i].y) << c.parts;
    }
    f.play(2s);
    EXPECT_EQ(sparks->numChildren(), 0u);  // every spark removes itself
    // No tween may outlive the sparks and pieces it moved.
    EXPECT_EQ(f.engine.tweens.running(), 0u);
  }
}
