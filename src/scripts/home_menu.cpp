// The home menu: a living landscape (clouds, balloons, passing trees, walking children, a scrolling
// fence, a waiting bus), the logo, the two series buttons, the settings button and the menu music.
// A series button sends the bus off; when it has gone, the first activity of that series opens.

#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "help/eff.hpp"
#include "help/gfunc.hpp"
#include "scripts/menu.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "state/adverts.hpp"
#include "state/app.hpp"

namespace mirevo {

using namespace std::chrono_literals;

namespace {

using engine::Easing;

class HomeMenu : public engine::Scene {
 public:
  explicit HomeMenu(App& app) : Scene(app.engine), app_(app) {}

  void create() override;
  void show(engine::Stage stage) override;
  void hide(engine::Stage stage) override;

 private:
  engine::ImageRef picture(const std::string& path, double x, double y, bool corrected = true,
                           engine::Group* layer = nullptr);
  engine::TweenRef move(const engine::ObjectRef& obj, engine::To to, double ms,
                        std::function<void()> then = {});
  void removeAtEnd(const engine::ObjectRef& obj, engine::To to, double ms);
  engine::TimerRef every(double ms, std::function<void()> fn);
  // One of two copies that follow each other without a gap: the leading copy first moves to left,
  // the other to middle; then each runs left, restart, middle, left, ...
  void scroll(const engine::ObjectRef& obj, bool leading, double left, double middle, double restart,
              double ms);
  void sendCloud(double x, double y);
  void sendBalloon();
  void sendTree(double x, double distance);
  void sendChild(int which, double x, double ms);
  void startSeries(bool easy);
  int rand(int a, int b) { return app_.engine.random.between(a, b); }

  App& app_;
  engine::GroupRef scenery_;
  // What comes and goes keeps its depth: the sky, then the trees, then the children, all behind the
  // mascot, the fence and the bus.
  engine::GroupRef sky_, trees_, children_;
  engine::GroupRef bus_;
  engine::ImageRef wheel1_, wheel2_, logo_;
  engine::ButtonRef easy_, hard_, settings_;
  engine::TimerRef wheels_;
  int cloudTicks_ = 0, childTicks_ = 0;
  std::vector<std::shared_ptr<std::function<void()>>> scrollers_;
};

engine::ImageRef HomeMenu::picture(const std::string& path, double x, double y, bool corrected,
                                   engine::Group* layer) {
  auto img = app_.engine.display.image(layer ? layer : scenery_.get(), path, x, y);
  if (corrected) app_.ScalseObj(*img);
  return img;
}

engine::TweenRef HomeMenu::move(const engine::ObjectRef& obj, engine::To to, double ms,
                                std::function<void()> then) {
  return registry().add(app_.engine.tweens.to(obj, to, engine::fromMs(ms), Easing::Linear, std::move(then)));
}

void HomeMenu::removeAtEnd(const engine::ObjectRef& obj, engine::To to, double ms) {
  std::weak_ptr<engine::DisplayObject> weak = obj;
  move(obj, to, ms, [weak] {
    if (auto o = weak.lock()) o->removeSelf();
  });
}

engine::TimerRef HomeMenu::every(double ms, std::function<void()> fn) {
  return registry().add(app_.engine.clock.every(engine::fromMs(ms), std::move(fn), 0, watchActive()));
}

void HomeMenu::scroll(const engine::ObjectRef& obj, bool leading, double left, double middle, double restart,
                      double ms) {
  // The scene keeps each scroll's step; the step holds itself only weakly, so nothing loops.
  auto step = std::make_shared<std::function<void()>>();
  scrollers_.push_back(step);
  std::weak_ptr<engine::DisplayObject> weak = obj;
  std::weak_ptr<std::function<void()>> self = step;
  *step = [this, weak, self, left, middle, restart, ms] {
    auto o = weak.lock();
    auto again = self.lock();
    if (!o || !again) return;
    if (std::abs(o->x - left) < 1e-6) {
      o->x = restart;
      move(o, {.x = middle}, ms, *again);
    } else {
      move(o, {.x = left}, ms, *again);
    }
  };
  move(obj, {.x = leading ? left : middle}, ms, *step);
}

void HomeMenu::sendCloud(double x, double y) {
  const auto& may = app_.imgs().may;
  auto cloud = picture(may[static_cast<std::size_t>(rand(0, static_cast<int>(may.size()) - 1))], x, y, true,
                       sky_.get());
  removeAtEnd(cloud, {.x = -100.0}, 40000);
}

void HomeMenu::sendBalloon() {
  const double x = 10.0 * rand(40, 80);
  auto balloon = picture(app_.imgs().khicau, x, 600, true, sky_.get());
  removeAtEnd(balloon, {.x = x - 400, .y = -100.0, .xScale = 0.8, .yScale = 0.8}, 20000);
}

void HomeMenu::sendTree(double x, double toX) {
  const auto& cay = app_.imgs().cay;
  auto tree = picture(cay[static_cast<std::size_t>(rand(0, static_cast<int>(cay.size()) - 1))], x, 0, true,
                      trees_.get());
  tree->y = 480 - tree->contentHeight() * tree->yScale / 2;
  move(tree, {.x = toX}, 40000);
}

void HomeMenu::sendChild(int which, double x, double ms) {
  auto child = picture(app_.imgs().embe[static_cast<std::size_t>(which)], x, 420, true, children_.get());
  removeAtEnd(child, {.x = -50.0}, ms);
}

void HomeMenu::create() {
  auto& g = app_.global;
  auto& e = app_.engine;
  const auto& imgs = app_.imgs();
  e.audio.stopAll();
  g.isTouch = false;
  g.hidemenu = true;
  g.oldcolor.reset();
  g.newcolor.reset();

  scenery_ = e.display.group(&view());
  picture(imgs.bgmenu, 400, 240, false);
  sky_ = e.display.group(scenery_.get());
  trees_ = e.display.group(scenery_.get());
  children_ = e.display.group(scenery_.get());

  sendCloud(900, rand(150, 230));
  every(40000, [this] {
    ++cloudTicks_;
    sendCloud(900, 10.0 * rand(2, 6));
    if (cloudTicks_ % 5 == 0) sendCloud(1000, 30);
  });

  sendBalloon();
  every(40000, [this] { sendBalloon(); });

  {
    const double x = 100.0 * rand(4, 8);
    sendTree(x, x - 1300);
  }
  every(30000, [this] { sendTree(1000, -300); });

  sendChild(rand(0, 1), 850, 30000);
  every(30000, [this] {
    ++childTicks_;
    if (childTicks_ % 5 == 0) {
      sendChild(0, 850, 30000);
      sendChild(1, 950, 34100);
    } else {
      sendChild(rand(0, 1), 850, 30000);
    }
  });

  auto mascot = picture(imgs.menu_vobli, 0, 410, false);
  mascot->xScale = -1;  // faces the bus
  app_.ScalseObj(*mascot);
  mascot->x = mascot->contentWidth() * std::abs(mascot->xScale) / 2 + 15;

  // The fence: a rail and two rows of coloured pickets that scroll without a gap.
  auto rail = picture(imgs.hr[0], 400, 450, false);
  rail->tint = {0.4, 41.0 / 255, 0};
  std::array<engine::GroupRef, 2> rows;
  for (auto& row : rows) {
    row = e.display.group(scenery_.get());
    for (int i = 1; i <= 9; ++i) {
      auto picket = e.display.image(row.get(), imgs.hr[1], 100.0 * i - 100, 450);
      picket->xScale = 0.7;
      app_.ScalseObj(*picket);
      picket->tint = engine::Color::rgb255(rand(100, 255), rand(100, 255), rand(100, 255));
    }
  }
  rows[1]->x = rows[0]->contentBounds().right + 50;  // its first picket 50 right of the first row
  scroll(rows[0], true, -800, 200, 1200, 30000);
  scroll(rows[1], false, -800, 200, 1200, 30000);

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
      0, watchActive());

