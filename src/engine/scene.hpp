#pragma once
// Scenes and their changes.
//
// A change builds the next scene (create) if it is not built yet, then runs, in this order:
// old hide(Will), new show(Will), the visual change, old hide(Did), new show(Did). While a change
// runs, touches are swallowed and held ones cancelled. A scene's registry, scripts and Life are its
// own: sweeping them when it leaves touches nothing of the next scene. When a scene starts to leave,
// its active Life ends and its scripts are dropped at the next safe point, so nothing of it acts on the
// next one. Removing a scene is deferred likewise, so a scene may remove itself from its callbacks.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/display.hpp"
#include "engine/life.hpp"
#include "engine/registry.hpp"
#include "engine/script.hpp"

namespace engine {

class Engine;

enum class Stage { Will, Did };  // the two phases of show and hide

class Scene {
 public:
  explicit Scene(Engine& engine);
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Contracts for subclasses:
  // create: build the view; runs once, before the first show.
  virtual void create() {}
  // show: Will before the scene comes on screen, Did once it is there.
  virtual void show(Stage) {}
  // hide: Will when it starts to leave, Did once it is off screen.
  virtual void hide(Stage) {}
  // destroy: last words before the scene's objects go.
  virtual void destroy() {}

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  Group& view() const { return *view_; }
  const GroupRef& viewRef() const { return view_; }
  Registry& registry() { return registry_; }
  Scripts& scripts() { return scripts_; }
  // Turns false when the scene is destroyed.
  Life::Watch watch() const { return life_.watch(); }
  // Turns false when the scene starts to leave: its timers, sounds and scripts must not act on what
  // comes next. Callbacks of the page itself should be owned by this one.
  Life::Watch watchActive() const { return active_.watch(); }
  bool active() const { return active_.alive(); }

 private:
  friend class SceneManager;
  Engine& engine_;
  std::string name_;
  GroupRef view_;
  Registry registry_;
  Scripts scripts_;
  Life life_;
  Life active_;
};

enum class Effect { None, Fade, CrossFade };

struct SceneChange {
  Effect effect = Effect::None;
  Duration time{};
};
static_assert(std::is_trivially_destructible_v<SceneChange>);

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>(Engine&)>;
  explicit SceneManager(Engine& engine);

  void add(const std::string& name, Factory factory);
  bool knows(const std::string& name) const { return factories_.count(name) > 0; }

  // Changes to the named scene; an unknown name logs a line and changes nothing, and so does a
  // change to the scene on screen.
  void go(const std::string& name, SceneChange change = {});
  // As go, except that the scene on screen, asked for again, leaves as any scene leaves and a new
  // one is built in its place, as on a later visit. For tools that open scenes on demand; the hook
  // allowChange is not asked about such a change, since no other scene takes part in it.
  void reopen(const std::string& name, SceneChange change = {});
  // Destroys a scene that is not on screen (deferred to the next safe point).
  void remove(const std::string& name);
  // Destroys every scene now; for whoever owns what the scenes use, before it goes.
  void removeAll();

  Scene* current() const { return current_; }
  std::string currentName() const { return current_ ? current_->name() : std::string{}; }
  // The scene that was on screen before the last change began.
  const std::string& previousName() const { return previous_; }
  Scene* find(const std::string& name) const;
  bool changing() const { return changing_; }
  // Hook called whenever a change begins: (from, to). The app guards some changes with it.
  std::function<bool(const std::string& from, const std::string& to)> allowChange;
  // Says that the named scene is likely to come next, so that whoever draws can get its pictures
  // ready beforehand. Only a hint: nothing is built, and nothing need follow.
  void expect(const std::string& name) const {
    if (expected && knows(name)) expected(name);
  }
  std::function<void(const std::string& name)> expected;

 private:
  void changeTo(const std::string& name, SceneChange change, bool anew);
  void finishChange(Scene* from, Scene* to);
  void retire(std::unique_ptr<Scene> scene);
  Engine& engine_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<Scene>> built_;
  std::vector<std::unique_ptr<Scene>> retired_;  // left and replaced; they go at the next safe point
  std::unique_ptr<Scene> reopened_;              // the one left by a reopen, until its change ends
  Scene* current_ = nullptr;
  std::string previous_;
  bool changing_ = false;
  std::uint64_t changeId_ = 0;
  std::function<void()> finishPending_;
};

}  // namespace engine
