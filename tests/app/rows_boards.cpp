// Players of the board and shape pages of the hard series: the number path, the picture pattern,
// the shape sort, the polygon sides, the fruit plate and the polygon drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/playthrough.hpp"
#include "sources/imgs.hpp"

namespace testing_support {
namespace {

using engine::Point;
using namespace std::chrono_literals;

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

const engine::Leaf* nearest(const std::vector<engine::Leaf>& leaves, Point p) {
  const engine::Leaf* best = nullptr;
  for (const auto& l : leaves)
    if (!best || distance(l.box.center(), p) < distance(best->box.center(), p)) best = &l;
  return best;
}

std::vector<std::string> outlinesOf(const std::vector<mirevo::Pair>& pictures) {
  std::vector<std::string> out;
  for (const auto& pair : pictures) out.push_back(pair[0]);
  return out;
}

void runUntilSolved(Player& p) {
  for (int i = 0; i < 100 && !p.solved(); ++i) p.h.run(50ms);
}

// Finds the ten tiles that count on from the bear's tile, side by side, and drags along them: the
// first half, a lift in the middle of the board, then on from the end of the trail.
void numberPath(Player& p) {
  const auto tiles = p.settledTileNumbers(p.h.app->imgs().shape[4][0], 28);
  ASSERT_EQ(tiles.size(), 28u) << "a board of 7 by 4";
  const auto bear = p.pictures({p.h.app->imgs().daugau});
  ASSERT_EQ(bear.size(), 1u);
  const Point mark{bear[0].box.center().x - 30, bear[0].box.center().y - 30};
  std::size_t start = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i)
    if (distance(tiles[i].box.center(), mark) < distance(tiles[start].box.center(), mark)) start = i;
  auto beside = [&](std::size_t a, std::size_t b) {
    const Point d{tiles[a].box.center().x - tiles[b].box.center().x,
                  tiles[a].box.center().y - tiles[b].box.center().y};
    return (std::abs(d.x) < 10 && std::abs(std::abs(d.y) - 90) < 10) ||
           (std::abs(d.y) < 10 && std::abs(std::abs(d.x) - 90) < 10);
  };
  std::vector<std::size_t> path = {start};
  std::function<bool()> extend = [&] {
    if (path.size() == 10) return true;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      if (tiles[i].value != tiles[path.back()].value + 1 || !beside(i, path.back())) continue;
      path.push_back(i);
      if (extend()) return true;
      path.pop_back();
    }
    return false;
  };
  ASSERT_TRUE(extend()) << "ten tiles count on from " << tiles[start].value;
  std::vector<Point> first, rest;
  for (std::size_t i = 0; i < path.size(); ++i) (i < 5 ? first : rest).push_back(tiles[path[i]].box.center());
  p.dragAlong(first);
  ASSERT_FALSE(p.solved()) << "half a path does not solve the page";
  rest.insert(rest.begin(), first.back());
  p.dragAlong(rest);
}

// The row repeats with period three: the covered card shows what stands three places away.
void picturePattern(Player& p) {
  const auto& imgs = p.h.app->imgs();
  const auto cover = p.shownPictures({imgs.xephinh[1]}, 1);
  ASSERT_EQ(cover.size(), 1u) << "one card is covered";
  const auto seen = p.shownPictures(imgs.bigvoc, 8);
  ASSERT_EQ(seen.size(), 8u) << "five cards and three answers";
  std::vector<engine::Leaf> row, answers;
  for (const auto& l : seen) (l.box.center().y < 300 ? row : answers).push_back(l);
  ASSERT_EQ(answers.size(), 3u);
  const double x = cover[0].box.center().x;
  const engine::Leaf* twin = nullptr;
  for (const auto& l : row)
    if (std::abs(std::abs(l.box.center().x - x) - 360) < 10) twin = &l;
  ASSERT_NE(twin, nullptr);
  Point right, wrong;
  for (const auto& a : answers) (a.picture == twin->picture ? right : wrong) = a.box.center();
  p.tapAndWait(wrong);
  ASSERT_FALSE(p.solved());
  p.tapAndWait(right);
}

