// Spark effects fired on a touch, along a drag or around something solved. Each makes its pictures
// in the caller's group and removes each one at the end of its last tween.

#include <cmath>

#include "engine/engine.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

using engine::Easing;
using engine::To;

// Both ends can be drawn: the coin tosses in these effects use rand(0, 1).
int Func::rand(int a, int b) {
  return app_.engine.random.between(a, b);
}

// Red and blue run from 100 to 200 and green from 150 to 200, in steps of 10, so no channel gets
// dark.
engine::Color Func::paleTint() {
  return engine::Color::rgb255(rand(10, 20) * 10, rand(15, 20) * 10, rand(10, 20) * 10);
}

// Gives 150 to 300 degrees in steps of 10, in either direction.
double Func::turn() {
  return rand(15, 30) * 10.0 * (rand(0, 1) ? 1 : -1);
}

namespace {
// Holds the object weakly, since the callback belongs to a tween that the object itself may store;
// a strong reference could keep both alive. An object already gone is left alone.
std::function<void()> removeLater(const engine::ObjectRef& obj) {
  std::weak_ptr<engine::DisplayObject> weak = obj;
  return [weak] {
    if (auto o = weak.lock()) o->removeSelf();
  };
}
}  // namespace

// A star swells at the touch point while 20 bits fly out to a circle of radius 70 around it. The
// star lasts 150 + 100 ms and the bits 400 + 400 ms.
void Func::clickeff1(engine::Point p, engine::Group& group) {
  auto& display = app_.engine.display;
  auto& tweens = app_.engine.tweens;
  const double sx = app_.global.dxSacle, sy = app_.global.dySacle;
  auto* page = engine::sceneOf(group);

  auto star = display.image(&group, app_.imgs().eff[1], p.x, p.y);
  star->setScale(0.001 * sx, 0.001 * sy);
  std::weak_ptr<engine::Image> weakStar = star;
  auto grow = tweens.to(star, To::scale(0.7 * sx, 0.7 * sy), std::chrono::milliseconds(150), Easing::Linear,
                        [this, weakStar, sx, sy, page, alive = page ? page->watch() : engine::Life::Watch{}] {
                          auto s = weakStar.lock();
                          if (!s) return;
                          auto fade = app_.engine.tweens.to(s, {.xScale = sx, .yScale = sy, .alpha = 0.001},
                                                            std::chrono::milliseconds(100), Easing::Linear,
                                                            removeLater(s));
                          // The fade starts whether or not there is a page; only its registration
                          // needs a living one.
                          if (page && alive.alive()) page->registry().add(fade);
                        });
  if (page) page->registry().add(grow);

  for (int i = 0; i < 20; ++i) {
    const int tx = rand(static_cast<int>(p.x - 70), static_cast<int>(p.x + 70));
    const double sign = rand(0, 1) ? 1 : -1;
    // Solves the circle for y: from a touch at (400, 240), tx 442 is 42 away, and the root of 4900
    // - 1764 is 56, so ty is 296 or 184. Cutting the bounds to whole numbers can put tx a little
    // beyond 70, and abs then keeps the root from being taken of a negative number.
    const double ty = p.y + sign * std::sqrt(std::abs(70.0 * 70.0 - (tx - p.x) * (tx - p.x)));
    auto bit = display.image(&group, app_.imgs().eff[0], p.x, p.y);
    bit->tint = engine::Color::rgb255(rand(150, 255), rand(150, 255), rand(150, 255));
    bit->setScale(0.001 * sx, 0.001 * sy);
    std::weak_ptr<engine::Image> weakBit = bit;
    bit->tween = tweens.to(
        bit,
        {.x = double(tx), .y = ty, .xScale = 0.5 * sx, .yScale = 0.5 * sy, .rotation = rand(10, 36) * 10.0},
        std::chrono::milliseconds(400), Easing::Linear, [this, weakBit, ty] {
          auto b = weakBit.lock();
          if (!b) return;
          // Second leg: the bit drops 50 from where it landed, turns on by 150 degrees from its
          // present angle and fades.
          b->tween = app_.engine.tweens.to(b, {.y = ty + 50, .rotation = b->rotation + 150, .alpha = 0.1},
                                           std::chrono::milliseconds(400), Easing::Linear, removeLater(b));
        });
  }
}

