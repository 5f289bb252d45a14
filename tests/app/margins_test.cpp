// Room kept round what the pages show, measured on the real pictures by their ink (the pixels that
// are not clear): the digits inside a number disc or tile, the quizzes' countdown box, the room
// between the digits of a number, and the question mark of a sum.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "draw/pictures.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"
#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// Where the stitched line round the board of the first page frame begins, from the screen's left
// edge: a line 2.5 wide whose middle runs at x 101.
constexpr double kBoardStitchLeft = 99.75;

// The part of a picture that is inked, in shares of its width and height from its top left.
engine::Box inkOf(const draw::Pictures& pictures, const std::string& path) {
  const auto s = pictures.decode(path);
  engine::Box ink;
  if (!s) return ink;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) > 128) ink.join(engine::Box::of(x, y, x + 1.0, y + 1));
  }
  return engine::Box::of(ink.left / s->w, ink.top / s->h, ink.right / s->w, ink.bottom / s->h);
}

// The same share of a box on the stage.
engine::Box within(const engine::Box& box, const engine::Box& share) {
  return engine::Box::of(box.left + share.left * box.width(), box.top + share.top * box.height(),
                         box.left + share.right * box.width(), box.top + share.bottom * box.height());
}

// The share of a picture's width, along the row at `row` (a share of its height), that is light
// (every channel over 200): the cream of a card's face inside its coloured rim.
std::pair<double, double> lightSpanOf(const draw::Pictures& pictures, const std::string& path, double row) {
  const auto s = pictures.decode(path);
  if (!s) return {0, 0};
  const int y = std::clamp(static_cast<int>(row * s->h), 0, s->h - 1);
  const auto* px =
      reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  int best = 0, bestAt = 0, run = 0;
  for (int x = 0; x < s->w; ++x) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(px[x], s->format, &r, &g, &b, &a);
    run = (a > 128 && r > 200 && g > 200 && b > 200) ? run + 1 : 0;
    if (run > best) best = run, bestAt = x + 1 - run;
  }
  return {static_cast<double>(bestAt) / s->w, static_cast<double>(bestAt + best) / s->w};
}

// The ink of a picture shown in `box`, on the stage, within the stage rows [from, to).
engine::Box inkInRows(const draw::Pictures& pictures, const std::string& path, const engine::Box& box,
                      double from, double to) {
  const auto s = pictures.decode(path);
  engine::Box ink;
  if (!s) return ink;
  for (int y = 0; y < s->h; ++y) {
    const double top = box.top + y * box.height() / s->h, bottom = top + box.height() / s->h;
    if (bottom <= from || top >= to) continue;
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) > 128)
        ink.join(engine::Box::of(box.left + x * box.width() / s->w, top,
                                 box.left + (x + 1.0) * box.width() / s->w, bottom));
  }
  return ink;
}

// The stage rows of a balance pan's plate in `box`: the rows more than half of whose width is ink (the
// cords above it are thin).
std::pair<double, double> plateRowsOf(const draw::Pictures& pictures, const std::string& pan,
                                      const engine::Box& box) {
  const auto s = pictures.decode(pan);
  int first = -1, last = -1;
  for (int y = 0; s && y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    int inked = 0;
    for (int x = 0; x < s->w; ++x) inked += (row[x] >> 24) > 128;
    if (2 * inked > s->w) {
      if (first < 0) first = y;
      last = y + 1;
    }
  }
  if (!s || first < 0) return {0, 0};
  return {box.top + first * box.height() / s->h, box.top + last * box.height() / s->h};
}

