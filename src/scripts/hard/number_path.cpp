// Number path: a board of 7 by 4 number tiles. The child drags from the start tile, a whole ten,
// through neighbouring tiles that count on by one; each tile reached lights up and the bear follows,
// until ten tiles lead it to the bamboo. A step that does not continue the count does nothing.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/stroke.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kRows = 4, kColumns = 7, kLength = 10;
constexpr double kReach = 10;  // a tile is reached when the finger is this far inside its box
// Sizes: tiles of 70 reach the frame's right and lower borders, and a bear of 0.4 covers the foot of
// its tile's number with an ear.
constexpr double kTile = 60, kBear = 0.3, kBamboo = 0.45;
// The bear stands by its tile's lower corner, 36 below the tile's centre and not 30: at any size it
// can still be seen at, an ear that stands 30 below overlaps the foot of the number.
constexpr double kBearBelow = 36;

// The ten paths through the board, start to end; each cell is a neighbour of the one before.
constexpr std::array<std::array<int, kLength>, 10> kPaths{{
    {1, 2, 3, 10, 17, 18, 19, 26, 27, 28},
    {1, 2, 9, 10, 17, 18, 11, 12, 13, 14},
    {3, 10, 9, 16, 23, 24, 25, 26, 27, 28},
    {7, 6, 13, 12, 11, 10, 17, 24, 25, 26},
    {5, 12, 11, 10, 9, 16, 17, 24, 23, 22},
    {15, 8, 1, 2, 3, 10, 11, 12, 19, 26},
    {22, 23, 16, 9, 10, 11, 12, 5, 6, 7},
    {8, 9, 10, 17, 24, 25, 26, 19, 20, 21},
    {1, 2, 9, 16, 17, 18, 19, 12, 13, 14},
    {4, 3, 2, 9, 16, 17, 18, 19, 20, 27},
}};

struct TileLook {
  Rgb fill, digits;
};
const TileLook kPlain{{181, 181, 181}, {255, 255, 255}}, kInTrail{{255, 0, 255}, {255, 255, 0}},
    kEnd{{101, 181, 48}, {255, 0, 0}};

// Cells count 1 to 28 row by row from the top left.
int rowOf(int cell) {
  return (cell - 1) / kColumns + 1;
}
int columnOf(int cell) {
  return (cell - 1) % kColumns + 1;
}
engine::Point centreOf(int cell) {
  return {90.0 * columnOf(cell) + 97, 90.0 * rowOf(cell) + 45};
}
// Above, left, right, below: the order in which a move looks for the next tile.
std::vector<int> neighboursOf(int cell) {
  std::vector<int> out;
  if (rowOf(cell) > 1) out.push_back(cell - kColumns);
  if (columnOf(cell) > 1) out.push_back(cell - 1);
  if (columnOf(cell) < kColumns) out.push_back(cell + 1);
  if (rowOf(cell) < kRows) out.push_back(cell + kColumns);
  return out;
}

struct Tile {
  DiscNumberRef obj;
  int cell = 0;
  bool ok = false;  // in the trail; only trail tiles may start a drag
};

class NumberPath : public Activity {
 public:
  explicit NumberPath(App& app)
      : Activity(app, {.number = 23,
                       .levelAsText = true,
                       .titleKey = "_23",
                       .titleY = 29,
                       .openDelay = 500ms,
                       .panelAboveTitle = false}),
        finger_(engine().touch) {}

 private:
  void build() override;
  bool touched(int cell, const engine::TouchEvent& e);
  void press(int cell);
  void follow(engine::Point finger);
  void paint(Tile& t, const TileLook& look) {
    t.obj->setcolor(look.fill);
    t.obj->obj->setColor(look.digits);
  }
  void pulseStart() {
    eff().effScale(tiles_[trail_.front()].obj, {.time = 200, .scale = engine::Point{0.9, 0.9}});
  }
  void bearAt(int cell, double dx) { bear_->moveTo({centreOf(cell).x + dx, centreOf(cell).y + kBearBelow}); }

  std::array<Tile, kRows * kColumns + 1> tiles_;  // by cell; [0] unused
  std::vector<int> trail_;                        // `tplid`: the cells from the start tile to the current one
  engine::GroupRef bands_;
  engine::ImageRef bear_;
  OneFinger finger_;
  Bands band_;
  int pressed_ = 0;  // the tile that began the drag
};

