/*
 * Gives the players of the activities their eyes, ears and finger, and keeps the table their rows
 * are added to. Looking goes through numbersIn and pictures, which take only what is almost fully
 * opaque, and the settled methods repeat such a look every 50 ms while the app runs on. Touches go
 * through the harness, and waitUnlocked then runs the app until input is free and takes in the
 * sounds. The waits are bounded and report no timeout, so a caller checks what it got.
 */
#include "app/playthrough.hpp"

#include "sources/imgs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace testing_support {

// The table is built at the first call, so AddPlayRows objects constructed before main can add to
// it whatever order their files are initialised in.
std::vector<PlayRow>& playRows() {
  static std::vector<PlayRow> rows;
  return rows;
}

// The grid has 7 rows of 11 points, 77 in all, and the index wraps round, so 1000 taps go over it
// almost 13 times. The lock is read before each tap, and the taps stop as soon as input is free.
void tapAllOverWhileLocked(AppHarness& h) {
  std::vector<engine::Point> grid;
  for (double y = 80; y <= 440; y += 60)
    for (double x = 140; x <= 760; x += 60) grid.push_back({x, y});
  std::size_t at = 0;
  for (int i = 0; i < 1000 && h.app->global.isTouch; ++i) h.tap(grid[at++ % grid.size()]);
}

AddPlayRows::AddPlayRows(std::vector<PlayRow> rows) {
  for (auto& r : rows) playRows().push_back(std::move(r));
}

void Player::listen() {
  for (auto& p : h.engine.audio.takePlayed()) heard.push_back(std::move(p));
}

// The band becomes a box so wide that only the height of a number's centre decides.
std::vector<SeenNumber> Player::numbers(double top, double bottom) const {
  return numbersIn(engine::Box::of(-1e9, top, 1e9, bottom));
}

std::vector<SeenNumber> Player::numbersIn(engine::Box area) const {
  std::vector<SeenNumber> out;
  for (const auto& n : readNumbers(look()))
    if (n.alpha > 0.99 && area.contains(n.box.center())) out.push_back(n);
  return out;
}

std::vector<engine::Leaf> Player::pictures(const std::vector<std::string>& among) const {
  std::vector<engine::Leaf> out;
  for (const auto& l : look())
    if (l.alpha > 0.99 && std::find(among.begin(), among.end(), l.picture) != among.end()) out.push_back(l);
  return out;
}

// Standing still means that two looks 50 ms apart give the same boxes. The first look is compared
// with an empty list, so for a count above zero at least two are needed. After 200 rounds, 10 s,
// the last look is returned even if its size is not count.
std::vector<engine::Leaf> Player::settledPictures(const std::vector<std::string>& among, double top,
                                                  double bottom, std::size_t count) {
  auto inBand = [&] {
    std::vector<engine::Leaf> out;
    for (auto& l : pictures(among))
      if (l.box.center().y >= top && l.box.center().y <= bottom) out.push_back(l);
    // Sorting comes before the comparison, which pairs the pictures by position in the list.
    std::sort(out.begin(), out.end(),
              [](const engine::Leaf& a, const engine::Leaf& b) { return a.box.left < b.box.left; });
    return out;
  };
  std::vector<engine::Leaf> last;
  for (int i = 0; i < 200; ++i) {
    auto now = inBand();
    const bool same = now.size() == last.size() &&
                      std::equal(now.begin(), now.end(), last.begin(),
                                 [](const engine::Leaf& a, const engine::Leaf& b) { return a.box == b.box; });
    if (now.size() == count && same) return now;
    last = std::move(now);
    h.run(std::chrono::milliseconds(50));
  }
  return last;
}

bool Player::said(const std::string& name) const {
  return std::any_of(heard.begin(), heard.end(), [&](const auto& p) { return p.name == name; });
}

void Player::tapAndWait(engine::Point p) {
  h.tap(p);
  waitUnlocked();
}

// A solved page ends the wait even while input is still locked. The sounds are taken in last, so
// said() knows what was played during the wait.
void Player::waitUnlocked() {
  for (int i = 0; i < 400 && h.app->global.isTouch && !solved(); ++i) h.run(std::chrono::milliseconds(50));
  listen();
}