// A picture shown in a box on the stage, row by row: whether each row is inked, and where its ink
// begins and ends on the stage.
struct StageRows {
  std::vector<bool> inked;
  std::vector<double> left, right;
};
StageRows rowsOf(const draw::Pictures& pictures, const engine::Leaf& leaf) {
  StageRows rows;
  const auto s = pictures.decode(leaf.picture);
  if (!s) return rows;
  const double across = leaf.box.width() / s->w;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    int first = -1, last = -1;
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) > 128) last = x, first = first < 0 ? x : first;
    rows.inked.push_back(first >= 0);
    rows.left.push_back(leaf.box.left + first * across);
    rows.right.push_back(leaf.box.left + (last + 1) * across);
  }
  return rows;
}

// The room between two digits shown side by side, over the rows both ink: its mean, where each side's
// hollow (the open top of a 4, the room beside the stem of a 1 above its foot) counts no deeper than
// `hollow`, and its least.
struct Room {
  double mean = 0, least = 1e9;
};
Room roomBetween(const StageRows& a, const StageRows& b, double hollow) {
  Room room;
  double aRight = -1e9, bLeft = 1e9;
  std::vector<std::size_t> both;
  for (std::size_t y = 0; y < a.right.size() && y < b.left.size(); ++y) {
    if (!a.inked[y] || !b.inked[y]) continue;
    both.push_back(y);
    aRight = std::max(aRight, a.right[y]), bLeft = std::min(bLeft, b.left[y]);
  }
  for (const std::size_t y : both) {
    room.mean += bLeft - aRight + std::min(aRight - a.right[y], hollow) + std::min(b.left[y] - bLeft, hollow);
    room.least = std::min(room.least, b.left[y] - a.right[y]);
  }
  if (!both.empty()) room.mean /= static_cast<double>(both.size());
  return room;
}

// Every pair of digits stands about one gap apart by its ink, in both sets of digits, with no pair
// closer anywhere than a fraction of it: in slots of one width, "14", "12" and "10" showed a gap beside
// the stem of the 1 and read as two numbers, while "59" and "64" sat tight.
TEST(DigitPairs, StandOneGapApartByTheirInk) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  AppHarness h(1, "desktop", &pictures);
  const auto& imgs = h.app->imgs();
  for (const mirevo::DigitSet* set : {&imgs.num, &imgs.smallnum}) {
    SCOPED_TRACE(set->hoi);
    double fewest = 1e9, most = 0;
    std::string tightest, widest;
    for (int n = 10; n <= 99; ++n) {
      const auto number = h.app->number().createnum(n, {.img = set});
      ASSERT_TRUE(number);
      const auto leaves = engine::visibleLeaves(*number);
      ASSERT_EQ(leaves.size(), 2u);
      const double tall = leaves[0].box.height();
      const Room room = roomBetween(rowsOf(pictures, leaves[0]), rowsOf(pictures, leaves[1]), 0.1 * tall);
      EXPECT_GE(room.least, 0.04 * tall) << n << " all but touch";
      if (room.mean < fewest) fewest = room.mean, tightest = std::to_string(n);
      if (room.mean > most) most = room.mean, widest = std::to_string(n);
    }
    // The pairs held apart where their ink comes closest (the bars of "77", the crossbar of "44")
    // stand a little wider.
    EXPECT_LE(most - fewest, 0.035 * pictures.picture(set->digit[0]).height)
        << tightest << " stand " << fewest << " apart, " << widest << " " << most;
  }
}

