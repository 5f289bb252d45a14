// Fruit baskets: two baskets on number tiles and five numbered fruits. The child fills each basket
// with fruits that add up to its number; any fruits that do count, the decoy included.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/drag_hard.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr std::array<double, 2> kBasketX{310, 610};
constexpr std::array<double, 5> kRestX{245, 350, 455, 560, 665};
constexpr double kRestY = 150, kTileBottom = 450;
// The places in a basket, in order of preference: outer left, outer right, inner left, inner right.
// They stand 32 apart, and a fruit lying in a basket carries its number smaller than a resting one,
// so that four numbers side by side stay apart and inside the handle's arch; at 20 apart no number
// that can still be read would keep clear of its neighbour. The fruits waiting above, which the
// child reads to choose, carry theirs at full size.
constexpr std::array<double, 4> kPlaceOffset{-48, 48, -16, 16};
constexpr double kFruitNumber = 60, kInBasketNumber = 48;  // sizes of a fruit's number
constexpr double kBasketInset = 10;
// How far above the basket's centre a fruit lying in it stands. It is put this low, at the centre,
// so that the fruit's number sits inside the handle's arch and not behind its bar: a larger basket
// would lift the handle clear but reach up into the fruits waiting above it.
constexpr double kInBasket = 0;

class FruitBaskets : public DragActivity {
 public:
  explicit FruitBaskets(App& app)
      : DragActivity(app, {.number = 21, .titleKey = "_21", .openDelay = 500ms, .panelAboveTitle = false}) {}

 private:
  struct Basket {
    engine::ImageRef obj;
    DiscNumberRef tile;
    double restY = 0;  // its place once it has dropped in
    int sum = 0;       // the basket's number
    int cur = 0;       // the total of the fruits in it
    bool ok = false;
    std::array<bool, 4> taken{};
  };
  struct Fruit {
    engine::GroupRef obj;
    engine::GroupRef label;  // its number, in the layer of numbers, kept on the fruit
    DiscNumberRef num;
    int value = 0;
    PieceRef piece;
    std::optional<std::size_t> id, arr;  // the basket it lies in, the place it holds there
  };

  void build() override;
  Script intro() override;
  bool mayPick(Piece&) override { return sl_ < 2; }
  void picked(Piece& p) override;
  void dropped(Piece& p) override;
  void basket(std::size_t i, int sum);
  void fruit(int value, std::vector<double>& restX);
  void followFruits();
  void takeOut(Fruit& f);
  void putIn(Fruit& f, std::size_t b);
  Duration settle();

  // The fruits, their numbers and the baskets, back to front: a fruit's number is drawn over every
  // fruit, so that the leaves of a fruit beside it in a basket never hide it.
  engine::GroupRef gtraicay_, gso_, gvo_;
  std::array<Basket, 2> baskets_;
  std::vector<engine::ObjectRef> basketObjs_;
  std::vector<Fruit> fruits_;
  Duration heard_{};
  int sl_ = 0;  // complete baskets
};

void FruitBaskets::build() {
  gtraicay_ = engine().display.group(&exercise());
  gso_ = engine().display.group(&exercise());
  gvo_ = engine().display.group(&exercise());
  const Problem first = func().cong(5, 20).value_or(Problem{});
  Problem second = first;
  while (second.kq == first.kq) second = func().cong(5, 20).value_or(Problem{});
  std::vector<double> restX(kRestX.begin(), kRestX.end());
  fruits_.reserve(5);
  for (const Problem* p : std::array<const Problem*, 2>{&first, &second}) {
    basket(basketObjs_.size(), p->kq);
    fruit(p->sh1, restX);
    fruit(p->sh2, restX);
    for (int n : {p->kq, p->sh1, p->sh2}) numberSound(n);
  }
  const int decoy = random().between(2, 8);
  fruit(decoy, restX);
  numberSound(decoy);
  followFruits();
  registry().add(engine().onFrame([this] { followFruits(); }, watchActive()));
}

// Each number takes its fruit's place, size and fading: it comes in, bounces and is dragged with it.
void FruitBaskets::followFruits() {
  for (auto& f : fruits_) {
    f.label->moveTo(f.obj->position());
    f.label->setScale(f.obj->xScale, f.obj->yScale);
    f.label->rotation = f.obj->rotation;
    f.label->alpha = f.obj->alpha;
    f.label->isVisible = f.obj->isVisible;
    f.num->setScale((f.id ? kInBasketNumber : kFruitNumber) / 100);
  }
}

