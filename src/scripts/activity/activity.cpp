/*
 * Builds a page in layers, opens it through its frame, guards its taps and tears it down. create()
 * lays down the layers and frame with input locked, the two stages of show() build the exercise
 * and start the opening, and opened() starts the voice and the intro script. Scripts wait through
 * wait(), say() and moveTo(), which turn timers, sounds and tweens into awaitable steps. The input
 * lock is one flag in the app's global state, shared between pages.
 */
#include "scripts/activity/activity.hpp"

#include "help/gfunc.hpp"
#include "scripts/activity/settle.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// The second template's own tints.
const Rgb kFixedBottom{255, 228, 191}, kFixedFrame{255, 224, 179}, kFixedSecond{254, 179, 119},
    kFixedPanel{254, 35, 232}, kFixedCurtains{254, 179, 119};
engine::Color tint(const Rgb& c) {
  return engine::Color::rgb255(c.r, c.g, c.b);
}
}  // namespace

Activity::Activity(App& app, ActivitySetup setup)
    : engine::Scene(app.engine), app_(app), setup_(setup), titleKey_(setup.titleKey) {}

Activity::~Activity() {
  // gmang is a plain pointer to a frame this page holds. It is cleared only if it still points
  // here, since a newer page may already have put its own frame there.
  if (app_.global.gmang == frame_.get()) app_.global.gmang = nullptr;
}

Eff& Activity::eff() {
  return app_.eff();
}
Func& Activity::func() {
  return app_.func();
}
engine::Engine& Activity::engine() {
  return app_.engine;
}
engine::Random& Activity::random() {
  return app_.engine.random;
}

bool Activity::deepPage() const {
  const engine::Color& c = paint_.bgduoi->fill;
  // The fixed bottom tint 255, 228, 191 gives about 0.91, so it does not count as deep.
  return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b < 0.7;  // how light it looks, 0 to 1
}

bool Activity::locked() const {
  return app_.global.isTouch;
}
void Activity::lock() {
  // The flag outlives the page, so a page that is no longer active must not change it for the one
  // that is. create() sets it directly, without this check.
  if (active()) app_.global.isTouch = true;
}
void Activity::unlock() {
  if (active()) app_.global.isTouch = false;
}

void Activity::create() {
  auto& g = app_.global;
  g.curlevel = {setup_.number, setup_.levelAsText};
  engine().log.line(name() + ": a new page");
  if (*setup_.caption) engine().log.line(setup_.caption);
  g.win = false;
  g.isTouch = true;
  // Must come before the exercise is built, because build() uses the groups, panel and frame made
  // here.
  buildLayers();
  if (setup_.buildInCreate) {
    g.curpage = "scripts.play";
    buildExerciseNow();
  }
}

void Activity::buildLayers() {
  auto& display = engine().display;
  const auto& imgs = app_.imgs();
  bottom_ = display.group();
  exerciseLayer_ = display.group();
  top_ = display.group();
  // A group of its own inside the layer, so that its alpha can hide the exercise while the frame
  // works on the whole layer.
  exercise_ = display.group(exerciseLayer_.get());

  paint_.bgduoi = display.rect(bottom_.get(), 400, 240, 800, 480, tint(kFixedBottom));
  // Sets are numbered from 1, so set 1 reads index 0; a background below 1 has no valid index.
  const auto set = static_cast<std::size_t>(setup_.background - 1);
  paint_.bg = display.image(top_.get(), imgs.bgplay[set], 400, 240);
  paint_.bg->tint = tint(kFixedFrame);
  display.image(top_.get(), imgs.fbgplay[set][0], 400, 240);
  paint_.sbg = display.image(top_.get(), imgs.sbgplay[set], 400, 240);
  paint_.sbg->tint = tint(kFixedSecond);

  if (setup_.answerPanel) {
    nenplay2_ = func().traloi2();
    nenplay2_->alpha = 0;
    if (nenplay2_->nen.size() > 1) nenplay2_->nen[1]->tint = tint(kFixedPanel);
    const auto box = nenplay2_->localBounds();
    // Placed by the panel's own size: a box of 400 by 100 would put x at 212 and y at 248.
    nenplay2_->x = 400 - 0.47 * box.width();
    nenplay2_->y = 480 - 2.32 * box.height();
    top_->insert(nenplay2_);
    paint_.nenplay2 = nenplay2_;
  }
  // Made after the panel and before the frame goes in, which gives the answers their place between
  // the two.
  answers_ = display.group(top_.get());

  frame_ = tranpage(app_, *this, *exerciseLayer_);
  app_.global.gmang = frame_.get();
  frame_->setcolor(kFixedCurtains);
  top_->insert(frame_);

  gctrl_ = func().newCreateBnt(*this);
  // Runs once paint_ holds its pieces. The fixed look skips it and keeps the tints set above.
  if (setup_.look == Look::Scheme) func().setcolorplay(paint_);
  top_->insert(gctrl_->group);

  view().insert(bottom_);
  view().insert(exerciseLayer_);
  view().insert(top_);
}

void Activity::buildExerciseNow() {
  exercise_->alpha = 0;
  if (setup_.stopInstruction) engine().audio.stop(1);
  build();
  if (setup_.hint) {
    help_ = func().helptouch();
    top_->insert(help_);
  }
}

engine::ImageRef Activity::titlePicture(engine::Group& group, double x, double y) {
  const auto& titles = app_.imgs().title;
  auto it = titles.find(titleKey_);
  return engine().display.image(&group, it == titles.end() ? std::string{} : it->second, x, y);
}

void Activity::makeTitle() {
  auto& g = app_.global;
  g.title = titlePicture(*top_, 400, setup_.titleY);
  g.title->alpha = 0;
  g.titleNumber = 0;
}