void NumberPath::build() {
  auto& g = app().global;
  const auto& imgs = app().imgs();
  const auto& path = kPaths[static_cast<std::size_t>(drawFromBag(g, random(), "lv_23", upTo(10)) - 1)];
  const int tens = 10 * random().between(1, 9);

  std::vector<int> order(path.begin(), path.end());
  for (int cell = 1; cell <= kRows * kColumns; ++cell)
    if (std::find(path.begin(), path.end(), cell) == path.end()) order.push_back(cell);
  auto board = engine().display.group(&exercise());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int cell = order[i];
    const int num = i < path.size() ? tens + static_cast<int>(i) : random().between(tens - 5, tens + 5);
    Tile& t = tiles_[static_cast<std::size_t>(cell)];
    t.cell = cell;
    t.obj = app().number().createvuongnum(num, kTile, std::array<int, 3>{181, 181, 181});
    t.obj->moveTo(centreOf(cell));
    board->insert(t.obj);
    paint(t, kPlain);
    t.obj->onTouch([this, cell](const engine::TouchEvent& e) { return touched(cell, e); });
  }
  trail_ = {path.front()};
  tiles_[static_cast<std::size_t>(path.front())].ok = true;
  paint(tiles_[static_cast<std::size_t>(path.front())], kInTrail);
  paint(tiles_[static_cast<std::size_t>(path.back())], kEnd);
  pulseStart();

  bands_ = engine().display.group(&exercise());
  const auto end = centreOf(path.back());
  auto bamboo = engine().display.image(&exercise(), imgs.bamboo, end.x + 30, end.y + 25);
  bamboo->setScale(kBamboo * g.dxSacle, kBamboo * g.dySacle);
  bear_ = engine().display.image(&exercise(), imgs.daugau);
  bear_->setScale(kBear * g.dxSacle, kBear * g.dySacle);
  bearAt(path.front(), 30);
}

bool NumberPath::touched(int cell, const engine::TouchEvent& e) {
  if (e.began()) {
    if (active() && !locked() && tiles_[static_cast<std::size_t>(cell)].ok &&
        finger_.take(tiles_[static_cast<std::size_t>(cell)].obj, e))
      press(cell);
    return true;
  }
  if (!finger_.owns(e)) return true;
  if (e.moved()) {
    follow(e.pos);
    return true;
  }
  band_.clear();
  if (trail_.size() == 1) pulseStart();
  finger_.release();
  return true;
}

void NumberPath::press(int cell) {
  Tile& t = tiles_[static_cast<std::size_t>(cell)];
  func().hideCtr(panel());
  t.obj->alpha = 1;  // a pop-in cut short by this press would leave it faint
  eff().click(t.obj, {.time = 50});
  play(app().aud.ect.pop);
  while (trail_.back() != cell) {
    Tile& cut = tiles_[static_cast<std::size_t>(trail_.back())];
    cut.ok = false;
    paint(cut, kPlain);
    trail_.pop_back();
  }
  pressed_ = cell;
  bearAt(cell, 30);
}

void NumberPath::follow(engine::Point finger) {
  const int current = trail_.back();
  band_.draw(engine().display, *bands_, {centreOf(current)}, finger,
             {.width = 5, .color = {0, 0, 0}, .alpha = 0.9});
  const auto spark = centreOf(pressed_);
  func().effmove(spark.x, spark.y, bottom());
  const int next = tiles_[static_cast<std::size_t>(current)].obj->num + 1;
  for (int cell : neighboursOf(current)) {
    Tile& t = tiles_[static_cast<std::size_t>(cell)];
    if (t.ok || t.obj->num != next || !gfunc::posInObj(finger, t.obj.get(), kReach)) continue;
    play(app().aud.ect.pop);
    trail_.push_back(cell);
    t.ok = true;
    eff().show(t.obj, Show::ZoomOut, {.time = 50});
    paint(t, kInTrail);
    bearAt(cell, 30);
    if (static_cast<int>(trail_.size()) == kLength) {
      bearAt(cell, -30);
      band_.clear();
      lock();
      finger_.release();
      after(500ms, [this] { solve(); });
    }
    return;
  }
}

}  // namespace

ActivityRow numberPathRow() {
  return {"scripts.play_23", [](App& app) { return std::make_unique<NumberPath>(app); }};
}

}  // namespace mirevo
