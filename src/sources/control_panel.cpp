// The control panel: home, skip and speaker buttons at the left edge, with two toggles that slide the
// strip away and back. Its state, collapsed or open, carries from page to page.

#include "engine/engine.hpp"
#include "help/eff.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "sources/page_frame.hpp"
#include "state/app.hpp"

namespace mirevo {

using engine::Easing;

namespace {
constexpr double kButtonSize = 94;
// At this offset the buttons at x 55 land at -55, while show_hide_over at 130 lands at 20 and can
// still be pressed.
constexpr double kCollapsedX = -110;
}  // namespace

engine::Scene* Func::currentPage() const {
  return app_.engine.scenes.current();
}

// A skipY or docY left out is stacked 1.1 button heights below the button above it. For
// newCreateBnt the height is 94 * 0.8 = 75.2, so from home at 200 skip lands at 282.72 and the
// speaker at 365.44.
ControlPanelRef Func::buildPanel(engine::Scene& page, double buttonScale, double homeY,
                                 std::optional<double> skipY, std::optional<double> docY, double groupY) {
  auto& display = app_.engine.display;
  const auto& imgs = app_.imgs();
  auto p = std::make_shared<ControlPanel>();
  p->group = display.group();
  p->bg = display.image(p->group.get(), imgs.bgppmenu, 55, 310, 110, 392);
  p->bg->alpha = 0.5;
  auto button = [&](const Paths& pictures, double x, double y) {
    auto b = engine::newButton(app_.engine, p->group.get(),
                               {pictures[0], pictures[1], kButtonSize, kButtonSize}, x, y);
    b->setScale(buttonScale);
    app_.ScalseObj(*b);
    return b;
  };
  const double heightAtScale = kButtonSize * buttonScale;
  p->show_hide = button(imgs.show_hide, 105, 120);
  p->show_hide_over = button(imgs.show_hide_over, 130, 120);
  p->btnhome = button(imgs.btnhome, 55, homeY);
  p->btnskip = button(imgs.btnskip, 55, skipY.value_or(homeY + 1.1 * heightAtScale));
  p->btndoc = button(imgs.btndoc, 55, docY.value_or(p->btnskip->y + 1.1 * heightAtScale));

  // The handlers are stored in buttons the panel owns, so a strong pointer would form a cycle and
  // the panel would never be freed.
  std::weak_ptr<ControlPanel> weak = p;
  engine::Scene* pagePtr = &page;
  p->show_hide->onRelease = [this, weak](engine::Button&) {
    if (auto panel = weak.lock()) onhidemenu(*panel);
  };
  p->show_hide_over->onRelease = [this, weak](engine::Button&) {
    if (auto panel = weak.lock()) onshowmenu(*panel);
  };
  p->btnhome->onRelease = [this](engine::Button&) { onhome(); };
  // pagePtr is a bare pointer, so the watch is asked first and a release after the page has
  // stopped being active does nothing.
  p->btnskip->onRelease = [this, pagePtr, w = page.watchActive()](engine::Button&) {
    if (w.alive()) onskip(*pagePtr);
  };
  p->btndoc->onRelease = [this, pagePtr, w = page.watchActive()](engine::Button&) {
    if (w.alive()) ondoc(*pagePtr);
  };

  // The panel opens in the state the last page left, without a slide. A collapsed one starts at
  // half alpha at once, as no fade timer runs for it.
  const bool collapsed = app_.global.hidemenu;
  p->show_hide->alpha = collapsed ? 0 : 1;
  p->show_hide_over->alpha = collapsed ? 1 : 0;
  p->group->x = collapsed ? kCollapsedX : 0;
  p->group->y = groupY;
  p->group->alpha = collapsed ? 0.5 : 1;
  return p;
}

ControlPanelRef Func::newCreateBnt(engine::Scene& page) {
  return buildPanel(page, 0.8, 200, {}, {}, -60);
}

ControlPanelRef Func::createbtn(engine::Scene& page) {
  return buildPanel(page, 1.0, 210, 315, 420, -40);
}

// The tween is registered with the page the panel stands on, so it falls under the sweep in
// onskip. A panel outside a scene is still moved, only without that registration.
void Func::slidePanel(ControlPanel& p, double x, std::optional<double> alpha, std::function<void()> then) {
  auto* page = engine::sceneOf(*p.group);
  auto tween = app_.engine.tweens.to(p.group, {.x = x, .alpha = alpha}, std::chrono::milliseconds(300),
                                     Easing::OutExpo, std::move(then));
  if (page) page->registry().add(tween);
}

void Func::fadeLater(ControlPanel& p) {
  // Cancelling the older timer leaves at most one fade pending for a panel.
  if (p.timer) p.timer->cancel();
  std::weak_ptr<engine::Group> group = p.group;
  auto* page = engine::sceneOf(*p.group);
  p.timer = app_.engine.clock.after(std::chrono::milliseconds(1000), [group] {
    if (auto g = group.lock()) g->alpha = 0.5;
  });
  if (page) page->registry().add(p.timer);
}

void Func::onhidemenu(ControlPanel& p) {
  p.show_hide_over->alpha = 1;
  p.show_hide->alpha = 0;
  if (p.timer) p.timer->cancel();
  app_.global.hidemenu = true;
  slidePanel(p, kCollapsedX, std::nullopt);
  fadeLater(p);
}

void Func::onshowmenu(ControlPanel& p) {
  p.show_hide->alpha = 1;
  p.show_hide_over->alpha = 0;
  // A fade still pending from an earlier collapse would otherwise dim the open panel to 0.5.
  if (p.timer) p.timer->cancel();
  app_.global.hidemenu = false;
  slidePanel(p, 0, 1.0);
}

void Func::hideCtr(ControlPanel& p) {
  app_.global.hidemenu = true;
  p.show_hide->alpha = 0;
  p.show_hide_over->alpha = 1;
  if (auto hint = curhint_.lock()) hint->stop();
  // The fade is started when the slide ends, so it comes 300 + 1000 ms after the call; onhidemenu
  // starts both together and dims after 1000 ms. The watch on the group is checked before p is
  // used.
  slidePanel(p, kCollapsedX, std::nullopt, [this, &p, alive = p.group->watch()] {
    if (alive.alive()) fadeLater(p);
  });
}

void Func::shCtr(ControlPanel& p) {
  if (p.timer) p.timer->cancel();
  if (app_.global.hidemenu) {
    app_.global.hidemenu = false;
    slidePanel(p, 0, 1.0);
  } else {
    app_.global.hidemenu = true;
    slidePanel(p, kCollapsedX, std::nullopt);
    fadeLater(p);
  }
}

void Func::onhome() {
  if (skiplock_) return;
  stopAutoPlay();
  app_.engine.scenes.go("scripts.menu", {engine::Effect::CrossFade, std::chrono::milliseconds(300)});
}

void Func::onskip(engine::Scene& page) {
  if (skiplock_) return;
  skiplock_ = true;
  auto& g = app_.global;
  // Empty colours make the next setcolorplay draw a fresh scheme.
  g.oldcolor.reset();
  g.newcolor.reset();
  g.onnext = true;
  g.win = false;
  // The sweep comes before ranplay, so it works on what the old page had registered and not on
  // anything ranplay sets going.
  page.registry().sweep();
  ranplay();
  // This timer is kept out of the page's registry on purpose of the lock: if it were dropped with
  // the page, skiplock_ would stay true and home and skip would stop answering.
  app_.engine.clock.after(std::chrono::milliseconds(500), [this] { skiplock_ = false; });
}

void Func::ondoc(engine::Scene& page) {
  auto& g = app_.global;
  if (g.isTouch) return;
  auto& audio = app_.engine.audio;
  audio.play(app_.aud.title, {.channel = 1});
  if (g.curlevel.isText(30)) {
    // The number is spoken over the last two seconds of the title: a title of 3500 ms gives a
    // delay of 1500, and one shorter than 2000 ms gives 0.
    const double delay = std::max(0.0, engine::toMs(engine::Audio::lengthOf(app_.aud.title)) - 2000);
    // The number is copied at the press, so a later change of titleNumber does not alter what is
    // spoken. A number without a sound is passed over.
    const int sides = g.titleNumber;
    page.registry().add(app_.engine.clock.after(
        engine::fromMs(delay),
        [this, sides] {
          auto it = app_.aud.number.find(sides);
          if (it != app_.aud.number.end()) app_.engine.audio.play(it->second, {.channel = 2});
        },
        page.watchActive()));
  }
  if (g.title) {
    g.title->alpha = 0;
    app_.eff().show(g.title, Show::Appear, {.time = 200});
  }
}

void Func::setcolorplay(const PagePaint& paint) {
  auto& g = app_.global;
  // Schemes count from 1 and the table from 0. A number outside the table leaves the page as it
  // is, and parts missing from paint are skipped.
  auto paintWith = [this, paint](int scheme) {
    const auto& colours = app_.imgs().colorplay;
    if (scheme < 1 || scheme > static_cast<int>(colours.size())) return;
    const Scheme& s = colours[static_cast<std::size_t>(scheme - 1)];
    auto tint = [](const Rgb& c) { return engine::Color::rgb255(c.r, c.g, c.b); };
    if (app_.global.gmang) app_.global.gmang->setcolor(s.gmang);
    if (paint.sbg) paint.sbg->tint = tint(s.sbg);
    if (paint.bg) paint.bg->tint = tint(s.bg);
    if (paint.bgduoi) paint.bgduoi->fill = tint(s.bgduoi);
    if (paint.nenplay2 && paint.nenplay2->nen.size() > 1) paint.nenplay2->nen[1]->tint = tint(s.nenplay2);
  };
  if (g.gmang) {
    // newcolor is read when the frame calls back, not now, so a scheme set in between is the one
    // painted.
    g.gmang->funcngoai = [this, paintWith] {
      if (app_.global.newcolor) paintWith(*app_.global.newcolor);
    };
  }
  // If either colour is missing both are set to the same scheme, which is what lets the lines
  // below dereference them unchecked.
  if (!g.oldcolor || !g.newcolor) {
    g.oldcolor = g.newcolor = randomScheme();
  }
  int scheme;
  // With cungmau the page starts in the old scheme and takes the new one when funcngoai runs;
  // otherwise the new one is painted at once.
  if (g.cungmau) {
    scheme = *g.oldcolor;
    if (g.gmang) g.gmang->doimau = true;
  } else {
    scheme = *g.newcolor;
    if (g.gmang) g.gmang->doimau = false;
  }
  paintWith(scheme);
}

AnswerPanelRef Func::traloi2() {
  auto panel = std::make_shared<AnswerPanel>();
  for (const auto& path : app_.imgs().traloi2)
    panel->nen.push_back(app_.engine.display.image(panel.get(), path, 400, 240));
  return panel;
}

HintRef Func::helptouch() {
  auto hint = std::make_shared<Hint>();
  hint->width = hint->height = 10;
  hint->alpha = 0;
  // The link is weak, so the caller has to keep the returned hint; once it is gone hideCtr finds
  // nothing to stop.
  curhint_ = hint;
  return hint;
}

}  // namespace mirevo