  // The front strip.
  auto strip1 = picture(imgs.hhr, 400, 450, false);
  auto strip2 = picture(imgs.hhr, 1200, 450, false);
  scroll(strip1, true, -400, 400, 1200, 20000);
  scroll(strip2, false, -400, 400, 1200, 20000);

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
  if (g.isTouch) return;
  g.isTouch = true;
  if (easy)
    app_.func().oneasy();
  else
    app_.func().onhard();
  if (bus_->tween) bus_->tween->cancel();
  if (wheels_) wheels_->cancel();
  bus_->tween = move(bus_, {.x = 1100.0}, 2000, [this] { app_.func().ranplay(); });
  auto& eff = app_.eff();
  eff.hide(logo_, Hide::TopAlpha, {.time = 1000});
  eff.hide(easy_, Hide::ToLeft, {.time = 1000});
  eff.hide(hard_, Hide::ToRight, {.time = 1000});
  eff.hide(settings_, Hide::TopAlpha, {.time = 1000});
}

void HomeMenu::hide(engine::Stage stage) {
  if (stage == engine::Stage::Will) {
    gfunc::removeArrObj(std::vector<engine::ObjectRef>{easy_, hard_, settings_});
    if (wheels_) wheels_->cancel();
    registry().sweep();
  } else {
    app_.engine.scenes.remove(name());
  }
}

}  // namespace

std::unique_ptr<engine::Scene> makeHomeMenu(App& app) {
  return std::make_unique<HomeMenu>(app);
}

void installMenuEntryGuard(App& app) {
  if (app.services.platform.isWinPhone()) return;
  app.engine.scenes.allowChange = [&app](const std::string& from, const std::string& to) {
    if (to != "scripts.menu") return true;
    if (from == "scripts.menu") return false;
    app.global.slwwin = 0;
    return true;
  };
}

}  // namespace mirevo
