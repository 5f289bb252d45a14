// Players of the pages of shapes, clocks, fractions, towers and the kicked ball.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

const mirevo::Imgs& imgsOf(Player& p) {
  return p.h.app->imgs();
}

// Taps one wrong target, checks that the page is not solved, then taps the right one.
void wrongThenRight(Player& p, engine::Point wrong, engine::Point right) {
  p.tapAndWait(wrong);
  ASSERT_FALSE(p.solved()) << "a wrong answer does not solve the page";
  p.tapAndWait(right);
}

bool near(engine::Point a, engine::Point b, double by = 3) {
  return std::abs(a.x - b.x) <= by && std::abs(a.y - b.y) <= by;
}

// Shape pattern: the row shows A, B, A and a cover; B goes on.
void shapePattern(Player& p) {
  std::vector<std::string> outlines;
  for (const auto& pair : imgsOf(p).shape) outlines.push_back(pair[0]);
  const auto answers = p.settledPictures(outlines, 340, 470, 3);
  const auto row = p.settledPictures(outlines, 100, 300, 3);
  ASSERT_EQ(answers.size(), 3u);
  ASSERT_EQ(row.size(), 3u) << "three shapes shown, the fourth covered";
  EXPECT_EQ(row[0].picture, row[2].picture);
  ASSERT_NE(row[0].picture, row[1].picture);
  const std::string b = row[1].picture;

  p.tapAndWait(row[1].box.center());
  const auto id = std::find(outlines.begin(), outlines.end(), b) - outlines.begin() + 1;
  EXPECT_TRUE(p.said("shape" + std::to_string(id))) << "a row shape says its name";

  const auto right =
      std::find_if(answers.begin(), answers.end(), [&](const auto& a) { return a.picture == b; });
  const auto wrong =
      std::find_if(answers.begin(), answers.end(), [&](const auto& a) { return a.picture != b; });
  ASSERT_NE(right, answers.end());
  ASSERT_NE(wrong, answers.end());
  wrongThenRight(p, wrong->box.center(), right->box.center());
  p.h.run(400ms);
  const auto shown = p.pictures(outlines);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const auto& l) { return l.box.center().y < 300; }),
            4)
      << "the fourth place is revealed";
}

// The hour and minutes of the time texts in a band, from left to right.
std::vector<std::pair<int, int>> timesIn(Player& p, double top, double bottom, std::size_t count) {
  const auto numbers = p.settledNumbers(top, bottom, 2 * count);
  std::vector<std::pair<int, int>> out;
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
    out.emplace_back(numbers[i].value, numbers[i + 1].value);
  return out;
}

std::string timeName(std::pair<int, int> t) {
  return std::to_string(t.first) + "h" + (t.second ? std::to_string(t.second) : "");
}

// Two clocks of one hour: tap both; each shows and says its time.
void clockPair(Player& p) {
  const auto faces = p.settledPictures({imgsOf(p).dongho}, 100, 400, 2);
  ASSERT_EQ(faces.size(), 2u);
  p.tapAndWait(faces[0].box.center());
  EXPECT_FALSE(p.solved()) << "one clock is not enough";
  p.tapAndWait(faces[0].box.center());  // a tapped clock takes no more taps
  p.tapAndWait(faces[1].box.center());
  ASSERT_TRUE(p.solved());
  const auto times = timesIn(p, faces[0].box.bottom - 10, 480, 2);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times[0].first, times[1].first) << "both clocks show the same hour";
  EXPECT_EQ(times[0].second, 0);
  EXPECT_EQ(times[1].second, 30);
  for (const auto& t : times) EXPECT_TRUE(p.said(timeName(t))) << timeName(t);
}

// One clock and three times: the clock says its time when tapped.
void clockChoice(Player& p) {
  const auto times = timesIn(p, 350, 470, 3);
  ASSERT_EQ(times.size(), 3u);
  const auto face = p.pictures({imgsOf(p).dongho});
  ASSERT_EQ(face.size(), 1u);
  p.tapAndWait(face[0].box.center());
  const auto answers = p.numbers(350, 470);
  std::optional<engine::Point> right, wrong;
  for (std::size_t i = 0; i < times.size(); ++i) {
    const engine::Point at = answers[2 * i].box.center();
    (p.said(timeName(times[i])) ? right : wrong) = at;
  }
  ASSERT_TRUE(right && wrong) << "the clock said one of the three times";
  wrongThenRight(p, *wrong, *right);
}

