// Signed slots: three numbers that count by the same step, dragged into three slots joined by two
// less-than signs (smallest first) or two greater-than signs (largest first).

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/drag_hard.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kSlotScale = 0.75;
constexpr std::array<double, 3> kHomeX{250, 460, 670};
constexpr double kHomeY = 200, kRowY = 380;
const engine::Box kDragBox = engine::Box::of(130, 90, 760, 460);
const engine::Box kRestingBox = engine::Box::of(130, 90, 760, 300);  // a tile let go here stays

// One index ties the page together: tile i, its piece's id and slot i belong to each other.
// build() deals values in slot order and shuffles only the homes, so dropped() can judge a tile by
// comparing indexes.
class SignedSlots : public DragActivity {
 public:
  explicit SignedSlots(App& app)
      : DragActivity(app, {.number = 13, .openDelay = 500ms, .panelAboveTitle = false}) {}

 private:
  struct Tile {
    engine::GroupRef obj;
    NumberImageRef num;
    PieceRef piece;
  };
  struct Slot {
    engine::GroupRef obj;
    engine::ImageRef picture;
    bool ok = false;  // filled
  };

  void build() override;
  Script intro() override;
  void picked(Piece& p) override;
  void dropped(Piece& p) override;
  void place(Tile& t, Slot& s);

  std::array<Tile, 3> tiles_;
  std::array<Slot, 3> slots_;
  std::array<engine::ImageRef, 2> signs_;
  // Kept in the same order as slots_, because the index found by the hit test in dropped() is used
  // directly on slots_.
  std::vector<engine::ObjectRef> slotObjs_;
  // Set in picked() and read in dropped(), which delays the unlock by it.
  Duration heard_{};  // the length of the held tile's number
  int placed_ = 0;
};

void SignedSlots::build() {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  const double scale = kSlotScale * app().global.dxSacle;
  const bool increasing = random().between(0, 1) == 0;
  setTitleKey(increasing ? "27-1" : "27-2");
  const int step = random().between(2, 5);
  // The largest number is first + 2 * step, at most 20 - step. Step 2 allows a first of 1 to 14
  // and a top of 18; step 5 allows 1 to 5 and a top of 15.
  const int first = random().between(1, 20 - 3 * step);

  for (int i = 0; i < 3; ++i) {
    auto& s = slots_[static_cast<std::size_t>(i)];
    s.obj = display.group(&exercise());
    // Slot centres fall at 225, 455 and 685, which puts the signs at 340 and 570 exactly halfway
    // between neighbours.
    s.picture = display.image(s.obj.get(), imgs.xephinh[1], 230.0 * (i + 1) - 5, kRowY);
    s.picture->setScale(scale);
    slotObjs_.push_back(s.obj);
  }
  for (int i = 0; i < 2; ++i) {
    auto& sign = signs_[static_cast<std::size_t>(i)];
    sign = display.image(&exercise(), increasing ? imgs.be : imgs.lon, i == 0 ? 340 : 570, kRowY);
    app().ScalseObj(*sign);
    sign->alpha = 0;
  }

  std::vector<double> homes(kHomeX.begin(), kHomeX.end());
  for (int i = 0; i < 3; ++i) {
    auto& t = tiles_[static_cast<std::size_t>(i)];
    // Tile i holds the number for slot i in either direction: with first 4 and step 3 the tiles
    // are 4, 7, 10 when increasing and 10, 7, 4 when not.
    const int value = first + (increasing ? i : 2 - i) * step;
    t.obj = display.group(&exercise());
    auto bg = app().builders().bgvuong();
    bg->bg2->tint = engine::Color::rgb255(160, 205, 160);
    bg->setScale(scale);
    t.obj->insert(bg);
    t.num = app().number().createnum(value, {.size = 50});
    t.obj->insert(t.num);
    t.obj->alpha = 0;
    numberSound(value);
    // Each home is removed once taken, so the tiles start in random order without sharing a place.
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(homes.size()) - 1));
    t.piece = draggable(t.obj, {homes[at], kHomeY}, i, {.box = kDragBox});
    homes.erase(homes.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

Script SignedSlots::intro() {
  co_await wait(1100ms);
  eff().show(signs_[0], Show::ZoomIn, {.time = 100});
  eff().show(signs_[1], Show::ZoomIn, {.time = 200});
  for (auto& t : tiles_) {
    t.obj->moveTo(t.piece->home);
    eff().show(t.obj, Show::ZoomIn, {.time = 400});
  }
  // Outlasts the 400 ms entrances, so the tiles stand at their homes before input opens.
  co_await wait(1000ms);
  unlock();
}

void SignedSlots::picked(Piece& p) {
  auto& t = tiles_[static_cast<std::size_t>(p.id)];
  heard_ = sayPicked(t.num->num);
}

void SignedSlots::dropped(Piece& p) {
  // Scheduled before the outcome is known, since the early returns below don't unlock by
  // themselves.
  unlockAfter(heard_);
  auto& t = tiles_[static_cast<std::size_t>(p.id)];
  const auto under = gfunc::_objInArrobj(*t.obj, slotObjs_);
  if (!under) {
    // Missing every slot is no mistake: a tile inside the resting box stays where it was let go,
    // and any other flies home.
    if (!kRestingBox.contains({t.obj->x, t.obj->y})) flyHome(p);
    return;
  }
  auto& s = slots_[*under];
  // The three values differ by at least 2, so comparing indexes is as good as comparing numbers.
  if (static_cast<int>(*under) != p.id || s.ok) {
    flyHome(p);
    return;
  }
  place(t, s);
}

void SignedSlots::place(Tile& t, Slot& s) {
  // Cuts off the number still being said from the pick-up, so that it starts afresh on the same
  // channel as the tile lands.
  stop(Channel::Answer);
  play(numberSound(t.num->num), Channel::Answer);
  ++placed_;
  s.picture->alpha = 0;
  s.ok = true;
  // The slot's group stays at its origin with the picture offset inside it, so the target comes
  // from its bounds and not from its position.
  centreOn(*t.obj, s.obj->contentBounds());
  func().effself(*t.obj, exercise(), 100, 20);
  pin(t.obj);
  if (placed_ == 3)
    after(1000ms, [this] { solve(); });
  else
    unlock();
}

}  // namespace

ActivityRow signedSlotsRow() {
  return {"scripts.play_13", [](App& app) { return std::make_unique<SignedSlots>(app); }};
}

}  // namespace mirevo