// The question mark of a sum stands where the hidden number will, as tall as the digits beside it and
// on their baseline: the letters' "?" at the signs' scale stood higher, and in the sums of tens it was
// a size larger than their digits.
TEST(SumQuestionMark, IsAsTallAsTheDigitsOnTheirBaseline) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  for (const std::string scene : {"scripts.play3", "scripts.play14", "scripts.play15", "scripts.play_2",
                                  "scripts.play_3", "scripts.play_4", "scripts.play_5", "scripts.play_6",
                                  "scripts.play_7", "scripts.play_8", "scripts.play_9", "scripts.play_10"}) {
    SCOPED_TRACE(scene);
    AppHarness h(2, "desktop", &pictures);
    ASSERT_TRUE(h.openUntilUnlocked(scene));
    const auto leaves = h.look();
    const std::string& hoi = h.app->imgs().num.hoi;
    const auto mark =
        std::find_if(leaves.begin(), leaves.end(), [&](const auto& l) { return l.picture == hoi; });
    ASSERT_NE(mark, leaves.end());
    const engine::Box question = within(mark->box, inkOf(pictures, hoi));
    int digits = 0;
    for (const auto& leaf : leaves) {
      // The digits of the sentence, not those of the answers below it.
      if (!digitOf(leaf.picture) || std::abs(leaf.box.center().y - mark->box.center().y) > 10) continue;
      ++digits;
      const engine::Box ink = within(leaf.box, inkOf(pictures, leaf.picture));
      EXPECT_NEAR(question.bottom, ink.bottom, 1) << leaf.picture;
      EXPECT_NEAR(question.height(), ink.height(), 0.06 * ink.height()) << leaf.picture;
    }
    EXPECT_GE(digits, 2);
  }
}

// A number of two or three digits keeps room at the sides of its disc's or tile's coloured body; at
// one digit's size, two digits ran from rim to rim. A lone digit stands less than a third taller than
// two: at half as tall again it looked like another size of disc beside them.
TEST(DiscDigits, KeepInsideTheirDiscAndNearOneHeight) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  AppHarness h(1, "desktop", &pictures);
  for (const bool square : {false, true}) {
    double oneDigitTall = 0;
    for (const int n : {8, 10, 40, 88, 100}) {
      SCOPED_TRACE(std::string(square ? "tile " : "disc ") + std::to_string(n));
      auto& number = h.app->number();
      const auto disc = square ? number.createvuongnum(n, 90) : number.createtronnum(n, 90);
      engine::Box ink, body;
      for (const auto& leaf : engine::visibleLeaves(*disc)) {
        if (leaf.object == disc->tron2.get()) body = within(leaf.box, inkOf(pictures, leaf.picture));
        if (digitOf(leaf.picture)) ink.join(within(leaf.box, inkOf(pictures, leaf.picture)));
      }
      ASSERT_FALSE(ink.empty);
      ASSERT_FALSE(body.empty);
      const double above = ink.top - body.top, below = body.bottom - ink.bottom;
      const double left = ink.left - body.left, right = body.right - ink.right;
      if (n < 10) {
        oneDigitTall = ink.height();
        EXPECT_GT(std::min(above, below), 0.05 * body.height());
        continue;
      }
      EXPECT_GE(std::min(left, right), (square ? 0.028 : 0.033) * body.width());
      if (n < 100) {
        EXPECT_LE(oneDigitTall, 1.3 * ink.height());
      }
      EXPECT_NEAR(ink.center().x, body.center().x, 1.5);
    }
  }
}

// The countdown box stands whole on the stage, its round left end clear of the screen's edge and its
// right end clear of the stitched line round the board, and what it says, "Ready" as well as the
// count, keeps inside it.
TEST(CountdownBox, StandsWholeOnTheStageWithItsTextInside) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  for (const std::string scene :
       {"scripts.play_12", "scripts.play_22", "scripts.play_29", "scripts.play_32"}) {
    SCOPED_TRACE(scene);
    AppHarness h(3, "desktop", &pictures);
    h.openActivity(scene);
    ASSERT_TRUE(h.runUntilScene(scene, 5s));
    const std::string box = h.app->imgs().ktime;
    auto shown = [&] {
      const auto leaves = h.look();
      return std::any_of(leaves.begin(), leaves.end(), [&](const auto& l) { return l.picture == box; });
    };
    for (int i = 0; i < 100 && !shown(); ++i) h.run(100ms);
    for (const bool counting : {false, true}) {
      // The box has slid in; then the questions have begun.
      if (counting)
        ASSERT_TRUE(h.runUntilUnlocked(30s));
      else
        h.run(500ms);
      engine::Box pill, text;
      std::string said;
      for (const auto& leaf : h.look()) {
        if (leaf.picture == box) pill = within(leaf.box, inkOf(pictures, box));
        if (leaf.object->parent() && !leaf.text.empty() && leaf.box.center().x < 150 && leaf.box.top < 200)
          text = leaf.box, said = leaf.text;
      }
      ASSERT_FALSE(pill.empty);
      ASSERT_FALSE(text.empty);
      SCOPED_TRACE(said);
      EXPECT_EQ(said == "Ready", !counting);
      EXPECT_GE(pill.left, 2);
      EXPECT_LE(pill.right, kBoardStitchLeft - 2);
      EXPECT_GE(text.left, pill.left + 5);
      EXPECT_LE(text.right, pill.right - 5);
    }
  }
}