// Sends bits outwards from the four edges of the object's box, each ending d beyond its edge. The
// count follows the size: a box 70 wide gets 10 along the top and 10 along the bottom, and one
// narrower than 7 gets none there. A bit lives 3 to 5 times unit, in milliseconds.
void Func::effself(const engine::DisplayObject& obj, engine::Group& group, double unit, double d) {
  const auto box = obj.contentBounds();
  const int nH = static_cast<int>(std::floor(obj.contentWidth() / 7));
  const int nV = static_cast<int>(std::floor(obj.contentHeight() / 7));
  const double sx = app_.global.dxSacle, sy = app_.global.dySacle;
  auto particle = [&](double x, double y, double toX, double toY) {
    auto bit = app_.engine.display.image(&group, app_.imgs().eff[0], x, y);
    bit->tint = paleTint();
    bit->setScale(0.5 * sx, 0.5 * sy);
    bit->tween = app_.engine.tweens.to(bit, {.x = toX, .y = toY, .rotation = turn(), .alpha = 0.0},
                                       engine::fromMs(rand(3, 5) * unit), Easing::Linear, removeLater(bit));
  };
  // Shifts the landing point along the edge by up to half of d: with d 40, a bit from 100 lands
  // between 80 and 120.
  auto spread = [&](double v) {
    return double(rand(static_cast<int>(v - d / 2), static_cast<int>(v + d / 2)));
  };
  for (int i = 1; i <= nH; ++i) {
    const double x = box.left + 7 * i;
    particle(x, box.top, spread(x), box.top - d);
    particle(x, box.bottom, spread(x), box.bottom + d);
  }
  for (int i = 1; i <= nV; ++i) {
    // On the side edges the first bit is 3 below the top and the next ones follow 8 apart.
    const double y = box.top + 8 * i - 5;
    particle(box.left, y, box.left - d, spread(y));
    particle(box.right, y, box.right + d, spread(y));
  }
}

// Leaves a single bit that spins and fades on the spot in 300 to 500 ms, so a drag calls this
// repeatedly to draw a trail.
void Func::effmove(double x, double y, engine::Group& group) {
  auto bit = app_.engine.display.image(&group, app_.imgs().eff[0], x, y);
  bit->tint = paleTint();
  bit->setScale(0.5 * app_.global.dxSacle, 0.5 * app_.global.dySacle);
  bit->tween = app_.engine.tweens.to(bit, {.rotation = turn(), .alpha = 0.0},
                                     engine::fromMs(rand(3, 5) * 100.0), Easing::Linear, removeLater(bit));
}

// Places one picture on the centre and four around it, 10 to 20 away; about half the calls add a
// sixth at a random offset.
void Func::effmove1(const engine::DisplayObject& obj, engine::Group& group) {
  const auto c = obj.contentBounds().center();
  std::vector<engine::Point> at = {c,
                                   {c.x - rand(10, 20), c.y},
                                   {c.x + rand(10, 20), c.y},
                                   {c.x, c.y - rand(10, 20)},
                                   {c.x, c.y + rand(10, 20)}};
  if (rand(1, 2) == 1) at.push_back({c.x + rand(-20, 20), c.y + rand(-20, 20)});
  for (auto p : at) {
    auto deco =
        app_.engine.display.image(&group, app_.imgs().h[static_cast<std::size_t>(rand(1, 7) - 1)], p.x, p.y);
    deco->alpha = 0.7;
    deco->setScale(0.001);
    deco->rotation = rand(15, 30) * 10.0;
    std::weak_ptr<engine::Image> weak = deco;
    deco->tween =
        app_.engine.tweens.to(deco, {.xScale = 0.4, .yScale = 0.4, .rotation = turn()},
                              std::chrono::milliseconds(300), Easing::InOutQuad, [this, weak] {
                                auto d = weak.lock();
                                // A picture may be off the display while something still holds it;
                                // the second test keeps a new tween from starting on it.
                                if (!d || d->removed()) return;
                                d->tween = app_.engine.tweens.to(
                                    d, {.xScale = 0.9, .yScale = 0.9, .rotation = turn(), .alpha = 0.0002},
                                    engine::fromMs(rand(5, 13) * 100.0), Easing::Linear, removeLater(d));
                              });
  }
}

// Sends 45 stars from one point to a grid of nine columns and five rows, 150 apart, reaching x
// 1200 and y 600. They arrive after 800 to 1200 ms, then shrink, spin and fade for 2 to 3 seconds.
void Func::saogui(engine::Group& group) {
  for (int c = 0; c <= 8; ++c) {
    for (int row = 0; row <= 600; row += 150) {
      auto star = app_.engine.display.image(&group, app_.imgs().eff[1], 460, 260);
      star->setScale(0.001);
      star->rotation = rand(15, 30) * 10.0;
      star->dx = 150.0 * c, star->dy = row;
      std::weak_ptr<engine::Image> weak = star;
      // InExpo starts slowly and ends fast, so the stars linger near the common point before they
      // shoot out.
      star->tween = app_.engine.tweens.to(
          star, {.x = 150.0 * c, .y = double(row), .xScale = 1.0, .yScale = 1.0, .alpha = 1.0},
          engine::fromMs(rand(8, 12) * 100.0), Easing::InExpo, [this, weak] {
            auto s = weak.lock();
            if (!s || s->removed()) return;
            s->tween =
                app_.engine.tweens.to(s, {.xScale = 0.9, .yScale = 0.9, .rotation = turn(), .alpha = 0.001},
                                      engine::fromMs(rand(20, 30) * 100.0), Easing::Linear, removeLater(s));
          });
    }
  }
}

}  // namespace mirevo
