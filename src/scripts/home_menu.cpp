// The home menu: its landscape, the logo, the two series buttons, the settings button and the menu
// music. A series button sends the bus off; when it has gone, the first activity of that series opens.

#include <algorithm>

#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "help/eff.hpp"
#include "help/gfunc.hpp"
#include "scripts/menu.hpp"
#include "scripts/menu_landscape.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "state/adverts.hpp"
#include "state/app.hpp"

namespace mirevo {

using namespace std::chrono_literals;

namespace {

// Lets one press choose a series and opens its activity once the bus has driven off. create()
// resets the shared state and places the logo and buttons unseen; show() brings them in when the
// scene is fully on. A series button runs startSeries(), which sets the shared isTouch flag and
// hands ranplay() to the landscape's driveOff() as its end callback. hide() stops the wheels and
// sweeps the registry, then removes the scene.
class HomeMenu : public engine::Scene {
 public:
  explicit HomeMenu(App& app) : Scene(app.engine), app_(app) {}

  void create() override;
  void show(engine::Stage stage) override;
  void hide(engine::Stage stage) override;

 private:
  void startSeries(bool easy);

  App& app_;
  std::unique_ptr<MenuLandscape> landscape_;
  engine::ImageRef logo_;
  engine::ButtonRef easy_, hard_, settings_;
};

void HomeMenu::create() {
  auto& g = app_.global;
  auto& e = app_.engine;
  const auto& imgs = app_.imgs();
  e.audio.stopAll();
  // startSeries() sets this flag and does not clear it; were it still set here, both series
  // buttons would ignore every press.
  g.isTouch = false;
  g.hidemenu = true;
  g.oldcolor.reset();
  g.newcolor.reset();

  landscape_ = std::make_unique<MenuLandscape>(app_, *this, view());

  logo_ = e.display.image(&view(), imgs.logo[0], 400, 80);
  app_.ScalseObj(*logo_);
  logo_->isVisible = false;

  auto seriesButton = [&](const Paths& pics, double x, bool easy) {
    auto b = engine::newButton(e, &view(), {pics[0], pics[1], 134, 134}, x, 200);
    b->setScale(g.dxSacle, g.dySacle);
    b->alpha = 0;
    b->dx = b->x, b->dy = b->y;
    b->onRelease = [this, easy](engine::Button&) { startSeries(easy); };
    return b;
  };
  easy_ = seriesButton(imgs.btnpre_k, 200, true);
  hard_ = seriesButton(imgs.btnkindergarten, 600, false);

  if (g.music) e.audio.play(app_.aud.ect.menu, {.channel = 1, .loops = -1});

  settings_ = engine::newButton(e, &view(), {imgs.config[0], imgs.config[1]}, 750, 50);
  app_.ScalseObj(*settings_);
  settings_->isVisible = false;
  settings_->onRelease = [this](engine::Button&) {
    app_.engine.scenes.go("scripts.app_settings", {engine::Effect::Fade, 400ms});
  };

  if (!app_.services.platform.isWinPhone()) {
    // This timer is not in the scene's registry, so the sweep in hide() does not cover it. It
    // captures the adverts object and not the scene, and so must not be made to use `this`.
    e.clock.after(150ms, [&ads = app_.adverts()] { ads.startIfDue(); });
  }
  g.curpage = "scripts.menu";
  g.curlevel = {};
  installMenuEntryGuard(app_);
}

void HomeMenu::show(engine::Stage stage) {
  if (stage == engine::Stage::Will) {
    app_.global.slwwin = 0;
    return;
  }
  auto& eff = app_.eff();
  eff.show(logo_, Show::TopAlpha);
  eff.show(easy_, Show::FromLeft);
  eff.show(hard_, Show::FromRight);
  eff.show(settings_, Show::TopAlpha);
}

void HomeMenu::startSeries(bool easy) {
  auto& g = app_.global;
  // The first press wins: a second one, on either button, would choose a series again and start
  // the bus anew.
  if (g.isTouch) return;
  g.isTouch = true;
  if (easy)
    app_.func().oneasy();
  else
    app_.func().onhard();
  app_.func().expectNext();
  landscape_->driveOff([this] { app_.func().ranplay(); });
  auto& eff = app_.eff();
  // These exits take 1000 ms and the bus 2000 ms, so the menu is empty for about a second before
  // ranplay() runs.
  eff.hide(logo_, Hide::TopAlpha, {.time = 1000});
  eff.hide(easy_, Hide::ToLeft, {.time = 1000});
  eff.hide(hard_, Hide::ToRight, {.time = 1000});
  eff.hide(settings_, Hide::TopAlpha, {.time = 1000});
}

void HomeMenu::hide(engine::Stage stage) {
  if (stage == engine::Stage::Will) {
    gfunc::removeArrObj(std::vector<engine::ObjectRef>{easy_, hard_, settings_});
    // The wheel timer is kept by the landscape and not in the registry, so it needs its own stop
    // besides the sweep.
    landscape_->stopWheels();
    registry().sweep();
  } else {
    app_.engine.scenes.remove(name());
  }
}

}  // namespace

std::unique_ptr<engine::Scene> makeHomeMenu(App& app) {
  return std::make_unique<HomeMenu>(app);
}

std::vector<std::string> loadingAndMenuPictures(const Imgs& imgs) {
  std::vector<std::string> list = {imgs.loading, imgs.loading_text, imgs.bgmenu, imgs.menu_vobli,
                                   imgs.bus,     imgs.hhr,          imgs.khicau, imgs.logo[0]};
  for (const Paths* some : {&imgs.hr, &imgs.embe, &imgs.cay, &imgs.may, &imgs.btnpre_k, &imgs.btnkindergarten,
                            &imgs.banhbus, &imgs.config})
    list.insert(list.end(), some->begin(), some->end());
  // std::unique drops only equal neighbours, so the sort must come first; a path shared by two
  // picture sets is then listed once.
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  return list;
}

void installMenuEntryGuard(App& app) {
  if (app.services.platform.isWinPhone()) return;
  // Assigning replaces the handler set on an earlier visit, so repeated calls from create() do not
  // stack. The handler keeps a reference to app, which must outlive it.
  app.engine.scenes.allowChange = [&app](const std::string& from, const std::string& to) {
    if (to != "scripts.menu") return true;
    if (from == "scripts.menu") return false;
    app.global.slwwin = 0;
    return true;
  };
}

}  // namespace mirevo
