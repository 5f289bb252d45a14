/*
 * Builds the curtains, blind and mascot that frame a page, then moves them as the page opens and
 * closes. The flag app.global.cungmau ties the steps together: stop reads it to close by blind or
 * by curtains, the next tranpage places the parts to match, and run opens them the same way. After
 * a skip tranpage resets the flag itself. Steps that must follow one another are chained through a
 * tween's callback or paced by a timer, and both go into the page's registry. win ends in a scene
 * change instead of a caller's callback.
 */
#include "sources/page_frame.hpp"

#include "engine/engine.hpp"
#include "help/eff.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

using engine::Easing;

namespace {
// The two pictures come back through the references, so that setcolor can tint one and setalphabi
// can fade the other later.
engine::GroupRef curtain(App& app, engine::ImageRef& picture, engine::ImageRef& overlay) {
  auto g = app.engine.display.group();
  picture = app.engine.display.image(g.get(), app.imgs().mangbi[0], 400, 145);
  overlay = app.engine.display.image(g.get(), app.imgs().mangbi[1], 400, 145);
  overlay->alpha = 0.2;
  return g;
}
}  // namespace

PageFrameRef tranpage(App& app, engine::Scene& page, engine::Group& exerciseLayer) {
  auto f = std::make_shared<PageFrame>(app, page);
  auto& display = app.engine.display;
  f->gmang = display.group(f.get());
  f->mangduoi = curtain(app, f->mang1, f->mangbi1);
  f->mangduoi->yScale = -1;  // mirrored top to bottom
  f->gmang->insert(f->mangduoi);
  f->mangtren = curtain(app, f->mang, f->mangbi);
  f->gmang->insert(f->mangtren);

  f->gmangnho = display.group(&exerciseLayer);
  for (int i = 1; i <= 9; ++i) {
    // The slats stack upwards 41 apart: i = 1 gives y 434 and i = 9 gives y 106.
    auto slat = display.image(f->gmangnho.get(), app.imgs().mangnho, 400, 475 - 41.0 * i);
    slat->dx = slat->x, slat->dy = slat->y;
    f->mangnho.push_back(slat);
  }
  // The closed blind takes every touch, so nothing under it can be touched.
  f->gmangnho->onTouch([](const engine::TouchEvent&) { return true; });

  f->vobli = vobli1(app, page);
  f->insert(f->vobli);
  f->vobli->runnormal();

  auto& g = app.global;
  // An open blind waits one page height up, at y -480, and is hidden both as a group and slat by
  // slat; moveBlind has to undo both.
  auto setBlind = [&](bool closed) {
    f->gmangnho->x = 0;
    f->gmangnho->y = closed ? 0 : -480;
    f->gmangnho->alpha = closed ? 1 : 0;
    for (auto& s : f->mangnho) s->alpha = closed ? 1 : 0;
  };
  // The skip flag is used up here. Clearing cungmau as well sends run into its curtain branch,
  // which fits the closed curtains placed below.
  if (g.onnext) {
    g.cungmau = false;
    g.onnext = false;
    app.engine.log.line("page opens after a skip: curtains closed");
    f->mangtren->y = PageFrame::kUpperClosed, f->mangduoi->y = PageFrame::kLowerClosed;
    setBlind(false);
  } else if (g.cungmau) {
    app.engine.log.line("page opens with the blind");
    f->mangtren->y = PageFrame::kUpperAway, f->mangduoi->y = PageFrame::kLowerAway;
    setBlind(true);
  } else {
    app.engine.log.line("page opens with the curtains");
    f->mangtren->y = PageFrame::kUpperClosed, f->mangduoi->y = PageFrame::kLowerClosed;
    setBlind(false);
  }
  return f;
}

// The callbacks passed in hold a raw this, so the timer is tied to the page through both its
// registry and its active watch.
engine::TimerRef PageFrame::after(double ms, std::function<void()> fn) {
  return page_.registry().add(
      app_.engine.clock.after(engine::fromMs(ms), std::move(fn), page_.watchActive()));
}

void PageFrame::setcolor(const Rgb& c) {
  const auto colour = engine::Color::rgb255(c.r, c.g, c.b);
  mang->tint = colour;
  mang1->tint = colour;
}

void PageFrame::setalphabi(double a) {
  mangbi->alpha = a;
  mangbi1->alpha = a;
}

// A curtain has one tween at a time: the running one is cancelled first, or two would pull y to
// different places.
void PageFrame::moveCurtain(const engine::GroupRef& c, double toY, double ms, std::function<void()> then) {
  if (c->tween) c->tween->cancel();
  c->tween = page_.registry().add(
      app_.engine.tweens.to(c, {.y = toY}, engine::fromMs(ms), Easing::Linear, std::move(then)));
}

