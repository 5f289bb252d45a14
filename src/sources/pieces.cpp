// Small pieces of page layout: the vehicle, the tile background, a picture on a disc, four circle
// numbers and the check circle.

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
const Path kBody = "imgs/ctrl/play/xe1.png";
const Path kWheel = "imgs/ctrl/play/xe2.png";
constexpr engine::Point kBackWheel{-222, 120}, kFrontWheel{134, 120};
// At 10 degrees every 50 ms a wheel turns 200 degrees a second, once round in 1.8 s.
constexpr auto kWheelTick = std::chrono::milliseconds(50);
constexpr double kWheelTurn = -10;  // degrees a tick, anticlockwise

engine::Color tintOf(const Rgb& c) {
  return engine::Color::rgb255(c.r, c.g, c.b);
}
}  // namespace

VehicleRef Builders::cxe() {
  auto& display = app_.engine.display;
  auto v = std::make_shared<Vehicle>(app_.engine);
  v->than = display.image(v.get(), kBody);
  v->banh1 = display.image(v.get(), kWheel, kBackWheel.x, kBackWheel.y);
  v->banh2 = display.image(v.get(), kWheel, kFrontWheel.x, kFrontWheel.y);
  return v;
}

// The callback holds the wheels weakly, so a running timer does not keep them alive and a wheel
// that is gone is passed over.
void Vehicle::run() {
  if (timer) timer->cancel();  // a second run does not turn the wheels twice as fast
  std::weak_ptr<engine::Image> back = banh1, front = banh2;
  timer = engine_.clock.every(
      kWheelTick,
      [back, front] {
        for (const auto& weak : {back, front})
          if (auto wheel = weak.lock()) wheel->rotation += kWheelTurn;
      },
      0, watch());
  // A vehicle that is not yet in a scene has no page to register with; its timer then depends on
  // watch() alone.
  if (auto* page = engine::sceneOf(*this)) page->registry().add(timer);
}

// The wheels stay at the angle they reached, and run can start them again from there.
void Vehicle::stop() {
  if (timer) timer->cancel();
}

TileBackgroundRef Builders::bgvuong() {
  auto t = std::make_shared<TileBackground>();
  t->bg1 = app_.engine.display.image(t.get(), app_.imgs().vuong[0]);
  t->bg2 = app_.engine.display.image(t.get(), app_.imgs().vuong[1]);
  return t;
}

// The disc takes a random colour from the number palette, and the given picture is added last,
// over the disc. scaleTo works on the whole group, so the parts keep their proportions.
CirclePictureRef Builders::createtronobj(const std::string& path, double size) {
  auto& display = app_.engine.display;
  auto c = std::make_shared<CirclePicture>();
  c->tron1 = display.image(c.get(), app_.imgs().tronnum[0], 400, 240);
  c->tron2 = display.image(c.get(), app_.imgs().tronnum[1], 400, 240);
  const auto& colour = app_.engine.random.pick(Number::palette());
  c->tron2->tint = engine::Color::rgb255(colour[0], colour[1], colour[2]);
  c->obj = display.image(c.get(), path, 400, 240);
  scaleTo(*c, size);
  return c;
}

// Each number is both a child of the group and an entry of arr. No places are set here.
TenCirclesRef Builders::createnum10() {
  auto g = std::make_shared<TenCircles>();
  for (int i = 0; i < 4; ++i) {
    auto ten = app_.number().createtronnum(10, 50);
    g->insert(ten);
    g->arr.push_back(ten);
  }
  return g;
}

CheckCircleRef Builders::creatcheck(bool initial) {
  auto& display = app_.engine.display;
  auto c = std::make_shared<CheckCircle>();
  c->tron1 = display.image(c.get(), app_.imgs().tronnum[0], 400, 400);
  c->tron2 = display.image(c.get(), app_.imgs().tronnum[1], 400, 400);
  c->tron2->tint = tintOf({255, 77, 228});
  c->check = display.image(c.get(), app_.imgs().check, 400, 400);
  c->check->tint = tintOf({0, 255, 90});
  // This must follow the creation of the check picture, which setcheck dereferences.
  c->setcheck(initial);
  return c;
}

// Keeps the flag and the picture in step; writing checked directly would leave the picture as it
// was.
void CheckCircle::setcheck(bool value) {
  checked = value;
  check->isVisible = value;
}

}  // namespace mirevo