// Each leg takes 12 moves of 20 ms, 240 ms whatever its length, so a long leg moves in coarser
// steps than in slide. The path must hold at least one point.
void Player::dragAlong(const std::vector<engine::Point>& path) {
  constexpr int kSteps = 12;
  h.engine.touch.down(0, path.front());
  h.run(std::chrono::milliseconds(30));
  for (std::size_t leg = 1; leg < path.size(); ++leg) {
    const engine::Point from = path[leg - 1], to = path[leg];
    for (int i = 1; i <= kSteps; ++i) {
      const double t = static_cast<double>(i) / kSteps;
      h.engine.touch.move(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      h.run(std::chrono::milliseconds(20));
    }
  }
  h.engine.touch.up(0, path.back());
  waitUnlocked();
}

void Player::slide(const std::vector<engine::Point>& path) {
  auto& touch = h.engine.touch;
  engine::Point at = path.front();
  touch.down(0, at);
  h.run(std::chrono::milliseconds(20));
  for (std::size_t k = 1; k < path.size(); ++k) {
    const engine::Point to = path[k];
    // A leg of 100 units gets 12 steps of about 8.3 units; one shorter than 8 still gets one step,
    // so the finger reaches its end.
    const int steps = std::max(1, static_cast<int>(std::hypot(to.x - at.x, to.y - at.y) / 8));
    for (int s = 1; s <= steps; ++s) {
      touch.move(0, {at.x + (to.x - at.x) * s / steps, at.y + (to.y - at.y) * s / steps});
      h.run(std::chrono::milliseconds(16));
    }
    // Moved on only after the leg, because its steps are measured from where the leg began.
    at = to;
  }
  touch.up(0, at);
}

std::vector<SeenNumber> Player::settledNumbers(double top, double bottom, std::size_t count) {
  return settledNumbersIn(engine::Box::of(-1e9, top, 1e9, bottom), count);
}

// Only the boxes are compared, in the order readNumbers gives them, not the values.
std::vector<SeenNumber> Player::settledNumbersIn(engine::Box area, std::size_t count) {
  // A child waits until the answers have come in and stand still.
  std::vector<SeenNumber> last;
  for (int i = 0; i < 200; ++i) {
    auto now = numbersIn(area);
    const bool same = now.size() == last.size() &&
                      std::equal(now.begin(), now.end(), last.begin(),
                                 [](const SeenNumber& a, const SeenNumber& b) { return a.box == b.box; });
    if (now.size() == count && same) return now;
    last = std::move(now);
    h.run(std::chrono::milliseconds(50));
  }
  return last;
}

// Waits for the count alone, not for stillness. A tile that does not read as exactly one fully
// shown number is left out, so the count is reached only when enough tiles read cleanly.
std::vector<SeenNumber> Player::settledTileNumbers(const std::string& tile, std::size_t count) {
  // Each leaf belongs to the tile whose centre is nearest to its own.
  auto read = [&] {
    const auto leaves = look();
    std::vector<engine::Point> tiles;
    for (const auto& t : leaves)
      if (t.picture == tile && t.alpha > 0.99) tiles.push_back(t.box.center());
    std::vector<std::vector<engine::Leaf>> on(tiles.size());
    for (const auto& l : leaves) {
      const auto c = l.box.center();
      // At equal distance the earlier tile keeps the leaf, as only a strictly nearer one replaces
      // it.
      std::size_t best = 0;
      for (std::size_t i = 1; i < tiles.size(); ++i)
        if (std::hypot(tiles[i].x - c.x, tiles[i].y - c.y) <
            std::hypot(tiles[best].x - c.x, tiles[best].y - c.y))
          best = i;
      if (!tiles.empty()) on[best].push_back(l);
    }
    std::vector<SeenNumber> out;
    for (const auto& inside : on)
      if (auto n = readNumbers(inside); n.size() == 1 && n[0].alpha > 0.99) out.push_back(n[0]);
    return out;
  };
  std::vector<SeenNumber> now = read();
  for (int i = 0; i < 200 && now.size() != count; ++i) h.run(std::chrono::milliseconds(50)), now = read();
  return now;
}

// Looks afresh after the wait, so on running out of its 10 s it gives whatever is shown then.
std::vector<engine::Leaf> Player::shownPictures(const std::vector<std::string>& among, std::size_t count) {
  for (int i = 0; i < 200 && pictures(among).size() != count; ++i) h.run(std::chrono::milliseconds(50));
  return pictures(among);
}

// An unknown key is false at once; a known one is looked for 20 times, 50 ms apart, for about a
// second.
bool Player::titleIs(const std::string& key) {
  const auto& titles = h.app->imgs().title;
  const auto it = titles.find(key);
  if (it == titles.end()) return false;
  // The title fades in as the page opens; a quick child may be there first.
  for (int i = 0; i < 20; ++i) {
    if (!pictures({it->second}).empty()) return true;
    h.run(std::chrono::milliseconds(50));
  }
  return false;
}

void Player::answerNumber(int right, double top, double bottom) {
  auto answers = settledNumbers(top, bottom, 3);
  ASSERT_EQ(answers.size(), 3u) << "three answers on the panel";
  const SeenNumber* wrong = nullptr;
  const SeenNumber* good = nullptr;
  // The last wrong answer in the list is the one tapped: with 5 right among 3, 5 and 7, that is 7.
  for (const auto& a : answers) (a.value == right ? good : wrong) = &a;
  ASSERT_NE(good, nullptr) << "the right answer " << right << " is shown";
  ASSERT_NE(wrong, nullptr);
  // The pointers lead into answers, which stays unchanged here; both places are those seen before
  // the wrong tap, so the right answer is expected to stay where it was.
  const engine::Point wrongAt = wrong->box.center(), rightAt = good->box.center();
  tapAndWait(wrongAt);
  ASSERT_FALSE(solved()) << "a wrong answer does not solve the page";
  tapAndWait(rightAt);
}

}  // namespace testing_support
