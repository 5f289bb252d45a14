// The loading screen: the loading picture, a pulse of its caption, a cross-fade to the home menu.

#include "engine/engine.hpp"
#include "scripts/menu.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

using namespace std::chrono_literals;

namespace {

// Leads from the loading picture to the home menu through a timer and a tween. When the scene is
// fully on, 600 ms pass, the caption grows for 500 ms, and the end of that growth asks for the
// menu, about 1100 ms in all. The timer and the tween are both put in the scene's registry.
class LoadingScreen : public engine::Scene {
 public:
  explicit LoadingScreen(App& app) : Scene(app.engine), app_(app) {}

  void create() override {
    app_.global.curpage = "scripts.menu";
    auto& display = app_.engine.display;
    display.image(&view(), app_.imgs().loading, 400, 240);
    caption_ = display.image(&view(), app_.imgs().loading_text, 400, 240);
    app_.ScalseObj(*caption_);
  }

  void show(engine::Stage stage) override {
    if (stage != engine::Stage::Did) return;
    auto& e = app_.engine;
    registry().add(e.clock.after(
        600ms,
        [this] {
          auto& en = app_.engine;
          const auto grow = engine::To::scale(1.2 * app_.global.dxSacle, 1.2 * app_.global.dySacle);
          registry().add(en.tweens.to(caption_, grow, 500ms, engine::Easing::Linear, [this] {
            app_.engine.scenes.go("scripts.menu", {engine::Effect::CrossFade, 250ms});
          }));
        },
        watchActive()));
  }

  void hide(engine::Stage stage) override {
    // The removal waits 500 ms and is left out of the registry; it copies the name and refers to
    // the engine, so it needs nothing from the scene itself.
    if (stage == engine::Stage::Did)
      app_.engine.clock.after(500ms, [&e = app_.engine, n = name()] { e.scenes.remove(n); });
  }

 private:
  App& app_;
  engine::ImageRef caption_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLoadingScreen(App& app) {
  return std::make_unique<LoadingScreen>(app);
}

}  // namespace mirevo
