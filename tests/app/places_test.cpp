// Where some pages put what the child sees: the trail behind a dragged piece, the digits of the
// clock board, and the sentence on the kicked ball.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

using namespace testing_support;
using namespace std::chrono_literals;
using engine::Point;

namespace {

// The layer of the page that obj is drawn in: the page's child that holds it.
const engine::DisplayObject* layerOf(const AppHarness& h, const engine::DisplayObject* obj) {
  const engine::Group* page = &h.engine.scenes.current()->view();
  while (obj && obj->parent() != page) obj = obj->parent();
  return obj;
}

// A finger takes the piece at `from` and moves it 80 units along, a frame a step; it is still held.
void carry(AppHarness& h, Point from, Point by) {
  h.engine.touch.down(0, from);
  h.run(16ms);
  for (int s = 1; s <= 10; ++s) {
    h.engine.touch.move(0, {from.x + by.x * s / 10, from.y + by.y * s / 10});
    h.run(16ms);
  }
}

std::size_t indexOf(const std::vector<engine::Leaf>& leaves, const std::string& picture) {
  const auto it =
      std::find_if(leaves.begin(), leaves.end(), [&](const auto& l) { return l.picture == picture; });
  return static_cast<std::size_t>(it - leaves.begin());
}

// The sparks behind a letter tile or a fraction piece lie under the whole exercise, in the layer of
// the page colour.
TEST(Trails, TheSparksBehindADraggedPieceLieUnderTheExercise) {
  for (const std::string scene : {"scripts.play17", "scripts.play32"}) {
    SCOPED_TRACE(scene);
    AppHarness h(3);
    ASSERT_TRUE(h.openUntilUnlocked(scene));
    h.run(1s);  // the pieces have come to rest
    const auto& imgs = h.app->imgs();
    std::optional<Point> piece;
    for (const auto& l : h.look()) {
      const bool tile = l.picture == imgs.vuong[0] && l.box.center().y < 370;
      const bool part = l.picture.find("phanso") != std::string::npos && l.touch;
      if ((scene == "scripts.play17" ? tile : part) && !piece) piece = l.box.center();
    }
    ASSERT_TRUE(piece);
    carry(h, *piece, {80, 0});
    const auto leaves = h.look();
    const auto* pageColour = layerOf(h, leaves.front().object);
    int sparks = 0;
    for (const auto& l : leaves) {
      if (l.picture != imgs.eff[0]) continue;
      ++sparks;
      EXPECT_EQ(layerOf(h, l.object), pageColour);
    }
    EXPECT_GT(sparks, 0);
    h.engine.touch.up(0, {piece->x + 80, piece->y});
  }
}

// On the vehicle page the sky covers the whole stage: the decorations behind a tile lie on the sky,
// behind the vehicle and the tiles.
TEST(Trails, TheDecorationsBehindAVehicleTileLieOnTheSkyBehindTheVehicle) {
  AppHarness h(3);
  ASSERT_TRUE(h.openUntilUnlocked("scripts.play36"));
  h.run(1s);  // the tiles have settled in their row
  std::optional<Point> tile;
  for (const auto& n : readNumbers(h.look()))
    if (n.box.center().y < 270 && n.alpha > 0.99) tile = n.box.center();
  ASSERT_TRUE(tile);
  carry(h, *tile, {0, 60});
  const auto leaves = h.look();
  const auto& decorations = h.app->imgs().h;
  const std::size_t sky = indexOf(leaves, "imgs/ctrl/play/bg2.png"),
                    vehicle = indexOf(leaves, "imgs/ctrl/play/xe1.png");
  ASSERT_LT(sky, vehicle);
  int seen = 0;
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    if (std::find(decorations.begin(), decorations.end(), leaves[i].picture) == decorations.end()) continue;
    ++seen;
    EXPECT_GT(i, sky) << "drawn over the sky";
    EXPECT_LT(i, vehicle) << "and behind the vehicle";
  }
  EXPECT_GT(seen, 0);
  h.engine.touch.up(0, {tile->x, tile->y + 60});
}