// The digital clock board says the time it shows.
void digitalClock(Player& p) {
  const auto board = p.settledPictures({"imgs/ctrl/play/time.png"}, 0, 480, 1);
  ASSERT_EQ(board.size(), 1u);
  const auto shown = p.numbers(board[0].box.top, board[0].box.bottom);
  ASSERT_EQ(shown.size(), 2u);
  p.tapAndWait(board[0].box.center());
  EXPECT_TRUE(p.said(timeName({shown[0].value, shown[1].value}))) << "the spoken time is the one shown";
}

std::vector<std::string> pieceNames(Player& p) {
  const auto& all = imgsOf(p).phanso;
  return {all.begin() + 1, all.end()};
}

// The pieces of the figure in a band: all that show, and those fully coloured.
std::pair<int, int> coloured(Player& p, double top, double bottom) {
  const auto names = pieceNames(p);
  int shown = 0, full = 0;
  for (const auto& l : p.look()) {
    if (std::find(names.begin(), names.end(), l.picture) == names.end()) continue;
    if (l.box.center().y < top || l.box.center().y > bottom) continue;
    shown += l.alpha > 0.3;
    full += l.alpha > 0.99;
  }
  return {full, shown};
}

// The demonstration: one tap counts the pieces and writes the fraction.
void fractionShow(Player& p) {
  const auto all = p.pictures(pieceNames(p));
  ASSERT_FALSE(all.empty());
  p.tapAndWait(all[0].box.center());
  ASSERT_TRUE(p.solved());
  const auto [n, d] = coloured(p, 0, 330);
  auto written = p.numbers(250, 480);
  std::sort(written.begin(), written.end(),
            [](const auto& a, const auto& b) { return a.box.top < b.box.top; });
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].value, n);
  EXPECT_EQ(written[1].value, d);
}

// The puzzle: each loose piece is tried on the slots of the outline until it stays.
void fractionPuzzle(Player& p) {
  auto& touch = p.h.engine.touch;
  const auto names = pieceNames(p);
  auto look = [&](bool loose) {
    std::vector<engine::Leaf> out;
    for (const auto& l : p.look())
      if (std::find(names.begin(), names.end(), l.picture) != names.end() &&
          (loose ? l.alpha > 0.99 : l.alpha > 0.3 && l.alpha < 0.7))
        out.push_back(l);
    return out;
  };
  const auto slots = look(false);
  ASSERT_GE(slots.size(), 2u);
  auto where = [&](const engine::DisplayObject* piece) {
    for (const auto& l : look(true))
      if (l.object == piece) return l.box.center();
    return engine::Point{};
  };
  auto drag = [&](engine::Point from, engine::Point to) {
    touch.down(0, from);
    p.h.run(50ms);
    touch.move(0, to);
    p.h.run(50ms);
    touch.up(0, to);
    p.h.run(500ms);
  };

  // A drop outside the outline sends the piece back; a second finger moves nothing meanwhile.
  const auto first = look(true);
  ASSERT_EQ(first.size(), slots.size());
  const engine::Point home = first[0].box.center(), other = first[1].box.center();
  touch.down(0, home);
  touch.down(1, other);
  p.h.run(50ms);
  touch.move(1, {other.x, other.y - 80});
  touch.move(0, {150, 200});
  p.h.run(50ms);
  touch.up(1, {other.x, other.y - 80});
  touch.up(0, {150, 200});
  p.h.run(500ms);
  EXPECT_TRUE(near(where(first[1].object), other)) << "a second finger drags nothing";
  EXPECT_TRUE(near(where(first[0].object), home)) << "back to its spot";
  ASSERT_FALSE(p.solved());

  for (const auto& piece : first) {
    for (const auto& slot : slots) {
      if (near(where(piece.object), slot.box.center())) break;
      drag(where(piece.object), slot.box.center());
    }
    EXPECT_TRUE(std::any_of(slots.begin(), slots.end(),
                            [&](const auto& s) { return near(where(piece.object), s.box.center()); }));
  }
  p.h.run(800ms);
}