// Drags a shape of another kind into the frame, then every shape of the sample's kind.
void shapeSort(Player& p) {
  const auto outlines = outlinesOf(p.h.app->imgs().shape);
  const auto shapes = p.shownPictures(outlines, 10);
  ASSERT_EQ(shapes.size(), 10u) << "the sample and nine shapes";
  engine::Box frame;
  for (const auto& l : p.look())
    if (l.kind == engine::DisplayObject::Kind::Rect && std::abs(l.box.width() - 300) < 10) frame = l.box;
  ASSERT_FALSE(frame.empty) << "the frame";
  const engine::Leaf* sample = nearest(shapes, {frame.center().x, frame.top});
  std::vector<Point> matching, other;
  for (const auto& s : shapes)
    if (&s != sample) (s.picture == sample->picture ? matching : other).push_back(s.box.center());
  ASSERT_FALSE(matching.empty());
  const Point middle = frame.center();
  if (!other.empty()) {
    p.dragAndWait(other[0], middle);
    ASSERT_FALSE(p.solved()) << "a shape of another kind is no match";
  }
  for (std::size_t i = 0; i < matching.size(); ++i) {
    const Point to{middle.x + 70.0 * (static_cast<double>(i % 3) - 1),
                   middle.y + 70.0 * (static_cast<double>(i / 3) - 1)};
    p.dragAndWait(matching[i], to);
  }
}

// Taps a polygon with another number of sides than the one in the bubble, then the two with as many.
void polygonSides(Player& p) {
  std::map<std::string, std::size_t> kindOf;
  const auto& canh = p.h.app->imgs().canh;
  for (std::size_t k = 0; k < canh.size(); ++k)
    for (const auto& path : outlinesOf(canh[k])) kindOf[path] = k;
  std::vector<std::string> outlines;
  for (const auto& [path, kind] : kindOf) outlines.push_back(path);
  auto polygons = p.shownPictures(outlines, 5);
  ASSERT_EQ(polygons.size(), 5u) << "the sample and four polygons";
  std::sort(polygons.begin(), polygons.end(),
            [](const engine::Leaf& a, const engine::Leaf& b) { return a.box.center().x < b.box.center().x; });
  const std::size_t kind = kindOf[polygons[0].picture];
  std::vector<Point> right, wrong;
  for (std::size_t i = 1; i < polygons.size(); ++i)
    (kindOf[polygons[i].picture] == kind ? right : wrong).push_back(polygons[i].box.center());
  ASSERT_EQ(right.size(), 2u);
  p.tapAndWait(wrong[0]);
  ASSERT_FALSE(p.solved());
  p.tapAndWait(right[0]);
  ASSERT_FALSE(p.solved()) << "two are needed";
  p.tapAndWait(right[1]);
}

