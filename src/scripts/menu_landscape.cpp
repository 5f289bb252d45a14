/*
 * Builds the menu's moving scenery and keeps it going with timers and tweens. The constructor
 * creates the layers from back to front, sends the first cloud, balloon, tree and child, and sets
 * timers that send more. The send methods make a picture and pass it to move(), directly or
 * through removeAtEnd(); scroll() chains moves into a loop. Moves and the every() timers go into
 * the menu's registry, while the wheel timer is held in wheels_ and ends through stopWheels() or
 * driveOff().
 */
#include "scripts/menu_landscape.hpp"

#include <array>
#include <cmath>

#include "engine/engine.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

using namespace std::chrono_literals;
using engine::Easing;

MenuLandscape::MenuLandscape(App& app, engine::Scene& menu, engine::Group& parent) : app_(app), menu_(menu) {
  auto& e = app_.engine;
  const auto& imgs = app_.imgs();
  scenery_ = e.display.group(&parent);
  picture(imgs.bgmenu, 400, 240, false);
  sky_ = e.display.group(scenery_.get());
  trees_ = e.display.group(scenery_.get());
  children_ = e.display.group(scenery_.get());

  sendCloud(900, rand(150, 230));
  every(40000, [this] {
    ++cloudTicks_;
    sendCloud(900, 10.0 * rand(2, 6));
    // Every fifth tick, once in 200 s, a second cloud follows from 100 further right.
    if (cloudTicks_ % 5 == 0) sendCloud(1000, 30);
  });

  sendBalloon();
  every(40000, [this] { sendBalloon(); });

  {
    // The first tree starts between 400 and 800, already on the stage. Ending at x - 1300 gives it
    // the same run as the later trees, 1000 to -300, and so the same speed.
    const double x = 100.0 * rand(4, 8);
    sendTree(x, x - 1300);
  }
  every(30000, [this] { sendTree(1000, -300); });

  sendChild(rand(0, 1), 850, 30000);
  every(30000, [this] {
    ++childTicks_;
    if (childTicks_ % 5 == 0) {
      sendChild(0, 850, 30000);
      // The second child starts 100 behind and covers 1000 in 34.1 s, about 29 a second against
      // the first one's 30, so it never catches up.
      sendChild(1, 950, 34100);
    } else {
      sendChild(rand(0, 1), 850, 30000);
    }
  });

  auto mascot = picture(imgs.menu_vobli, 0, 410, false);
  mascot->xScale = -1;  // faces the bus
  app_.ScalseObj(*mascot);
  // The mirrored xScale is negative; without abs() the half width would be subtracted and the
  // mascot would stand off the left edge. As it is, 15 units stay free beside it.
  mascot->x = mascot->contentWidth() * std::abs(mascot->xScale) / 2 + 15;

  // The fence: a rail and two rows of coloured pickets 100 apart that scroll without a gap. The rows
  // run 1000 apart at one speed, so each holds ten pickets, from 250 left of its origin: with nine a
  // picket was missing, and this way a row that jumps back to the right is off the stage at both
  // ends of the jump.
  auto rail = picture(imgs.hr[0], 400, 450, false);
  rail->tint = {0.4, 41.0 / 255, 0};
  constexpr int kPickets = 10;
  constexpr double kPitch = 100, kFirst = -250;
  // A row at 200 has its pickets from -50 to 850, across the whole 800 wide stage. At -800 the
  // last stands at -150, and at 1200 the first stands at 950, so the jump between those two is not
  // seen.
  constexpr double kLeft = -800, kMiddle = 200, kRestart = 1200;
  std::array<engine::GroupRef, 2> rows;
  for (auto& row : rows) {
    row = e.display.group(scenery_.get());
    for (int i = 0; i < kPickets; ++i) {
      auto picket = e.display.image(row.get(), imgs.hr[1], kFirst + kPitch * i, 450);
      picket->xScale = 0.7;
      app_.ScalseObj(*picket);
      // The last picket takes the first one's colour: 900 apart, the two are never on the stage at
      // once, and a seeded run draws the same numbers as with nine.
      picket->tint = i + 1 < kPickets ? engine::Color::rgb255(rand(100, 255), rand(100, 255), rand(100, 255))
                                      : row->child(0)->tint;
    }
  }
  rows[0]->x = kMiddle;
  rows[1]->x = kRestart;
  scroll(rows[0], true, kLeft, kMiddle, kRestart, 30000);
  scroll(rows[1], false, kLeft, kMiddle, kRestart, 30000);

  // The bus, waiting with its wheels turning.
  bus_ = e.display.group(scenery_.get());
  bus_->anchorChildren = true;
  e.display.image(bus_.get(), imgs.bus, 0, 0);
  wheel1_ = e.display.image(bus_.get(), imgs.banhbus[0], 100, 100);
  wheel2_ = e.display.image(bus_.get(), imgs.banhbus[1], -90, 95);
  app_.ScalseObj(*bus_);
  bus_->x = 440;
  bus_->y = 480 - 0.45 * bus_->contentHeight() * bus_->yScale;
  wheels_ = e.clock.every(
      50ms,
      [this] {
        wheel1_->rotation += 20;
        wheel2_->rotation += 20;
      },
      0, menu_.watchActive());

  // The front strip.
  auto strip1 = picture(imgs.hhr, 400, 450, false);
  auto strip2 = picture(imgs.hhr, 1200, 450, false);
  // The strips run 800 in 20 s, 40 a second, and so pass faster than the fence at about 33.
  scroll(strip1, true, -400, 400, 1200, 20000);
  scroll(strip2, false, -400, 400, 1200, 20000);
}

