// Drag into order: consecutive numbers stand on a row of slots, then scatter above it; the child
// drags each tile back into its own slot, so that the row counts up (or down) by one. A tile snaps in
// the moment its centre enters its slot; dropped on another slot it flies back while the mascot
// sulks. Two pages: a plain row of six, and a vehicle of five that drives in.

#include <cmath>

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/drag.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

struct OrderGame {
  const char* scene;
  int number;
  int count;
  bool vehicle;                // the tiles ride on the vehicle, which drives in; else a row that slides down
  double tileScale;            // of the tile pictures, times the horizontal stretch
  double slotX, pitch, slotY;  // slot 1 and the distance between slots, in the carrier
  engine::Box box;             // on the stage: a tile whose centre leaves it flies back
  std::array<engine::Point, 6> rests;  // the scatter places in the carrier, dealt at random
  bool waitVoiceOnDrop;                // a drop on no slot unlocks after the number; else after 1 s
  bool wonAtLastDrop;  // the page is won as the last tile drops in, the next one drawn 1 s later
};

const OrderGame kGames[] = {
    {"scripts.play27",
     27,
     6,
     false,
     0.5,
     205,
     100,
     0,
     engine::Box::of(130, 83, 760, 460),
     {{{205, -150}, {305, -250}, {405, -150}, {505, -250}, {605, -150}, {705, -250}}},
     true,
     false},
    {"scripts.play36",
     36,
     5,
     true,
     0.45,
     -140,
     92,
     -35,
     engine::Box::of(137, 84, 780, 456),
     {{{-255, -180}, {-128, -180}, {-1, -180}, {126, -180}, {253, -180}}},
     false,
     true},
};

constexpr double kRowY = 400;          // the plain row's slots
constexpr double kDigitsOnTile = 0.7;  // the widest a number may be, of its tile's width
constexpr double kRowStart = -120;     // the plain row's tiles, above the slots, before they slide down
constexpr double kBandY = 320;         // a tile dropped lower than this on no slot flies back
constexpr double kVehicleY = 320, kVehicleStop = 460;

struct Tile {
  engine::GroupRef group;
  SoundRef sound;
  engine::Point rest;  // its scatter place in the carrier
  bool placed = false;
  bool ready = false;  // has settled in its scatter place
};

class DragOrder : public Activity {
 public:
  DragOrder(App& app, const OrderGame& game)
      : Activity(app, {.number = game.number, .titleKey = "27-1"}),
        game_(game),
        drag_(app, *this, Drag::steps(this, &DragOrder::pick, &DragOrder::moved, &DragOrder::dropped)) {}

 private:
  void build() override;
  Script intro() override;
  void scatter();
  bool pick(std::size_t i);
  void moved(std::size_t i);
  void dropped(std::size_t i);
  void place(std::size_t i);

  const OrderGame& game_;
  Drag drag_;
  engine::Point trail_;          // where the finger was at the last trail decoration
  engine::GroupRef trailGroup_;  // where the trail decorations are drawn
  engine::GroupRef carrier_;     // slots and tiles: the vehicle, or a plain row
  VehicleRef cxe_;
  std::vector<engine::ObjectRef> slots_;
  std::vector<bool> filled_;
  std::vector<Tile> tiles_;
  int placedCount_ = 0;
  Duration voice_{};  // of the number being dragged
};

void DragOrder::build() {
  auto& d = engine().display;
  const auto& imgs = app().imgs();
  // The slots and tiles keep their shape on any screen: the whole tile is corrected for the
  // stretch, its number too.
  const double scale = game_.tileScale;
  const int s = random().between(1, 14);
  const bool down = random().between(1, 2) == 2;
  setTitleKey(down ? "27-2" : "27-1");

  trailGroup_ = exerciseRef();
  if (game_.vehicle) {
    d.image(&exercise(), "imgs/ctrl/play/bg1.png", 400, 240);
    d.image(&exercise(), "imgs/ctrl/play/bg2.png", 400, 240);
    // The trail goes behind the vehicle and its tiles. Not under the exercise, as elsewhere: this
    // page's sky covers the whole stage and would hide every decoration.
    trailGroup_ = d.group(&exercise());
  }
  carrier_ = d.group(&exercise());
  if (game_.vehicle) {
    cxe_ = app().builders().cxe();
    carrier_->insert(cxe_);
  }
  for (int i = 0; i < game_.count; ++i) {
    const double x = game_.slotX + game_.pitch * i;
    auto slot = d.group(carrier_.get());
    d.image(slot.get(), imgs.xephinh[1])->setScale(scale);
    slot->moveTo({x, game_.slotY});
    app().ScalseObj(*slot);
    slot->alpha = 0;
    slots_.push_back(slot);
    filled_.push_back(false);

    Tile tile;
    tile.group = d.group(carrier_.get());
    auto back = app().builders().bgvuong();
    back->setScale(scale);
    back->bg2->tint = engine::Color::rgb255(160, 205, 160);
    tile.group->insert(back);
    const int n = down ? s + 6 - i : s + i;
    auto number = app().number().createnum(n, {.size = 45});
    Number::fitWidth(*number, kDigitsOnTile * back->contentBounds().width());
    tile.group->insert(number);
    tile.sound = numberSound(n);
    tile.group->moveTo({x, game_.vehicle ? game_.slotY : kRowStart});
    app().ScalseObj(*tile.group);
    drag_.add(tile.group);
    tiles_.push_back(tile);
  }
  if (game_.vehicle) {
    d.image(&exercise(), "imgs/ctrl/play/co.png", 400, 452);
    carrier_->moveTo({800 + cxe_->contentBounds().width() / 2, kVehicleY});
  } else {
    carrier_->y = kRowY;
  }
  if (hint()) hint()->x = 370, hint()->y = 230;
}