void Activity::show(engine::Stage stage) {
  auto& g = app_.global;
  if (stage == engine::Stage::Will) {
    g.curpage = "scripts.play";
    if (setup_.music) {
      if (g.music)
        engine().audio.play(app_.aud.ect.play, {.channel = 6, .loops = -1});
      else
        engine().audio.stop(6);
    }
    // The exercise comes before the title because build() may choose another title key, which
    // makeTitle() then reads.
    if (!setup_.buildInCreate) buildExerciseNow();
    makeTitle();
    if (setup_.panelAboveTitle) gctrl_->group->toFront();
    return;
  }
  exercise_->alpha = 1;
  after(setup_.openDelay, [this] { frame_->run([this] { opened(); }); });
}

void Activity::opened() {
  eff().show(app_.global.title, Show::Appear, {.time = 200});
  // Loaded before intro() is spawned, since the default intro takes its waiting time from this
  // sound.
  app_.aud.title = app_.sound("title" + titleKey_);
  play(app_.aud.title, Channel::Instruction);
  if (help_) help_->runclick(10000);
  spawn(intro());
}

Script Activity::intro() {
  // Waits by the clock for the sound's length, so stopping the voice early does not unlock input
  // early.
  co_await wait(lengthOf(app_.aud.title));
  unlock();
}

void Activity::hide(engine::Stage stage) {
  if (stage == engine::Stage::Will) {
    gfunc::removeArrObj(gctrl_->buttons());
    registry().sweep();
  } else {
    // Last step of the page's life; nothing of the page is used after it.
    engine().scenes.remove(name());
  }
}

Until Activity::wait(Duration d) {
  return Until([this, d](const engine::Resume& resume) { after(d, resume); });
}

engine::TimerRef Activity::after(Duration d, std::function<void()> fn) {
  // Registering the timer lets the sweep in hide() reach it, so a script waiting on it is not
  // resumed after the page has begun to leave.
  return registry().add(engine().clock.after(d, std::move(fn), watchActive()));
}

Until Activity::moveTo(const engine::ObjectRef& obj, engine::To to, Duration d, engine::Easing easing) {
  // The target and values are captured by copy, because the tween starts only when the wait is
  // taken up.
  return Until(
      [this, obj, to, d, easing](const engine::Resume& resume) { tween(obj, to, d, easing, resume); });
}

engine::TweenRef Activity::tween(const engine::ObjectRef& obj, engine::To to, Duration d,
                                 engine::Easing easing, std::function<void()> done) {
  return registry().add(engine().tweens.to(obj, to, d, easing, std::move(done)));
}

SoundRef Activity::numberSound(int n) {
  return app_.aud.number[n] = app_.sound(std::to_string(n));
}
SoundRef Activity::itemSound(const std::string& word) {
  return app_.aud.item[word] = app_.sound(word);
}
SoundRef Activity::letterSound(const std::string& l) {
  return app_.aud.letter[l] = app_.sound(l);
}

void Activity::play(const SoundRef& sound, Channel channel) {
  if (active()) engine().audio.play(sound, {.channel = static_cast<int>(channel)});
}

void Activity::stop(Channel channel) {
  engine().audio.stop(static_cast<int>(channel));
}

Until Activity::say(const SoundRef& sound, Channel channel) {
  return Until([this, sound, channel](const engine::Resume& resume) {
    engine().audio.play(sound, {.channel = static_cast<int>(channel)}, resume, watchActive());
  });
}

void Activity::onTap(const engine::ObjectRef& target, std::function<void()> react, Tap kind) {
  // The handler is stored on the target itself, so a strong reference in it would keep the object
  // alive for ever.
  std::weak_ptr<engine::DisplayObject> weak = target;
  target->onTouch([this, weak, react = std::move(react), kind](const engine::TouchEvent& e) {
    if (!e.began() || !active() || locked()) return true;
    auto t = weak.lock();
    if (!t) return true;
    if (kind == Tap::Answer) finishEntrance(*t);
    if (kind != Tap::Explore) {
      func().hideCtr(*gctrl_);
      eff().click(t, {.time = 50});
      // Locked before react() runs, so a second tap cannot start another judgement. The reaction
      // must lead to unlock(), as tryAgain() does, or to solve().
      lock();
    }
    react();
    return true;
  });
}

void Activity::sayOnTap(const engine::ObjectRef& target, const SoundRef& sound, Channel channel) {
  std::weak_ptr<engine::DisplayObject> weak = target;
  onTap(
      target,
      [this, weak, sound, channel] {
        // onTap() does not lock for an exploring tap, so the lock is taken here and released when
        // the voice ends.
        lock();
        if (auto t = weak.lock()) {
          finishEntrance(*t);  // a tap may come while it still comes in
          eff().click(t, {.time = 50});
        }
        if (channel != Channel::Any) stop(channel);
        // The lambda captures nothing and takes its values as parameters: those are kept with the
        // suspended coroutine, while captures would die with this temporary lambda.
        spawn([](Activity* self, SoundRef s, Channel c) -> Script {
          co_await self->say(s, c);
          self->unlock();
        }(this, sound, channel));
      },
      Tap::Explore);
}

void Activity::approve() {
  mascot().fnormal();
  play(app_.aud.ect.tapdung);
}

Until Activity::tryAgain() {
  return Until([this](const engine::Resume& resume) {
    mascot().flose({}, [this, resume] {
      // Unlocks before resuming, so that a lock taken by the resumed script stays in force.
      unlock();
      resume();
    });
  });
}

void Activity::solve() {
  // Praise and page change start once, even if several scripts reach this point.
  if (solved_ || !active()) return;
  solved_ = true;
  app_.global.win = true;
  func().ranplay();
}

}  // namespace mirevo
