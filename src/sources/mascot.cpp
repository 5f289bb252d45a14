/*
 * Plays the mascot's frame sequences on one clip, obj, with one timer slot, timervobli_, for what
 * comes next. An action cancels that timer before starting its frames, so a pending idle tick or
 * delayed reaction can't cut into them. Thinking, talking, runda and runnem fall back to the idle,
 * as does a wrong answer without a done callback; the cheer doesn't, so its caller decides what
 * follows.
 */
#include "sources/mascot.hpp"

#include "engine/engine.hpp"
#include "help/gfunc.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// Entries pair by index with kIdleSpeeds, and runnormal draws that index from 0 to 3, so both
// tables and the range must change together.
const std::vector<std::vector<int>> kIdleSets = {
    {1, 2, 4, 5, 8, 2, 4, 5, 8, 2, 4, 5, 8, 2, 4, 5, 8},
    {1, 34, 1, 34, 1, 34},
    {1, 33, 26, 37, 26, 33, 26, 37, 26, 33, 26, 37, 26, 33, 26},
    {1, 34, 1, 34, 1, 34},
};
const double kIdleSpeeds[] = {0.3, 0.3, 0.2, 0.3};
}  // namespace

Mascot::Mascot(App& app, engine::Scene& page) : app_(app), page_(page) {}

MascotRef vobli1(App& app, engine::Scene& page) {
  auto m = std::make_shared<Mascot>(app, page);
  m->anchorChildren = true;
  m->obj = newAnim(app.engine, gfunc::createPathImage("imgs/vobli/vobli.png", 45));
  m->obj->setScale(0.65);
  m->insert(m->obj);
  m->setScale(app.global.dxSacle, app.global.dySacle);
  const auto box = m->localBounds();
  const double w = box.width() * m->xScale, h = box.height() * m->yScale;
  // The position is the centre of the scaled group: its left edge lies a quarter of its width from
  // x 0 and its bottom edge on y 480. A height of 200 gives y 380.
  m->x = 0.75 * w;
  m->y = 480 - h / 2;
  return m;
}

engine::TimerRef Mascot::after(double ms, std::function<void()> fn) {
  // Owned by the page while it is active and by the mascot itself: a page that starts to leave stops
  // its mascot, so no late try-again voice or unlock reaches the next page.
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  return app_.engine.clock.after(
      engine::fromMs(ms),
      [self, fn = std::move(fn)] {
        // The weak reference lets the mascot die while a timer is pending; the lock then keeps it
        // alive through fn, whose callers capture a bare this.
        if (auto s = self.lock(); s && !s->removed()) fn();
      },
      page_.watchActive());
}

void Mascot::cancelAction() {
  if (timervobli_) timervobli_->cancel();
}

void Mascot::playList(std::vector<int> frames, double speed, int loop, std::function<void()> then) {
  obj->setSpeed(speed);
  auto page = page_.watchActive();
  obj->play({.frame = std::move(frames), .loop = loop}, [page, then = std::move(then)] {
    if (page.alive() && then) then();
  });
}

void Mascot::runnormal() {
  cancelAction();
  obj->setSpeed(0.3);
  obj->stopAtFrame(1);
  obj->play({.frame = {1, 34, 1, 34, 1, 34}, .loop = 1});
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  timervobli_ = app_.engine.clock.every(
      engine::fromMs(3000),
      [this, self] {
        if (!self.lock()) return;
        const int set = app_.engine.random.between(0, 3);
        obj->setSpeed(kIdleSpeeds[set]);
        obj->play({.frame = kIdleSets[static_cast<std::size_t>(set)], .loop = 1});
      },
      0, page_.watchActive());
}

void Mascot::runcorrect(MascotOptions o, const std::function<void()>& done) {
  const int ran = o.ran.value_or(app_.engine.random.between(1, 2));
  cancelAction();
  timervobli_ = after(o.time.value_or(100), [this, ran, done] {
    obj->play(
        {.frame = ran == 1 ? std::vector<int>{1, 13, 14, 15, 16, 1} : std::vector<int>{1, 31, 32, 33, 1},
         .loop = 5});
    // Counted from the start of the frames, not their end: by default done comes 100 + 2000 = 2100
    // ms after the call. This timer isn't held in timervobli_, so a later action's cancelAction
    // doesn't stop done from running.
    page_.registry().add(app_.engine.clock.after(
        engine::fromMs(2000),
        [done] {
          if (done) done();
        },
        page_.watchActive()));
  });
}

void Mascot::runincorrect(MascotOptions o, const std::function<void()>& done) {
  auto& audio = app_.engine.audio;
  audio.stop(9);
  audio.play(app_.aud.ect.sai, {.channel = 9});
  cancelAction();
  timervobli_ = after(o.time.value_or(500), [this, done] {
    auto& a = app_.engine.audio;
    a.stop(9);
    a.play(app_.aud.ect.try_, {.channel = 9});
    playList({1, 17, 18, 19, 20, 1}, 0.1, 1, [this, done] {
      if (done)
        done();
      else
        runnormal();
    });
  });
}

void Mascot::runthink(MascotOptions o) {
  cancelAction();
  playList({9, 10, 11, 12}, 0.2, o.loop.value_or(3), [this] { runnormal(); });
}

void Mascot::runtalk(MascotOptions o) {
  // A given length sticks: after a call with 1500, later calls without a time also last 1500 ms,
  // not 2000.
  if (timetalk == 0) timetalk = 2000;
  if (o.time) timetalk = *o.time;
  cancelAction();
  const bool first = app_.engine.random.chance(0.5);
  obj->setSpeed(0.2);
  obj->play({.frame = first ? std::vector<int>{27, 28, 29, 30}
                            : std::vector<int>{1, 35, 36, 34, 35, 36, 35, 36, 35, 36},
             .loop = 0});
  timervobli_ = after(timetalk, [this] { runnormal(); });
}

void Mascot::runda(MascotOptions o) {
  cancelAction();
  playList({42, 43, 44, 45}, 0.12, o.loop.value_or(1), [this] { runnormal(); });
}

void Mascot::runnem(MascotOptions o) {
  cancelAction();
  playList({38, 39, 40, 41}, 0.2, o.loop.value_or(1), [this] { runnormal(); });
}

}  // namespace mirevo