// The clock board: a one-digit hour and the minutes stand 25 above the board's centre, the hours 10
// and 12 at 30 and the hour 11 at 20.
TEST(ClockBoard, TheHourDigitsStandAsHighAsTheirHourAsks) {
  const std::vector<std::pair<int, double>> hours = {{7, 25}, {10, 30}, {11, 20}, {12, 30}};
  for (const auto& [hour, up] : hours) {
    SCOPED_TRACE(hour);
    AppHarness h(2);
    ASSERT_TRUE(h.runUntilScene("scripts.menu"));
    h.app->global.bags["lv24"] = {hour};
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play37"));
    const auto leaves = h.look();
    const auto board = std::find_if(leaves.begin(), leaves.end(),
                                    [](const auto& l) { return l.picture == "imgs/ctrl/play/time.png"; });
    ASSERT_NE(board, leaves.end());
    const Point c = board->box.center();
    int hourDigits = 0, minuteDigits = 0;
    for (const auto& l : leaves) {
      if (!digitOf(l.picture)) continue;
      const bool ofHour = l.box.center().x < c.x;
      (ofHour ? hourDigits : minuteDigits) += 1;
      EXPECT_NEAR(l.box.center().y, c.y - (ofHour ? up : 25), 0.01) << l.picture;
    }
    EXPECT_EQ(hourDigits, hour < 10 ? 1 : 2);
    EXPECT_EQ(minuteDigits, 2);
  }
}

// The sentence on the ball: the sign and the second term measured from the first term's right edge
// (closer after a ten), and the first term left of the ball's middle by 0.35 of the sentence. The
// answers' discs stand at full size.
TEST(KickedBall, TheSentenceStandsOnTheBallAsMeasuredFromItsFirstTerm) {
  for (const std::string scene : {"scripts.play40", "scripts.play41"}) {
    const bool subtracting = scene == "scripts.play41";  // only there can the first term be 10
    bool ten = false, other = false;
    for (std::uint64_t seed = 1; seed < 80 && !(other && (ten || !subtracting)); ++seed) {
      AppHarness h(seed);
      ASSERT_TRUE(h.openUntilUnlocked(scene));
      const auto& imgs = h.app->imgs();
      const auto leaves = h.look();
      const auto sign = std::find_if(leaves.begin(), leaves.end(), [&](const auto& l) {
        return l.picture == (scene == "scripts.play40" ? imgs.cong : imgs.tru);
      });
      const auto ball = std::find_if(leaves.begin(), leaves.end(), [](const auto& l) {
        return l.picture.find("imgs/ctrl/play/ball") != std::string::npos;
      });
      ASSERT_NE(sign, leaves.end());
      ASSERT_NE(ball, leaves.end());
      std::vector<SeenNumber> terms;
      for (const auto& n : readNumbers(leaves))
        if (n.box.center().y < 300) terms.push_back(n);
      ASSERT_EQ(terms.size(), 2u);
      const bool afterTen = terms[0].value == 10;
      if (afterTen ? ten : other) continue;
      (afterTen ? ten : other) = true;
      const double right = terms[0].box.right, w = sign->box.width();
      // A sentence shrunk to stand on the ball shrinks its gaps with it: they are measured in its
      // own units, by the sign's drawn width against its picture's (stretched as the stage is).
      const double fit = w / (h.engine.display.pictureSize(sign->picture).width * h.app->global.dxSacle);
      const double signGap = (sign->box.center().x - right - w / 2) / fit;
      const double termGap = (terms[1].box.center().x - right - 1.5 * w) / fit;
      EXPECT_NEAR(signGap, afterTen ? -8 : 10, 0.01) << scene << " " << terms[0].value;
      EXPECT_NEAR(termGap, afterTen ? -20 : 10, 0.01) << scene << " " << terms[0].value;
      const double width = terms[1].box.right - terms[0].box.left;
      // The whole sentence stands on the ball itself, which fills 0.87 of its picture.
      EXPECT_GE(terms[0].box.left, ball->box.center().x - 0.435 * ball->box.width()) << scene;
      EXPECT_LE(terms[1].box.right, ball->box.center().x + 0.435 * ball->box.width()) << scene;
      EXPECT_NEAR(terms[0].box.center().x, ball->box.center().x - 0.35 * width, 0.01) << scene;
      for (const auto& l : leaves) {  // the answers' digits, on their discs
        if (!digitOf(l.picture) || l.box.center().y < 300) continue;
        EXPECT_DOUBLE_EQ(l.object->parent()->parent()->dxScale.value_or(0), h.app->global.dxSacle)
            << "a full-size disc";
      }
    }
    EXPECT_TRUE(other) << scene;
    if (subtracting) {
      EXPECT_TRUE(ten) << "a first term of 10 came up";
    }
  }
}

}  // namespace