int MenuLandscape::rand(int a, int b) {
  return app_.engine.random.between(a, b);
}

// Without a layer the picture goes straight into scenery_, where its depth follows from the order
// of the calls.
engine::ImageRef MenuLandscape::picture(const std::string& path, double x, double y, bool corrected,
                                        engine::Group* layer) {
  auto img = app_.engine.display.image(layer ? layer : scenery_.get(), path, x, y);
  if (corrected) app_.ScalseObj(*img);
  return img;
}

engine::TweenRef MenuLandscape::move(const engine::ObjectRef& obj, engine::To to, double ms,
                                     std::function<void()> then) {
  return menu_.registry().add(
      app_.engine.tweens.to(obj, to, engine::fromMs(ms), Easing::Linear, std::move(then)));
}

void MenuLandscape::removeAtEnd(const engine::ObjectRef& obj, engine::To to, double ms) {
  // The end callback holds the object only weakly, so it does not keep it alive and does nothing
  // if the object has gone already.
  std::weak_ptr<engine::DisplayObject> weak = obj;
  move(obj, to, ms, [weak] {
    if (auto o = weak.lock()) o->removeSelf();
  });
}

engine::TimerRef MenuLandscape::every(double ms, std::function<void()> fn) {
  return menu_.registry().add(
      app_.engine.clock.every(engine::fromMs(ms), std::move(fn), 0, menu_.watchActive()));
}

// With the fence's numbers, the leading row runs 200 to -800 while the other runs 1200 to 200.
// Then the first jumps to 1200 and they swap parts. Both copies need the same ms and equal
// distances, or a gap opens between them.
void MenuLandscape::scroll(const engine::ObjectRef& obj, bool leading, double left, double middle,
                           double restart, double ms) {
  // The scene keeps each scroll's step; the step holds itself only weakly, so nothing loops.
  auto step = std::make_shared<std::function<void()>>();
  // This is the step's only lasting owner. Without it self.lock() would fail after the first run
  // and the copy would stand still.
  scrollers_.push_back(step);
  std::weak_ptr<engine::DisplayObject> weak = obj;
  std::weak_ptr<std::function<void()>> self = step;
  *step = [this, weak, self, left, middle, restart, ms] {
    auto o = weak.lock();
    auto again = self.lock();
    if (!o || !again) return;
    // The place where the last run ended tells which run comes next; the tolerance allows for
    // rounding in the tween.
    if (std::abs(o->x - left) < 1e-6) {
      o->x = restart;
      move(o, {.x = middle}, ms, *again);
    } else {
      move(o, {.x = left}, ms, *again);
    }
  };
  move(obj, {.x = leading ? left : middle}, ms, *step);
}

void MenuLandscape::sendCloud(double x, double y) {
  const auto& may = app_.imgs().may;
  auto cloud = picture(may[static_cast<std::size_t>(rand(0, static_cast<int>(may.size()) - 1))], x, y, true,
                       sky_.get());
  removeAtEnd(cloud, {.x = -100.0}, 40000);
}

void MenuLandscape::sendBalloon() {
  // Starts below the stage at 600 and rises to -100 while drifting 400 left, so one sent from 400
  // leaves at x 0.
  const double x = 10.0 * rand(40, 80);
  auto balloon = picture(app_.imgs().khicau, x, 600, true, sky_.get());
  removeAtEnd(balloon, {.x = x - 400, .y = -100.0, .xScale = 0.8, .yScale = 0.8}, 20000);
}

void MenuLandscape::sendTree(double x, double toX) {
  const auto& cay = app_.imgs().cay;
  auto tree = picture(cay[static_cast<std::size_t>(rand(0, static_cast<int>(cay.size()) - 1))], x, 0, true,
                      trees_.get());
  // The height is known only once the picture exists, so y is set afterwards, half a height above
  // the stage's bottom edge at 480.
  tree->y = 480 - tree->contentHeight() * tree->yScale / 2;
  move(tree, {.x = toX}, 40000);
}

void MenuLandscape::sendChild(int which, double x, double ms) {
  auto child = picture(app_.imgs().embe[static_cast<std::size_t>(which)], x, 420, true, children_.get());
  removeAtEnd(child, {.x = -50.0}, ms);
}

void MenuLandscape::stopWheels() {
  if (wheels_) wheels_->cancel();
}

void MenuLandscape::driveOff(std::function<void()> gone) {
  if (bus_->tween) bus_->tween->cancel();
  stopWheels();
  // Keeping the tween on the bus lets a later call cancel it before starting another.
  bus_->tween = move(bus_, {.x = 1100.0}, 2000, std::move(gone));
}

}  // namespace mirevo