// Reads the turn from the two fruits left on the big plate against the model, and brings each
// waiting fruit to its turned place, after one to another fruit's place.
void fruitPlate(Player& p) {
  const auto& imgs = p.h.app->imgs();
  std::vector<engine::Leaf> fruits, plates;
  for (int i = 0; i < 300; ++i) {
    fruits = p.pictures(imgs.mam);
    plates = p.pictures({imgs.diatraicay});
    const auto waiting = std::count_if(fruits.begin(), fruits.end(),
                                       [](const engine::Leaf& l) { return l.box.center().x > 600; });
    const bool glided = std::any_of(plates.begin(), plates.end(), [](const engine::Leaf& l) {
      return l.box.width() > 200 && l.box.center().x < 301;
    });
    if (waiting == 3 && plates.size() == 2 && glided) break;
    p.h.run(50ms);
  }
  ASSERT_EQ(plates.size(), 2u);
  std::sort(plates.begin(), plates.end(),
            [](const engine::Leaf& a, const engine::Leaf& b) { return a.box.width() < b.box.width(); });
  const Point model = plates[0].box.center(), big = plates[1].box.center();
  std::map<std::string, Point> onModel, onBig, waiting;
  for (const auto& f : fruits) {
    const Point c = f.box.center();
    if (c.x > 600)
      waiting[f.picture] = c;
    else if (distance(c, model) < distance(c, big))
      onModel[f.picture] = {c.x - model.x, c.y - model.y};
    else
      onBig[f.picture] = {c.x - big.x, c.y - big.y};
  }
  ASSERT_EQ(onModel.size(), 5u);
  ASSERT_EQ(onBig.size(), 2u);
  ASSERT_EQ(waiting.size(), 3u);
  // The big plate is the model turned and enlarged: the linear map that takes the model's two
  // remaining fruits to the big plate's takes every fruit's place there.
  const auto f = onBig.begin(), g = std::next(f);
  const Point m1 = onModel[f->first], m2 = onModel[g->first], b1 = f->second, b2 = g->second;
  const double det = m1.x * m2.y - m2.x * m1.y;
  ASSERT_GT(std::abs(det), 1e-6);
  const double a11 = (b1.x * m2.y - b2.x * m1.y) / det, a12 = (b2.x * m1.x - b1.x * m2.x) / det;
  const double a21 = (b1.y * m2.y - b2.y * m1.y) / det, a22 = (b2.y * m1.x - b1.y * m2.x) / det;
  auto placeOf = [&](const std::string& fruit) {
    const Point v = onModel[fruit];
    return Point{big.x + a11 * v.x + a12 * v.y, big.y + a21 * v.x + a22 * v.y};
  };
  auto first = waiting.begin(), second = std::next(first);
  p.dragAndWait(first->second, placeOf(second->first));
  ASSERT_FALSE(p.solved()) << "another fruit's place";
  for (const auto& [fruit, at] : waiting) p.dragAndWait(at, placeOf(fruit));
  runUntilSolved(p);
}

// Draws the polygon of the title's count on a circle: a stroke too short first, then the first
// side, then each corner pulled out of the newest one.
void polygonDrawing(Player& p) {
  auto count = p.numbers(0, 60);
  for (int i = 0; i < 20 && count.empty(); ++i, count = p.numbers(0, 60)) p.h.run(50ms);
  ASSERT_EQ(count.size(), 1u) << "the side count in the title";
  const int n = count[0].value;
  ASSERT_GE(n, 3);
  ASSERT_LE(n, 6);
  std::vector<Point> corners;
  for (int k = 0; k < n; ++k) {
    const double a = -M_PI / 2 + 2 * M_PI * k / n;
    corners.push_back({455 + 150 * std::cos(a), 268 + 150 * std::sin(a)});
  }
  p.dragAndWait({300, 300}, {330, 300});
  ASSERT_TRUE(p.numbers(80, 460).empty()) << "a short stroke leaves nothing";
  p.dragAndWait(corners[0], corners[1]);
  for (int k = 2; k < n; ++k) {
    const SeenNumber* newest = nullptr;
    const auto seen = p.numbers(80, 460);
    for (const auto& c : seen)
      if (c.value == k) newest = &c;
    ASSERT_NE(newest, nullptr) << "corner " << k;
    p.dragAndWait(newest->box.center(), corners[static_cast<std::size_t>(k)]);
  }
  runUntilSolved(p);
}

AddPlayRows rows({
    {"scripts.play_23", numberPath},
    {"scripts.play_24", picturePattern},
    {"scripts.play_26", shapeSort},
    {"scripts.play_27", polygonSides},
    {"scripts.play_28", fruitPlate},
    {"scripts.play_30", polygonDrawing},
});

}  // namespace
}  // namespace testing_support
