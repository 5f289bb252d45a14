// Comparison drag: two numbers of 1 to 99 dragged into the two slots beside a greater-than or
// less-than sign, so that the comparison reads true. Judged once both slots are filled.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/drag_hard.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kSlotScale = 0.74;
constexpr double kDigitsOnTile = 0.7;  // the widest a number may be, of its tile's width
constexpr std::array<double, 2> kSlotX{290, 630};
constexpr double kRowY = 380, kHomeY = 170;
constexpr double kSlotReach = 20;  // a drop this far outside a slot still lands in it
const engine::Box kDragBox = engine::Box::of(130, 90, 760, 460);
const engine::Box kRestingBox = engine::Box::of(130, 90, 760, 300);

class CompareDrag : public DragActivity {
 public:
  explicit CompareDrag(App& app)
      : DragActivity(app, {.number = 14, .titleKey = "_14", .openDelay = 500ms, .panelAboveTitle = false}) {}

 private:
  struct Tile {
    engine::GroupRef obj;
    NumberImageRef num;
    PieceRef piece;
    std::optional<std::size_t> idbg;  // the slot it lies in
  };
  struct Slot {
    engine::ImageRef obj;
    bool ok = false;  // holds a tile
  };

  void build() override;
  Script intro() override;
  bool mayPick(Piece&) override { return !won_; }
  void picked(Piece& p) override;
  void moved(Piece&, bool trailed) override;
  void dropped(Piece& p) override;
  void lay(Tile& t, std::size_t slot);
  Script judge();
  void freeSlot(Tile& t);

  std::array<Tile, 2> tiles_;
  std::array<Slot, 2> slots_;
  std::vector<engine::ObjectRef> slotObjs_;
  engine::ImageRef sign_;
  Duration heard_{};
  int count_ = 0;      // tiles lying in slots
  bool inOwn_ = true;  // every placed tile lies in its own slot
  bool won_ = false;
};

void CompareDrag::build() {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  const int a = random().between(2, 98);
  const bool greater = random().between(0, 1) == 0;
  const int b = greater ? random().between(1, a - 1) : random().between(a + 1, 99);

  sign_ = display.image(&exercise(), greater ? imgs.lon : imgs.be, 460, kRowY);
  app().ScalseObj(*sign_);
  sign_->alpha = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    auto& s = slots_[i];
    s.obj = display.image(&exercise(), imgs.xephinh[1], kSlotX[i], kRowY);
    s.obj->setScale(kSlotScale);
    app().ScalseObj(*s.obj);
    s.obj->alpha = 0;
    slotObjs_.push_back(s.obj);
  }
  const std::size_t firstHome = static_cast<std::size_t>(random().between(0, 1));
  for (std::size_t i = 0; i < 2; ++i) {
    auto& t = tiles_[i];
    t.obj = display.group(&exercise());
    t.obj->anchorChildren = true;
    auto bg = display.image(t.obj.get(), imgs.xephinh[0], 0, 0);
    bg->setScale(slots_[0].obj->xScale, slots_[0].obj->yScale);
    t.num = app().number().createnum(i == 0 ? a : b, {.size = 70});
    Number::fitWidth(*t.num, kDigitsOnTile * bg->contentBounds().width());
    t.obj->insert(t.num);
    t.obj->moveTo({460, 260});
    t.obj->setScale(0.1);
    t.obj->dxScale = t.obj->dyScale = 1.0;  // its rest size, which a press bounce returns to
    t.obj->alpha = 0;
    numberSound(t.num->num);
    t.piece = draggable(t.obj, {kSlotX[i == 0 ? firstHome : 1 - firstHome], kHomeY}, static_cast<int>(i),
                        {.box = kDragBox});
  }
}

Script CompareDrag::intro() {
  after(lengthOf(app().aud.title), [this] { unlock(); });
  eff().show(sign_, Show::ZoomIn, {.time = 300});
  for (std::size_t i = 0; i < 2; ++i) {
    auto piece = tiles_[i].piece;
    // The tile takes touches only once it has begun to fade in, so no hand can hold it yet.
    eff().show(slots_[i].obj, Show::TopAlpha, {.time = 300}).then([this, piece] {
      stopsOnPick(*piece,
                  tween(piece->obj,
                        {.x = piece->home.x, .y = piece->home.y, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0},
                        500ms, engine::Easing::InExpo));
    });
  }
  co_return;
}

void CompareDrag::picked(Piece& p) {
  auto& t = tiles_[static_cast<std::size_t>(p.id)];
  heard_ = sayPicked(t.num->num);
  if (t.idbg) {
    freeSlot(t);
    count_ = 0;
    inOwn_ = true;
  }
}

void CompareDrag::freeSlot(Tile& t) {
  if (!t.idbg) return;
  auto& s = slots_[*t.idbg];
  s.obj->alpha = 1;
  s.ok = false;
  t.idbg.reset();
}

void CompareDrag::moved(Piece&, bool trailed) {
  if (trailed) unlock();
}

void CompareDrag::dropped(Piece& p) {
  auto& t = tiles_[static_cast<std::size_t>(p.id)];
  const auto under = gfunc::objInArrobj(*t.obj, slotObjs_, -kSlotReach);
  if (under && slots_[*under].ok) {
    flyHome(p, 200ms, engine::Easing::OutExpo, false);
    unlockAfter(heard_);
    return;
  }
  if (!under) {
    if (!kRestingBox.contains({t.obj->x, t.obj->y})) flyHome(p);
    unlockAfter(heard_);
    return;
  }
  lay(t, *under);
  if (count_ == 1) {
    unlockAfter(heard_);
    return;
  }
  // Both slots are filled: the verdict. No drag starts until it is over, and an unlock still
  // pending from the first drop must not open the page again.
  cancelUnlock();
  lock();
  spawn(judge());
}

void CompareDrag::lay(Tile& t, std::size_t slot) {
  auto& s = slots_[slot];
  t.idbg = slot;
  ++count_;
  s.obj->alpha = 0;
  s.ok = true;
  t.obj->moveTo(s.obj->position());
  func().effself(*t.obj, exercise(), 100, 20);
  if (static_cast<int>(slot) != t.piece->id) inOwn_ = false;
}

Script CompareDrag::judge() {
  if (inOwn_) {
    won_ = true;
    for (auto& t : tiles_) func().effself(*t.obj, exercise(), 100, 20);
    co_await wait(300ms);
    tween(exerciseRef(), {.y = exercise().y - 110}, 400ms);
    solve();
    co_return;
  }
  inOwn_ = true;
  count_ = 0;
  for (auto& t : tiles_) {
    freeSlot(t);
    flyHome(*t.piece, 500ms, engine::Easing::InExpo, false);
  }
  co_await tryAgain();
}

}  // namespace

ActivityRow compareDragRow() {
  return {"scripts.play_14", [](App& app) { return std::make_unique<CompareDrag>(app); }};
}

}  // namespace mirevo