// The cards to tap in order keep their two digits off the sides of the card's face: at their full
// size they ran from one side of the face to the other.
TEST(CardDigits, KeepRoomAtTheSidesOfTheirCard) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    AppHarness h(seed, "desktop", &pictures);
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play_31"));
    const auto leaves = h.look();
    const std::string face = h.app->imgs().xephinh[0];
    int cards = 0;
    for (const auto& card : leaves) {
      if (card.picture != face) continue;
      ++cards;
      const engine::Box body = within(card.box, inkOf(pictures, face));
      engine::Box ink;
      for (const auto& leaf : leaves)
        if (digitOf(leaf.picture) && body.contains(leaf.box.center()))
          ink.join(within(leaf.box, inkOf(pictures, leaf.picture)));
      ASSERT_FALSE(ink.empty);
      EXPECT_GE(std::min(ink.left - body.left, body.right - ink.right), 0.2 * body.width());
    }
    EXPECT_EQ(cards, 6);
  }
}

// Three weights on a pan of the balance stand inside its dish, with room at both ends: at the pan's
// own size they were as wide as its rim and hung over the dish's curved ends.
TEST(BalanceWeights, ThreeOnAPanStandInsideItsDish) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    AppHarness h(seed, "desktop", &pictures);
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play_19"));
    h.run(1500ms);  // the object has landed and the tray has risen in
    const auto& imgs = h.app->imgs();
    const std::string pan = imgs.can[2], object = imgs.quacanlon, square = imgs.shape[4][0];
    std::vector<engine::Box> pans;
    engine::Box weight;
    for (const auto& leaf : h.look()) {
      if (leaf.picture == pan) pans.push_back(leaf.box);
      if (leaf.picture == object) weight = leaf.box;
    }
    ASSERT_EQ(pans.size(), 2u);
    ASSERT_FALSE(weight.empty);
    // The weights' pan is the one without the object.
    const engine::Box free = pans[0].contains(weight.center()) ? pans[1] : pans[0];
    for (int i = 0; i < 3; ++i) {
      const engine::Point from{220, 412}, to{free.center().x, free.center().y + 30};  // the 1 Lb weight
      h.engine.touch.down(0, from), h.run(20ms);
      for (int step = 1; step <= 8; ++step)
        h.engine.touch.move(0, {from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8}),
            h.run(20ms);
      h.engine.touch.up(0, to), h.run(600ms);
    }
    engine::Box dish, placed;
    int weights = 0;
    for (const auto& leaf : h.look()) {
      if (leaf.picture == pan && leaf.box.center().x == free.center().x)
        dish = within(leaf.box, inkOf(pictures, pan));
      if (leaf.picture == square && leaf.box.center().y < 370)
        ++weights, placed.join(within(leaf.box, inkOf(pictures, square)));
    }
    ASSERT_EQ(weights, 3);
    EXPECT_GE(placed.left, dish.left + 10);
    EXPECT_LE(placed.right, dish.right - 10);
    // They stand on the plate's top face: the plate rises no more than its face's depth behind where
    // they stand (a deep dish rose 33 behind them, and they hung over its front).
    engine::Box plateBox;
    for (const auto& leaf : h.look())
      if (leaf.picture == pan && leaf.box.center().x == free.center().x) plateBox = leaf.box;
    const auto [plateTop, plateBottom] = plateRowsOf(pictures, pan, plateBox);
    EXPECT_GE(plateTop, placed.bottom - 20);
    EXPECT_LE(placed.bottom, plateBottom - 3);
  }
}

