/*
 * Runs scene changes as a small state machine. changeTo settles any change still running, picks or
 * builds the next scene, tells both scenes, and leaves a closing step in finishPending_ that
 * either the last tween or the next change runs. Scenes are owned by built_, reopened_ or
 * retired_, while current_ only points at one. Deletions that a scene's own callback could cause
 * are put off through engine_.defer.
 */
#include "engine/scene.hpp"

#include "engine/engine.hpp"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine), view_(engine.display.group(&engine.scenesLayer())) {
  view_->isVisible = false;
  view_->scene = this;
}

Scene::~Scene() {
  // Scripts go before the timers and tweens, so no coroutine is still waiting when those are
  // cancelled.
  scripts_.clear();
  registry_.sweep();
  life_.end();
  view_->removeSelf();
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

void SceneManager::add(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

Scene* SceneManager::find(const std::string& name) const {
  auto it = built_.find(name);
  return it == built_.end() ? nullptr : it->second.get();
}

void SceneManager::go(const std::string& name, SceneChange change) {
  changeTo(name, change, false);
}

void SceneManager::reopen(const std::string& name, SceneChange change) {
  changeTo(name, change, true);
}

void SceneManager::retire(std::unique_ptr<Scene> scene) {
  scene->destroy();
  scene->view_->isVisible = false;
  retired_.push_back(std::move(scene));
  // destroy() has run already, but the object lives on until the deferred call, since the caller
  // may be one of its own callbacks.
  engine_.defer([this] { retired_.clear(); });
}

void SceneManager::changeTo(const std::string& name, SceneChange change, bool anew) {
  auto factory = factories_.find(name);
  if (factory == factories_.end()) {
    engine_.log.line("no scene named " + name);
    return;
  }
  const bool again = anew && current_ && current_->name() == name;
  if (!again && allowChange && !allowChange(currentName(), name)) return;
  // The pending step holds plain pointers to its two scenes, so it must run before anything below
  // retires one. Going to C halfway through A to B first gives A its hide(Did) and B its
  // show(Did).
  if (finishPending_) std::exchange(finishPending_, {})();

  Scene* to = find(name);
  // Asking for the scene that is coming in still ends its running change at once, by the step
  // above.
  if (to == current_ && to && !again) return;
  if (again) {
    // The scene on screen leaves under the name it shares with its successor, so it is held apart
    // until its change has finished.
    if (reopened_) retire(std::move(reopened_));
    reopened_ = std::move(built_[name]);
    built_.erase(name);
    // An ended Life cannot be started again, so going from A to B and back to A makes a second A,
    // and create runs once more.
    to = nullptr;
  } else if (to && !to->active()) {
    // A scene that has started to leave is never shown again: it goes, and the scene is built anew.
    auto leaving = std::move(built_[name]);
    built_.erase(name);
    retire(std::move(leaving));
    to = nullptr;
  }
  if (!to) {
    auto scene = factory->second(engine_);
    scene->name_ = name;
    to = scene.get();
    // Named and stored before create runs, so find already returns the scene from inside create.
    built_[name] = std::move(scene);
    to->create();
  }
  to->view_->toFront();

  Scene* from = current_;
  previous_ = from ? from->name() : std::string{};
  current_ = to;
  changing_ = true;
  engine_.touch.cancelAll();
  engine_.touch.setSwallowing(true);

  if (from) {
    from->hide(Stage::Will);
    from->active_.end();
    // Deferred because a script of the leaving scene may have asked for this change, and a
    // coroutine must not be destroyed while it runs.
    engine_.defer([this, leaving = from, alive = from->watch()] {
      if (alive.alive() && leaving != current_) leaving->scripts_.clear();
    });
  }
  to->view_->isVisible = true;
  to->show(Stage::Will);

  // Each change has its own number, and finishing raises it again, so a late tween from a change
  // already settled finds another number and does nothing.
  const std::uint64_t id = ++changeId_;
  finishPending_ = [this, from, to, id] {
    if (id != changeId_) return;
    ++changeId_;
    finishPending_ = nullptr;
    finishChange(from, to);
  };
  auto finish = [this, id] {
    if (id == changeId_ && finishPending_) std::exchange(finishPending_, {})();
  };

  if (change.effect == Effect::None || change.time <= Duration::zero() || !from) {
    if (from) from->view_->isVisible = false;
    if (change.effect == Effect::None || change.time <= Duration::zero()) {
      finish();
      return;
    }
  }
  auto& tweens = engine_.tweens;
  auto toView = to->view_;
  if (change.effect == Effect::CrossFade || !from) {
    toView->alpha = 0;
    if (from) tweens.to(from->view_, {.alpha = 0.0}, change.time);
    tweens.to(toView, {.alpha = 1.0}, change.time, Easing::Linear, finish);
  } else {
    toView->alpha = 0;
    // With 400 ms, Fade spends 200 on the old scene and then 200 on the new one; CrossFade runs
    // both together for the full 400.
    const Duration half = change.time / 2;
    auto fromView = from->view_;
    tweens.to(fromView, {.alpha = 0.0}, half, Easing::Linear, [this, toView, half, finish] {
      engine_.tweens.to(toView, {.alpha = 1.0}, half, Easing::Linear, finish);
    });
  }
}

void SceneManager::finishChange(Scene* from, Scene* to) {
  to->view_->alpha = 1;
  const bool reopened = from && from == reopened_.get();
  if (from && from != to && (reopened || find(from->name()) == from)) {
    from->view_->isVisible = false;
    from->view_->alpha = 1;
    from->hide(Stage::Did);
  }
  // Only after hide(Did), since retire calls destroy, which must come last.
  if (reopened) retire(std::move(reopened_));
  changing_ = false;
  engine_.touch.setSwallowing(false);
  if (current_ == to) to->show(Stage::Did);
}

void SceneManager::removeAll() {
  current_ = nullptr;
  finishPending_ = nullptr;
  if (reopened_) reopened_->destroy();
  reopened_.reset();
  retired_.clear();
  // Moved out first, so a destroy() that looks up a scene finds none; the objects themselves go
  // when this function returns.
  auto built = std::move(built_);
  built_.clear();
  for (auto& [name, scene] : built) scene->destroy();
}

void SceneManager::remove(const std::string& name) {
  engine_.defer([this, name] {
    auto it = built_.find(name);
    // Checked when the deferred call runs, so a scene that has come on screen meanwhile stays, and
    // a second removal finds nothing.
    if (it == built_.end() || it->second.get() == current_) return;
    auto scene = std::move(it->second);
    built_.erase(it);
    scene->destroy();
  });
}

}  // namespace engine
