// Fruit plate: a plate of five fruits, shown small as a model and big in the middle. Three fruits
// leave the big plate, it turns once or twice, and the child drags each back to where it lay on the
// turned plate. When all three are back, the plate turns back to match the model.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/stroke.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kFruits = 5;
// Where the fruits lie about the plate's centre; fruits 1, 4 and 5 are the ones that leave.
const std::array<engine::Point, kFruits> kFruitPlaces{
    {{0, -100}, {100, -30}, {-100, -30}, {-60, 90}, {60, 90}}};
const std::array<std::size_t, 3> kLeaving{0, 3, 4};
constexpr double kTarget = 100;  // the side of a fruit's place
constexpr double kWaitX = 670;   // where the leaving fruits wait
const std::array<double, 3> kWaitY{260, 150, 370};

// The plate builder's plate: an inner group that turns about its centre holds the plate picture, the
// fruits and the three invisible places of the fruits that leave. The plate is corrected for the
// stretch as a whole, so that it stays round and its fruits upright while it turns.
struct FruitPlate {
  engine::GroupRef group, g1;
  std::array<engine::ImageRef, kFruits> item;
  std::vector<engine::ObjectRef> arr;  // the places of fruits 1, 4 and 5
};

class FruitPlateScene : public DragPage {
 public:
  explicit FruitPlateScene(App& app)
      : DragPage(app,
                 {.number = 28,
                  .levelAsText = true,
                  .titleKey = "_28",
                  .openDelay = 500ms,
                  .panelAboveTitle = false},
                 Channel::Explore, 300ms) {}

 private:
  void build() override;
  Script intro() override;
  FruitPlate plate(engine::Group& into, double scale);
  // A fruit's scale at the size it has on a plate, within the given scale of the stretch correction.
  void fruitScale(engine::DisplayObject& fruit, double sx, double sy);
  void rota(double angle);
  void arrive();
  void drop(std::size_t fruit);
  Script closing();

  std::array<std::string, kFruits> names_;  // the fruits' words
  std::array<Path, kFruits> paths_;
  FruitPlate mau_, play_;  // the model and the big plate
  double goc_ = 0;         // the turn of this visit, degrees
  int sl_ = 0;             // fruits put back
};

void FruitPlateScene::fruitScale(engine::DisplayObject& fruit, double sx, double sy) {
  fruit.setScale(0.7 * sx, 0.7 * sy);
  fruit.dxScale = fruit.xScale, fruit.dyScale = fruit.yScale;
}

FruitPlate FruitPlateScene::plate(engine::Group& into, double scale) {
  auto& display = engine().display;
  auto& g = app().global;
  FruitPlate p;
  p.group = display.group(&into);
  p.group->anchorChildren = true;
  p.g1 = display.group(p.group.get());
  p.g1->anchorChildren = true;
  display.image(p.g1.get(), app().imgs().diatraicay);
  for (std::size_t i = 0; i < kFruits; ++i) {
    p.item[i] = display.image(p.g1.get(), paths_[i], kFruitPlaces[i].x, kFruitPlaces[i].y);
    fruitScale(*p.item[i], 1, 1);
  }
  for (auto i : kLeaving) {
    auto place = display.rect(p.g1.get(), kFruitPlaces[i].x, kFruitPlaces[i].y, kTarget, kTarget);
    place->alpha = 0;
    p.arr.push_back(place);
  }
  p.group->setScale(scale * g.dxSacle, scale * g.dySacle);
  return p;
}

void FruitPlateScene::build() {
  const auto& mam = app().imgs().mam;
  std::vector<int> left = upTo(static_cast<int>(mam.size()));
  for (std::size_t i = 0; i < kFruits; ++i) {
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(left.size()) - 1));
    paths_[i] = mam[static_cast<std::size_t>(left[at] - 1)];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    names_[i] = gfunc::getNameImg(paths_[i]);
    itemSound(names_[i]);
  }
  mau_ = plate(answers(), 0.36);
  mau_.group->moveTo({65, 330 - mau_.group->contentBounds().height() / 2});
  onTap(
      mau_.group,
      [this] {
        lock();
        eff().click(mau_.group, {.time = 50});
        stop(Channel::Explore);
        unlock();
      },
      Tap::Explore);
  play_ = plate(exercise(), 1);
  play_.group->moveTo({400, 275});
  trailInto(bottom());
}

void FruitPlateScene::rota(double angle) {
  const Duration turn = engine::fromMs(angle * 10);
  for (auto i : kLeaving) eff().hide(play_.item[i], Hide::ZoomOut, {.time = 300});
  tween(play_.g1, {.rotation = angle}, turn);
  for (auto& fruit : play_.item) tween(fruit, {.rotation = -angle}, turn);
}

Script FruitPlateScene::intro() {
  after(lengthOf(app().aud.title), [this] { unlock(); });
  goc_ = 10.0 * random().between(36, 72);
  rota(goc_);
  co_await wait(engine::fromMs(goc_ * 10) + 500ms);
  arrive();
}

void FruitPlateScene::arrive() {
  tween(play_.group, {.x = play_.group->x - 100}, 300ms);
  for (std::size_t i : {1u, 2u}) sayOnTap(play_.item[i], app().aud.item[names_[i]], Channel::Explore);
  std::vector<double> free(kWaitY.begin(), kWaitY.end());
  for (auto i : kLeaving) {
    auto& fruit = play_.item[i];
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(free.size()) - 1));
    fruit->moveTo({kWaitX, free[at]});
    fruit->dx = kWaitX, fruit->dy = free[at];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    fruit->rotation = 0;
    exercise().insert(fruit);
    fruitScale(*fruit, app().global.dxSacle, app().global.dySacle);
    draggable(fruit, app().aud.item[names_[i]], false, [this, i] { drop(i); });
    eff().show(fruit, Show::ZoomIn, {.time = 300});
  }
}

void FruitPlateScene::drop(std::size_t fruit) {
  const auto& obj = play_.item[fruit];
  const auto place = gfunc::_objInArrobj(*obj, play_.arr);
  if (!place) {
    missed(obj);
    return;
  }
  if (kLeaving[*place] != fruit) {
    misplaced(obj);
    return;
  }
  const auto& target = play_.arr[*place];
  play_.g1->insert(obj);
  obj->moveTo(target->position());
  obj->rotation = -goc_;
  fruitScale(*obj, 1, 1);
  obj->clearTouch();
  play(app().aud.ect.tapdung);
  eff().click(obj, {.time = 50});
  func().clickeff1(target->position(), *play_.g1);
  if (++sl_ < static_cast<int>(kLeaving.size())) {
    unlock();
    return;
  }
  spawn(closing());
}

Script FruitPlateScene::closing() {
  co_await wait(500ms);
  tween(play_.group, {.x = 400.0}, 300ms);
  co_await wait(300ms);
  eff().animation(play_.group, Attention::Pop, {.time = 500});
  eff().animation(mau_.group, Attention::Pop, {.time = 500});
  co_await wait(250ms);
  play_.g1->rotation = 0;
  for (auto& fruit : play_.item) fruit->rotation = 0;
  co_await wait(500ms);
  solve();
}

}  // namespace

ActivityRow fruitPlateRow() {
  return {"scripts.play_28", [](App& app) { return std::make_unique<FruitPlateScene>(app); }};
}

}  // namespace mirevo