// The big weight stands on its pan's plate, and the lowered pan's plate passes the stand's foot with
// room on both sides, whichever pan holds the weight: a wide foot ran into the plate.
TEST(BalancePans, TheLoweredPlatePassesTheStandsFoot) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  int left = 0, right = 0;
  for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    for (const std::string scene : {"scripts.play_19", "scripts.play_20"}) {
      SCOPED_TRACE(scene + " seed " + std::to_string(seed));
      AppHarness h(seed, "desktop", &pictures);
      ASSERT_TRUE(h.openUntilUnlocked(scene));
      h.run(1000ms);
      const auto& imgs = h.app->imgs();
      const std::string pan = imgs.can[2], stand = imgs.can[0], object = imgs.quacanlon;
      engine::Box standBox, weight, lowered;
      for (const auto& leaf : h.look()) {
        if (leaf.picture == stand) standBox = leaf.box;
        if (leaf.picture == object) weight = leaf.box;
        if (leaf.picture == pan && (lowered.empty || leaf.box.top > lowered.top)) lowered = leaf.box;
      }
      ASSERT_FALSE(standBox.empty);
      ASSERT_FALSE(weight.empty);
      ASSERT_TRUE(lowered.contains(weight.center())) << "the weight's pan is the lower one";
      (lowered.center().x < standBox.center().x ? left : right)++;
      const auto [plateTop, plateBottom] = plateRowsOf(pictures, pan, lowered);
      const double stands = within(weight, inkOf(pictures, object)).bottom;
      EXPECT_GE(stands, plateTop);
      EXPECT_LE(stands, plateTop + 12);
      const engine::Box plate = inkInRows(pictures, pan, lowered, plateTop, plateBottom);
      const engine::Box foot = inkInRows(pictures, stand, standBox, plateTop, plateBottom);
      if (foot.empty) continue;
      if (lowered.center().x < standBox.center().x)
        EXPECT_GE(foot.left - plate.right, 4);
      else
        EXPECT_GE(plate.left - foot.right, 4);
    }
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

// A card's caption keeps clear of the blue rim round the face's cream, the longest words
// ("hamburger", "mushroom") too: at 0.8 of the face's width they ran to within a few units of it.
TEST(PairCaptions, KeepClearOfTheFacesRim) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  constexpr double kClear = 12;  // half a letter of the caption
  double longest = 0;
  for (const int seed : {1, 5, 7}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AppHarness h(seed, "desktop", &pictures);
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play12"));
    const auto leaves = h.look();
    const std::string face = h.app->imgs().xephinh[0];
    for (const auto& caption : leaves) {
      if (caption.text.empty()) continue;
      const auto on = std::find_if(leaves.begin(), leaves.end(), [&](const engine::Leaf& l) {
        return l.picture == face && l.box.contains(caption.box.center());
      });
      ASSERT_NE(on, leaves.end()) << caption.text;
      SCOPED_TRACE(caption.text);
      const auto [from, to] =
          lightSpanOf(pictures, face, (caption.box.center().y - on->box.top) / on->box.height());
      const double left = on->box.left + from * on->box.width(), right = on->box.left + to * on->box.width();
      EXPECT_GE(caption.box.left - left, kClear);
      EXPECT_GE(right - caption.box.right, kClear);
      longest = std::max(longest, caption.box.width());
    }
  }
  EXPECT_GT(longest, 110);  // the seeds show a long word
}