void FruitBaskets::basket(std::size_t i, int sum) {
  auto& b = baskets_[i];
  b.sum = sum;
  b.tile = app().number().createvuongnum(sum, 90);
  const auto tb = b.tile->contentBounds();
  b.tile->x += kBasketX[i] - tb.center().x;
  b.tile->y += kTileBottom - tb.bottom;
  b.obj = engine().display.image(gvo_.get(), app().imgs().basket, kBasketX[i], 0);
  b.obj->setScale(0.45);
  app().ScalseObj(*b.obj);
  b.obj->y = b.tile->contentBounds().top - b.obj->contentBounds().height() / 2;
  b.restY = b.obj->y;
  b.obj->alpha = 0;
  gvo_->insert(b.tile);
  basketObjs_.push_back(b.obj);
}

void FruitBaskets::fruit(int value, std::vector<double>& restX) {
  auto& display = engine().display;
  Fruit f;
  f.value = value;
  f.obj = display.group(gtraicay_.get());
  auto hinh = display.image(f.obj.get(), random().pick(app().imgs().fruitcong), 0, 0);
  app().ScalseObj(*hinh);
  f.label = display.group(gso_.get());
  f.num = app().number().createtronnum(value, kFruitNumber);
  f.num->moveTo({0, -50});
  f.label->insert(f.num);
  f.obj->setScale(0.6);
  const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(restX.size()) - 1));
  const engine::Point rest{restX[at], kRestY};
  restX.erase(restX.begin() + static_cast<std::ptrdiff_t>(at));
  f.obj->moveTo(rest);
  f.obj->alpha = 0;
  f.piece = draggable(f.obj, rest, static_cast<int>(fruits_.size()));
  fruits_.push_back(std::move(f));
}

Script FruitBaskets::intro() {
  after(lengthOf(app().aud.title), [this] { unlock(); });
  eff().show(baskets_[0].obj, Show::TopAlpha, {.time = 300});
  eff().show(baskets_[1].obj, Show::TopAlpha, {.time = 300}).then([this] {
    for (auto& b : baskets_) b.obj->alpha = 0.8;
  });
  for (auto& f : fruits_) eff().show(f.obj, Show::ZoomIn, {.time = 100.0 * random().between(3, 5)});
  co_return;
}

void FruitBaskets::picked(Piece& p) {
  auto& f = fruits_[static_cast<std::size_t>(p.id)];
  stop(Channel::Explore);
  const SoundRef number = numberSound(f.value);
  heard_ = lengthOf(number);
  play(number, Channel::Explore);
  takeOut(f);
}

void FruitBaskets::takeOut(Fruit& f) {
  if (!f.id) return;
  auto& b = baskets_[*f.id];
  if (b.ok) b.ok = false, --sl_;
  if (f.arr) b.taken[*f.arr] = false;
  f.arr.reset();
  b.cur -= f.value;
  f.id.reset();
}

void FruitBaskets::putIn(Fruit& f, std::size_t i) {
  auto& b = baskets_[i];
  b.cur += f.value;
  f.obj->y = b.restY - kInBasket;  // also while the basket still drops in
  for (std::size_t k = 0; k < b.taken.size(); ++k) {
    if (b.taken[k]) continue;
    b.taken[k] = true;
    f.arr = k;
    f.obj->x = b.obj->x + kPlaceOffset[k];
    break;
  }
  f.id = i;
}

void FruitBaskets::dropped(Piece& p) {
  auto& f = fruits_[static_cast<std::size_t>(p.id)];
  if (const auto under = gfunc::objInArrobj(*f.obj, basketObjs_, kBasketInset))
    putIn(f, *under);
  else
    flyHome(p, 200ms, engine::Easing::Linear, false);
  const Duration last = settle();
  if (sl_ < 2) {
    unlockAfter(heard_);
    return;
  }
  cancelUnlock();
  after(last, [this] { solve(); });
}

// Celebrates each basket that has just reached its number, reopens each that has left it; gives
// the length of the number said last.
Duration FruitBaskets::settle() {
  Duration said{};
  for (auto& b : baskets_) {
    const bool full = b.cur == b.sum;
    if (full && !b.ok) {
      b.ok = true;
      ++sl_;
      const SoundRef number = numberSound(b.sum);
      said = lengthOf(number);
      play(number);
      func().effself(*b.obj, exercise(), 100, 20);
      play(app().aud.ect.tapdung);
    } else if (!full && b.ok) {
      b.ok = false;
      --sl_;
    }
  }
  return said;
}

}  // namespace

ActivityRow fruitBasketsRow() {
  return {"scripts.play_21", [](App& app) { return std::make_unique<FruitBaskets>(app); }};
}

}  // namespace mirevo