Script DragOrder::intro() {
  if (game_.vehicle) {
    cxe_->run();
    co_await moveTo(carrier_, {.x = kVehicleStop}, 3000ms);
    cxe_->stop();
  } else {
    for (auto& t : tiles_) tween(t.group, {.y = 0.0}, 300ms);
    co_await wait(300ms + 800ms);
  }
  scatter();
  co_await wait(1000ms);
  unlock();
}

void DragOrder::scatter() {
  std::vector<engine::Point> free(game_.rests.begin(), game_.rests.begin() + game_.count);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const double t = 100.0 * random().between(3, 5);
    eff().show(slots_[i], Show::ZoomIn, {.time = t});
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(free.size()) - 1));
    Tile& tile = tiles_[i];
    tile.rest = free[at];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    eff().hide(tile.group, Hide::ZoomOut, {.time = t});
    // Timers, not the effects' ends: the steps go on whatever happens to the effects.
    const Duration out = engine::fromMs(t * 4 / 3);
    after(out, [this, &tile] {
      tile.group->moveTo(tile.rest);
      tile.group->dx = tile.rest.x, tile.group->dy = tile.rest.y;
      eff().show(tile.group, Show::ZoomIn, {.time = 400});
    });
    after(out + engine::fromMs(400.0 * 4 / 3), [&tile] { tile.ready = true; });
  }
}

bool DragOrder::pick(std::size_t i) {
  Tile& tile = tiles_[i];
  if (locked() || tile.placed || !tile.ready) return false;
  lock();
  func().hideCtr(panel());
  eff().click(tile.group, {.time = 50});
  mascot().fnormal();
  stop(Channel::Answer);
  voice_ = lengthOf(tile.sound);
  play(tile.sound, Channel::Answer);
  trail_ = tile.group->stageCenter();
  return true;
}

void DragOrder::moved(std::size_t i) {
  Tile& tile = tiles_[i];
  const auto c = tile.group->stageCenter();
  if (std::hypot(c.x - trail_.x, c.y - trail_.y) > 20) {
    func().effmove1(*tile.group, *trailGroup_);
    trail_ = c;
  }
  if (!(c.x > game_.box.left && c.x < game_.box.right && c.y > game_.box.top && c.y < game_.box.bottom)) {
    drag_.flyHome(i);
    drag_.release();
    unlock();
    return;
  }
  if (gfunc::_objInArrobj(*tile.group, slots_) == i && !filled_[i]) place(i);
}

void DragOrder::dropped(std::size_t i) {
  Tile& tile = tiles_[i];
  if (gfunc::_objInArrobj(*tile.group, slots_)) {
    drag_.flyHome(i);
    spawn([](DragOrder* self) -> Script { co_await self->tryAgain(); }(this));
    return;
  }
  if (tile.group->stageCenter().y > kBandY) drag_.flyHome(i);
  after(game_.waitVoiceOnDrop ? voice_ : 1000ms, [this] { unlock(); });
}

void DragOrder::place(std::size_t i) {
  Tile& tile = tiles_[i];
  stop(Channel::Answer);
  play(tile.sound, Channel::Answer);
  ++placedCount_;
  filled_[i] = true;
  tile.placed = true;
  slots_[i]->alpha = 0;
  tile.group->moveTo(slots_[i]->position());
  func().effself(*tile.group, exercise(), 100, 20);
  drag_.retire(i);
  sayOnTap(tile.group, tile.sound, Channel::Answer);
  if (placedCount_ < game_.count) {
    unlock();
    return;
  }
  if (!game_.vehicle)
    after(300ms, [this] {
      for (auto& t : tiles_) tween(t.group, {.y = -140.0}, 300ms);
    });
  if (game_.wonAtLastDrop) app().global.win = true;
  after(1000ms, [this] { solve(); });
}

}  // namespace

std::vector<ActivityRow> dragOrderRows() {
  return familyRows<DragOrder>(kGames);
}

}  // namespace mirevo