// The sentence on the kicked ball keeps its digits inside the ball, clear of the football's grey
// rim band, which begins 0.93 of the ball's radius out.
TEST(BallSentence, KeepsInsideTheBallsRim) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  for (const std::string scene : {"scripts.play40", "scripts.play41"})
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
      SCOPED_TRACE(scene + " seed " + std::to_string(seed));
      AppHarness h(seed, "desktop", &pictures);
      ASSERT_TRUE(h.openUntilUnlocked(scene));
      const auto leaves = h.look();
      const auto ball = std::find_if(leaves.begin(), leaves.end(), [](const engine::Leaf& l) {
        return l.picture.find("ctrl/play/ball") != std::string::npos;
      });
      ASSERT_NE(ball, leaves.end());
      const engine::Box round = within(ball->box, inkOf(pictures, ball->picture));
      const auto& imgs = h.app->imgs();
      engine::Box sentence;
      for (const auto& l : leaves)
        if (l.picture.find("number/large/") != std::string::npos || l.picture == imgs.cong ||
            l.picture == imgs.tru)
          sentence.join(within(l.box, inkOf(pictures, l.picture)));
      ASSERT_FALSE(sentence.empty);
      const double radius = round.width() / 2, middle = round.center().x;
      EXPECT_LE(std::max(middle - sentence.left, sentence.right - middle), 0.85 * radius);
      EXPECT_LE(std::abs(sentence.center().y - round.center().y), 0.15 * radius);
    }
}

// The dot beside each number word stands on its card's border, clear of the word's first letter: on
// the card's inside it covered the T of "TWENTY". The dot on each number disc keeps clear of the
// disc's last digit: with the edge's whole width of ink round it, it ate into the digit's outline.
TEST(ConnectorDots, KeepClearOfTheirWordsAndDigits) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AppHarness h(seed, "desktop", &pictures);
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play10"));
    const auto leaves = h.look();
    int words = 0, numbers = 0;
    for (const auto& dot : leaves) {
      if (dot.kind != engine::DisplayObject::Kind::Circle) continue;
      const bool word = std::abs(dot.box.center().x - 425) < 5,
                 number = std::abs(dot.box.center().x - 265) < 5;
      if (!word && !number) continue;
      double first = 800, last = 0;
      engine::Box card;
      for (const auto& l : leaves) {
        if (std::abs(l.box.center().y - dot.box.center().y) > 10) continue;
        const engine::Box ink = l.picture.empty() ? engine::Box{} : within(l.box, inkOf(pictures, l.picture));
        if (l.picture.find("letter/") != std::string::npos) first = std::min(first, ink.left);
        if (digitOf(l.picture)) last = std::max(last, ink.right);
        if (l.kind == engine::DisplayObject::Kind::Rect && l.box.width() < 400) card = l.box;
      }
      if (number) {
        ASSERT_GT(last, 0);
        ++numbers;
        EXPECT_GE(dot.box.left - last, 4);
        continue;
      }
      ASSERT_LT(first, 800);
      ASSERT_FALSE(card.empty);
      ++words;
      EXPECT_GE(first - dot.box.right, 3);
      EXPECT_GE(dot.box.right, card.left);  // the dot still reaches onto its card
    }
    EXPECT_EQ(words, 2);
    EXPECT_EQ(numbers, 2);
  }
}