// Each case sets the starting place and one axis of the target. CloseLeft, for instance, jumps to
// x -800 and slides to 0 in 500 ms.
void PageFrame::moveBlind(BlindMove move) {
  gmangnho->alpha = 1;
  for (auto& s : mangnho) s->alpha = 1;
  engine::To to;
  switch (move) {
    case BlindMove::CloseTop:
      gmangnho->y = -480, to.y = 0.0;
      break;
    case BlindMove::CloseBottom:
      gmangnho->y = 480, to.y = 0.0;
      break;
    case BlindMove::CloseLeft:
      gmangnho->x = -800, gmangnho->y = 0, to.x = 0.0;
      break;
    case BlindMove::CloseRight:
      gmangnho->x = 800, gmangnho->y = 0, to.x = 0.0;
      break;
    case BlindMove::OpenUp:
      gmangnho->y = 0, to.y = -480.0;
      break;
    case BlindMove::OpenDown:
      gmangnho->x = 0, gmangnho->y = 0, to.y = 480.0;
      break;
    case BlindMove::OpenLeft:
      gmangnho->x = 0, gmangnho->y = 0, to.x = -800.0;
      break;
    case BlindMove::OpenRight:
      gmangnho->x = 0, gmangnho->y = 0, to.x = 800.0;
      break;
  }
  page_.registry().add(app_.engine.tweens.to(gmangnho, to, engine::fromMs(500)));
}

// The repaint happens at kUpperTurn. With the curtains, done comes after 400 + 300 = 700 ms; with
// the blind, a timer calls it at 500 ms, the length of the blind's slide.
void PageFrame::run(const std::function<void()>& done) {
  auto repaint = [this] {
    if (doimau && funcngoai) funcngoai();
  };
  if (app_.global.cungmau) {
    moveCurtain(mangtren, kUpperTurn, 300, [this, repaint] {
      repaint();
      moveCurtain(mangtren, kUpperOpen, 300);
    });
    const BlindMove opens[] = {BlindMove::OpenUp, BlindMove::OpenDown, BlindMove::OpenLeft,
                               BlindMove::OpenRight};
    moveBlind(opens[app_.engine.random.between(0, 3)]);
    after(500, [done] {
      if (done) done();
    });
  } else {
    moveCurtain(mangtren, kUpperTurn, 400, [this, repaint, done] {
      repaint();
      moveCurtain(mangtren, kUpperOpen, 300, [done] {
        if (done) done();
      });
    });
    moveCurtain(mangduoi, kLowerOpen, 400);
  }
}

void PageFrame::fanfare() {
  auto& audio = app_.engine.audio;
  auto& ect = app_.aud.ect;
  if (!ect.dung.empty()) audio.play(app_.engine.random.pick(ect.dung));
  audio.play(ect.bgwin1);
  vobli->runcorrect();
}

// win is read once, before any waiting. A page that is not won still goes through the timer, with
// a delay of 0. By curtains, done comes 300 + 1400 ms after that delay.
void PageFrame::stop(const std::function<void()>& done) {
  const bool won = app_.global.win;
  if (won) fanfare();
  after(won ? 3000 : 0, [this, done] {
    app_.eff().hide(app_.global.title, Hide::Appear, {.time = 300});
    if (app_.global.cungmau) {
      moveBlind(BlindMove::CloseLeft);
      after(1000, [done] {
        if (done) done();
      });
      return;
    }
    moveCurtain(mangtren, kUpperTurn, 300, [this, done] {
      // newcolor counts from 1, so scheme 3 reads colorplay[2]. It may be unset, hence the test
      // before it is dereferenced.
      if (doimau && app_.global.newcolor) setcolor(app_.imgs().colorplay[*app_.global.newcolor - 1].gmang);
      moveCurtain(mangtren, kUpperClosed, 600);
      moveCurtain(mangduoi, kLowerClosed, 700);
      after(1400, [done] {
        if (done) done();
      });
    });
  });
}

// The curtains start closing at 3000 ms and need 300 ms; the scene changes at 4000 ms, when they
// are already shut.
void PageFrame::win() {
  app_.global.cungmau = false;
  app_.global.win = true;
  fanfare();
  after(3000, [this] {
    app_.eff().hide(app_.global.title, Hide::Appear, {.time = 300});
    moveCurtain(mangtren, kUpperClosed, 300);
    moveCurtain(mangduoi, kLowerClosed, 300);
    after(1000, [this] { app_.engine.scenes.go("scripts.win"); });
  });
}

}  // namespace mirevo
