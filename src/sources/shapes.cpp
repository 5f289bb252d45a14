// Shapes and polygons, and two small utilities on objects: a centre-inside test and a swap of places.

#include <cmath>
#include <utility>

#include "engine/engine.hpp"
#include "help/gfunc.hpp"
#include "sources/builders.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// The fill over the outline, both at the origin.
template <class Picture>
std::shared_ptr<Picture> layered(engine::Factory& display, const Pair& layers, Rgb color) {
  auto p = std::make_shared<Picture>();
  p->duoi = display.image(p.get(), layers[0]);
  p->tren = display.image(p.get(), layers[1]);
  // Only the upper layer takes the colour; the lower one keeps the colours of its picture.
  p->tren->tint = engine::Color::rgb255(color.r, color.g, color.b);
  return p;
}
}  // namespace

// size is a percentage, multiplied by the app's scale on each axis: 50 gives half of dxSacle and
// half of dySacle.
void Builders::scaleTo(engine::DisplayObject& obj, double size) const {
  obj.setScale(size / 100 * app_.global.dxSacle, size / 100 * app_.global.dySacle);
}

// Ids count from 1, so id 1 reads shapes[0]. An id outside the table is logged and gives a null
// reference, which the caller has to check for.
ShapePictureRef Builders::createshape(int id, ShapeOptions o) {
  const auto& shapes = app_.imgs().shape;
  if (id < 1 || id > static_cast<int>(shapes.size())) {
    app_.engine.log.line("createshape: no shape " + std::to_string(id));
    return nullptr;
  }
  const Pair& layers = shapes[static_cast<std::size_t>(id - 1)];
  auto p = layered<ShapePicture>(app_.engine.display, layers, o.color);
  p->id = id;
  p->ten = "shape" + std::to_string(id);
  p->name = gfunc::getNameImg(layers[0]);
  scaleTo(*p, o.size);
  app_.engine.log.line(p->name + " " + p->ten);
  return p;
}

PolygonPictureRef Builders::loc(int kind, int index, ShapeOptions o) {
  const auto& canh = app_.imgs().canh;
  // The order of the tests matters: kind is proved valid before it is used to look up the size of
  // its row.
  if (kind < 1 || kind > static_cast<int>(canh.size()) || index < 1 ||
      index > static_cast<int>(canh[static_cast<std::size_t>(kind - 1)].size())) {
    app_.engine.log.line("loc: no polygon " + std::to_string(kind) + "/" + std::to_string(index));
    return nullptr;
  }
  const Pair& layers = canh[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(index - 1)];
  auto p = layered<PolygonPicture>(app_.engine.display, layers, o.color);
  p->id = index;
  p->anchorChildren = true;
  scaleTo(*p, o.size);
  return p;
}

engine::GroupRef Builders::shapefunny() {
  return app_.engine.display.group();
}

// Only the centre of a counts, not its size. The margin shrinks b on each side, a negative one
// counts as 0, and the border itself is outside: with b from 0 to 100 and margin 10, a centre at x
// 10 fails and 11 passes.
bool Builders::objinobj(const engine::DisplayObject& a, const engine::DisplayObject& b, double margin) {
  const double m = std::max(margin, 0.0);
  const engine::Point c = a.contentBounds().center();
  const engine::Box box = b.contentBounds();
  return c.x > box.left + m && c.x < box.right - m && c.y > box.top + m && c.y < box.bottom - m;
}

// Returns the time of both legs, so a caller can wait for the swap to end: objects 180 apart take
// 120 + 100 = 220 ms. exchange reverses which of the two passes behind, slightly smaller, and
// which passes in front.
engine::Duration Builders::swapobj(const engine::ObjectRef& first, const engine::ObjectRef& second,
                                   double lift, bool exchange) {
  const engine::ObjectRef& a = exchange ? second : first;
  const engine::ObjectRef& b = exchange ? first : second;
  // The rest places are stored before anything moves, because they are the targets of the second
  // leg.
  a->dx = a->x, a->dy = a->y;
  b->dx = b->x, b->dy = b->y;
  const double d = std::hypot(b->x - a->x, b->y - a->y);
  a->toBack();
  b->toFront();

  const double midX = (a->x + b->x) / 2;
  const auto there = engine::fromMs(d / 1.5), onward = engine::fromMs(d / 1.8);
  auto* page = engine::sceneOf(*a);
  auto registered = [page](engine::TweenRef t) {
    if (page) page->registry().add(std::move(t));
  };
  // Up to the midpoint at the given scale, then on to the other's rest place at full size.
  auto travel = [&](const engine::ObjectRef& obj, double scale, engine::Point to) {
    std::weak_ptr<engine::DisplayObject> weak = obj;
    auto alive = page ? page->watchActive() : obj->watch();
    registered(app_.engine.tweens.to(
        obj, {.x = midX, .y = obj->y + lift, .xScale = scale, .yScale = scale}, there, engine::Easing::Linear,
        [&tweens = app_.engine.tweens, weak, to, onward, alive, registered] {
          auto o = weak.lock();
          // registered holds a raw page pointer; checking the watch first keeps the second leg
          // from touching a page that has gone.
          if (!o || !alive.alive()) return;
          registered(tweens.to(o, {.x = to.x, .y = to.y, .xScale = 1.0, .yScale = 1.0}, onward));
        }));
  };
  travel(a, 0.9, {*b->dx, *b->dy});
  travel(b, 1.01, {*a->dx, *a->dy});
  return there + onward;
}

}  // namespace mirevo