// The fruit on the big plate lie in the middle of their hollows: what shows of a hollow round its fruit
// is spread round it, not a crescent at one side. Hollows smaller than the fruit peeped out from under
// the thinner side of a slice of melon or a bunch of grapes, and the fruit looked pushed aside.
TEST(PlateFruit, LieInTheMiddleOfTheirHollows) {
  draw::Pictures pictures{MIREVO_RESOURCES};
  const engine::Point places[] = {{0, -100}, {100, -30}, {-100, -30}, {-60, 90}, {60, 90}};
  int fruit = 0, judged = 0;
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    AppHarness h(seed, "desktop", &pictures);
    h.openActivity("scripts.play_28");
    ASSERT_TRUE(h.runUntilScene("scripts.play_28", 5s));
    h.run(300ms);  // before the plate turns
    const auto leaves = h.look();
    const auto& imgs = h.app->imgs();
    const auto plateLeaf = std::find_if(leaves.begin(), leaves.end(), [&](const engine::Leaf& l) {
      return l.picture == imgs.diatraicay && l.box.width() > 200;
    });
    ASSERT_NE(plateLeaf, leaves.end());
    const auto plate = pictures.decode(imgs.diatraicay);
    ASSERT_TRUE(plate);
    const engine::Box box = plateLeaf->box;
    const double unit = box.width() / plate->w;  // stage units per pixel of the plate picture
    auto plateAt = [&](engine::Point p) {
      const int x = static_cast<int>((p.x - box.left) / unit), y = static_cast<int>((p.y - box.top) / unit);
      Uint8 r = 0, g = 0, b = 0, a = 0;
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(plate->pixels) +
                                                               std::clamp(y, 0, plate->h - 1) * plate->pitch);
      SDL_GetRGBA(row[std::clamp(x, 0, plate->w - 1)], plate->format, &r, &g, &b, &a);
      return std::array<int, 3>{r, g, b};
    };
    for (const auto& l : leaves) {
      if (std::find(imgs.mam.begin(), imgs.mam.end(), l.picture) == imgs.mam.end() ||
          !box.contains(l.box.center()))
        continue;
      SCOPED_TRACE(l.picture);
      ++fruit;
      const auto place = std::find_if(std::begin(places), std::end(places), [&](const engine::Point& p) {
        return std::hypot(l.box.center().x - box.center().x - p.x, l.box.center().y - box.center().y - p.y) <
               20;
      });
      ASSERT_NE(place, std::end(places));
      const engine::Point hollow{box.center().x + place->x, box.center().y + place->y};
      // The hollow's radius: from its middle towards the plate's to the plain floor, which is lighter
      // than the hollow and its rim.
      const auto floor = plateAt(box.center());
      const double towards = std::atan2(box.center().y - hollow.y, box.center().x - hollow.x);
      auto onFloor = [&](double r) {
        const auto c = plateAt({hollow.x + r * std::cos(towards), hollow.y + r * std::sin(towards)});
        for (int i = 0; i < 3; ++i)
          if (std::abs(c[i] - floor[i]) > 2) return false;
        return true;
      };
      double radius = 0;
      while (radius < 80 && !onFloor(radius)) radius += unit;
      ASSERT_LT(radius, 80);
      const auto ink = pictures.decode(l.picture);
      ASSERT_TRUE(ink);
      double sx = 0, sy = 0;
      int shown = 0;
      for (double dy = -radius; dy <= radius; dy += 1)
        for (double dx = -radius; dx <= radius; dx += 1) {
          if (dx * dx + dy * dy > radius * radius) continue;
          const engine::Point p{hollow.x + dx, hollow.y + dy};
          bool covered = false;
          if (l.box.contains(p)) {
            const int x = static_cast<int>((p.x - l.box.left) / l.box.width() * ink->w);
            const int y = static_cast<int>((p.y - l.box.top) / l.box.height() * ink->h);
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const Uint8*>(ink->pixels) + std::clamp(y, 0, ink->h - 1) * ink->pitch);
            covered = (row[std::clamp(x, 0, ink->w - 1)] >> 24) > 128;
          }
          if (!covered) sx += dx, sy += dy, ++shown;
        }
      // A fruit that hides nearly all of its hollow shows too little of it to look off its middle.
      if (shown < 0.15 * std::numbers::pi * radius * radius) continue;
      ++judged;
      EXPECT_LE(std::hypot(sx / shown, sy / shown), 0.4 * radius) << "radius " << radius;
    }
  }
  EXPECT_EQ(fruit, 20);
  EXPECT_GT(judged, 10);
}

}  // namespace