// The choice: the card that writes the coloured part of the figure.
void fractionChoice(Player& p) {
  auto numbers = p.settledNumbers(340, 470, 6);
  ASSERT_EQ(numbers.size(), 6u);
  const auto [n, d] = coloured(p, 0, 330);
  std::optional<engine::Point> right, wrong;
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    auto top = numbers[i], bottom = numbers[i + 1];
    if (top.box.top > bottom.box.top) std::swap(top, bottom);
    (top.value == n && bottom.value == d ? right : wrong) = top.box.center();
  }
  ASSERT_TRUE(right && wrong);
  wrongThenRight(p, *wrong, *right);
}

// Two towers: the taller or the shorter one, as the title asks.
void blockTowers(Player& p) {
  std::vector<std::string> towers;
  for (int h = 2; h <= 10; ++h) towers.push_back("imgs/ctrl/play/block" + std::to_string(h) + ".png");
  const auto shown = p.settledPictures(towers, 0, 480, 2);
  ASSERT_EQ(shown.size(), 2u);
  const bool taller = p.titleIs("7-1");
  ASSERT_TRUE(taller || p.titleIs("7-2"));
  auto height = [](const std::string& path) {
    return std::stoi(std::regex_replace(path, std::regex(R"(.*block(\d+)\.png)"), "$1"));
  };
  const int h0 = height(shown[0].picture), h1 = height(shown[1].picture);
  ASSERT_NE(h0, h1);
  const bool firstRight = (h0 > h1) == taller;
  wrongThenRight(p, shown[firstRight ? 1 : 0].box.center(), shown[firstRight ? 0 : 1].box.center());
}

// The kicked ball carries a + b or a - b.
void ballKick(Player& p) {
  const auto terms = p.settledNumbers(120, 280, 2);
  ASSERT_EQ(terms.size(), 2u);
  const bool adding = !p.pictures({imgsOf(p).cong}).empty();
  EXPECT_NE(adding, !p.pictures({imgsOf(p).tru}).empty()) << "one sign";
  p.answerNumber(adding ? terms[0].value + terms[1].value : terms[0].value - terms[1].value);
}

AddPlayRows rows({
    {"scripts.play19", shapePattern},
    {"scripts.play24", clockPair},
    {"scripts.play26", clockChoice},
    {"scripts.play31", fractionShow},
    {"scripts.play32", fractionPuzzle},
    {"scripts.play33", fractionChoice},
    {"scripts.play37", digitalClock},
    {"scripts.play39", blockTowers},
    {"scripts.play40", ballKick},
    {"scripts.play41", ballKick},
    {"scripts.play42", shapePattern},
});

// The figure shows one fraction, and only its card is judged right, so no other card may have the
// same value (2/4 beside 1/2, or 2/2 beside a whole figure shown as 3/3).
TEST(FractionChoice, NoOtherCardHasTheShownValue) {
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    AppHarness h(seed);
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play33"));
    Player p{h, {}};
    const auto numbers = p.settledNumbers(340, 470, 6);
    ASSERT_EQ(numbers.size(), 6u);
    const auto [n, d] = coloured(p, 0, 330);
    int right = 0;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
      auto top = numbers[i], bottom = numbers[i + 1];
      if (top.box.top > bottom.box.top) std::swap(top, bottom);
      if (top.value == n && bottom.value == d)
        ++right;
      else
        EXPECT_NE(top.value * d, n * bottom.value)
            << "seed " << seed << ": " << top.value << "/" << bottom.value << " beside " << n << "/" << d;
    }
    EXPECT_EQ(right, 1) << "seed " << seed;
  }
}

// A time of a two-digit hour in the answer tray's first slot keeps clear of the tray's stitched line.
TEST(ClockChoice, TheTimesInTheTrayKeepInsideItsStitchedLine) {
  int wide = 0;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    AppHarness h(seed);
    ASSERT_TRUE(h.openUntilUnlocked("scripts.play26"));
    Player p{h, {}};
    const auto numbers = p.settledNumbers(350, 470, 6);
    ASSERT_EQ(numbers.size(), 6u);
    for (const auto& n : numbers) {
      wide += n.value >= 10 && n.box.left < 300;
      // The tray's stitched line runs down the stage at x 162; its own width and a little room.
      EXPECT_GE(n.box.left, 166) << "seed " << seed << ": " << n.value;
    }
  }
  EXPECT_GT(wide, 0) << "no seed put a two-digit hour in the first slot";
}

}  // namespace
}  // namespace testing_support
