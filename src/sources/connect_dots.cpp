/*
 * Runs a dot-to-dot board from the choice of its picture to the reveal. connectdot takes an
 * outline from a pool kept in app.global, lays numbered discs along it and routes their touches to
 * ontouchdot. During a drag ontouchdot redraws the band and calls reach when the next disc is hit;
 * reach moves sl on by one and hands over to finish after the last disc. finish works through two
 * page timers and ends by calling done.
 */
#include "sources/connect_dots.hpp"

#include "help/eff.hpp"
#include "help/gfunc.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// The order matches the pictures in Imgs::noiso, as connectdot uses k - 1 for both. A first point
// is not repeated at the end, because connectdot adds the closing line itself.
const std::vector<std::vector<engine::Point>> kOutlines = {
    {{470, 121},
     {532, 199},
     {635, 233},
     {567, 317},
     {577, 421},
     {470, 383},
     {358, 421},
     {368, 317},
     {306, 233},
     {409, 199}},
    {{463, 115}, {609, 160}, {599, 332}, {463, 421}, {317, 332}, {306, 160}},
    {{349, 121}, {582, 121}, {661, 232}, {650, 350}, {516, 412}, {302, 396}, {280, 270}},
    {{404, 124}, {535, 124}, {577, 420}, {358, 420}},
    {{483, 119}, {668, 219}, {641, 380}, {265, 421}, {261, 293}},
    {{460, 119}, {676, 230}, {676, 418}, {255, 418}, {255, 230}},
};
constexpr const char* kPool = "connect";  // the outlines not yet shown in this cycle
const engine::Point kPicture{470, 280};
constexpr double kLineWidth = 5, kLineAlpha = 0.5;

engine::LineRef drawLine(engine::Engine& engine, engine::Group& group, engine::Point a, engine::Point b,
                         engine::Color c) {
  auto line = engine.display.line(&group, a, b, kLineWidth, c);
  line->alpha = kLineAlpha;
  return line;
}

// Six boards in a row show six different pictures.
int drawOutline(App& app) {
  auto& bags = app.global.bags;
  auto it = bags.find(kPool);
  // A missing or empty pool starts a new cycle, so the last picture of one cycle can also be the
  // first of the next.
  if (it == bags.end() || it->second.empty())
    it = bags.insert_or_assign(kPool, std::vector<int>{1, 2, 3, 4, 5, 6}).first;
  auto& pool = it->second;
  const auto at = static_cast<std::size_t>(app.engine.random.between(0, static_cast<int>(pool.size()) - 1));
  const int k = pool[at];
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  // Erasing the entry ends the life of pool, so k is copied out before it.
  if (pool.empty()) bags.erase(it);
  return k;
}

}  // namespace

const std::vector<engine::Point>& dotOutline(int k) {
  return kOutlines[static_cast<std::size_t>(k - 1)];
}

DotBoardRef connectdot(App& app, engine::Scene& page, ControlPanel& gctrl, DotLayers layers,
                       std::function<void()> done) {
  auto& d = app.engine.display;
  auto& random = app.engine.random;
  const int k = drawOutline(app);
  const auto& outline = dotOutline(k);
  const int n = static_cast<int>(outline.size());

  auto board = std::make_shared<DotBoard>();
  board->app_ = &app, board->page_ = &page, board->gctrl_ = &gctrl;
  board->layers_ = layers, board->done_ = std::move(done);
  board->gline = d.group(board.get());
  board->gtpl = d.group(board.get());
  board->gnum = d.group(board.get());

  // The numbers run from f to f + n - 1 and end at 10 * t + 10 at most, so never above 100; n must
  // not exceed 11. With n = 4 and t = 3, f is 30 to 37 and the last number 33 to 40. s turns the
  // start: with n = 10 and s = 4 the first disc takes outline[3] and the eighth wraps to
  // outline[0].
  const int s = random.between(1, n), t = random.between(1, 9);
  const int f = random.between(10 * t, 10 * t + 11 - n);
  for (int i = 0; i < n; ++i) {
    auto disc = app.number().createtronnum(f + i, 50);
    disc->tron2->tint = engine::Color::rgb255(0, 203, 203);
    disc->moveTo(outline[static_cast<std::size_t>((s - 1 + i) % n)]);
    board->gnum->insert(disc);
    // The board holds the disc, so a strong pointer in the disc's own handler would keep both
    // alive for good.
    std::weak_ptr<DotBoard> weak = board;
    disc->onTouch([weak, i](const engine::TouchEvent& e) {
      if (auto b = weak.lock()) b->ontouchdot(static_cast<std::size_t>(i), e);
      return true;
    });
    board->arrnum.push_back({disc});
  }
  // The closing line is there from the start, which leaves n - 1 lines for the child to draw.
  board->arrnum.back().line =
      drawLine(app.engine, *board->gline, board->arrnum.back().disc->position(),
               board->arrnum.front().disc->position(), engine::Color::rgb255(255, 0, 255));
  board->arrnum.front().ok = true;
  board->tong = n;
  board->hinh =
      d.image(board.get(), app.imgs().noiso[static_cast<std::size_t>(k - 1)], kPicture.x, kPicture.y);
  board->hinh->alpha = 0;
  return board;
}

void DotBoard::pulse(std::size_t i) {
  if (i >= arrnum.size()) return;
  arrnum[i].disc->alpha = 1;
  app_->eff().effScale(arrnum[i].disc, {.time = 300, .scale = engine::Point{0.8, 0.8}});
}

void DotBoard::pulseCurrent() {
  pulse(static_cast<std::size_t>(sl - 1));
}

void DotBoard::later(engine::Duration d, std::function<void()> fn) {
  page_->registry().add(app_->engine.clock.after(d, std::move(fn), page_->watchActive()));
}

void DotBoard::endDrag() {
  for (auto& l : arrline) gfunc::removeObj(l);
  arrline.clear();
  // The focus is released by finger id, so finger_ is reset after this.
  if (finger_) app_->engine.touch.setFocus(nullptr, *finger_);
  finger_.reset();
}

void DotBoard::ontouchdot(std::size_t i, const engine::TouchEvent& e) {
  Dot& dot = arrnum[i];
  if (!page_->active()) return;  // a page that is leaving takes no more strokes
  if (e.began()) {
    // One drag at a time: a second finger on the current dot starts nothing.
    if (!dot.ok || finger_ || app_->global.isTouch) return;
    app_->func().hideCtr(*gctrl_);
    app_->eff().click(dot.disc, {.time = 50});
    app_->engine.audio.play(app_->aud.ect.pop, {});
    finger_ = e.finger;
    app_->engine.touch.setFocus(dot.disc, e.finger);
    pulse(i + 1);
    return;
  }
  if (!finger_ || e.finger != *finger_) return;
  if (e.finished()) {
    endDrag();
    return;
  }
  app_->func().effmove(e.x(), e.y(), *layers_.g2);
  // The current dot comes from sl, not i: one drag can pass several dots, while i stays the index
  // of the disc whose handler runs.
  const Dot& current = arrnum[static_cast<std::size_t>(sl - 1)];
  for (auto& l : arrline) gfunc::removeObj(l);
  arrline = {drawLine(app_->engine, *gtpl, current.disc->position(), e.pos, drawn)};
  // sl is a valid index here, since reaching the last dot ends the drag and leaves no dot with ok
  // set.
  const Dot& next = arrnum[static_cast<std::size_t>(sl)];
  if (gfunc::posInObj(e.pos, next.disc.get())) reach();
}

void DotBoard::reach() {
  auto& cur = arrnum[static_cast<std::size_t>(sl - 1)];
  auto& next = arrnum[static_cast<std::size_t>(sl)];
  app_->engine.audio.play(app_->aud.ect.pop, {});
  app_->eff().show(next.disc, Show::ZoomOut, {.time = 50});
  cur.line = drawLine(app_->engine, *gline, cur.disc->position(), next.disc->position(), drawn);
  cur.ok = false;
  next.ok = true;
  ++sl;
  // With four dots sl becomes 2, 3, then 4, and the third reach falls through to the end. Before
  // that, index sl is the dot after the new current one.
  if (sl < tong) {
    pulse(static_cast<std::size_t>(sl));
    return;
  }
  app_->global.isTouch = true;
  endDrag();
  gfunc::removeObj(gtpl);
  next.ok = false;  // presses after the end do nothing
  finish();
}

void DotBoard::finish() {
  std::weak_ptr<DotBoard> weak = std::static_pointer_cast<DotBoard>(shared_from_this());
  later(std::chrono::milliseconds(1000), [weak] {
    auto b = weak.lock();
    if (!b) return;
    auto& eff = b->app_->eff();
    eff.show(b->hinh, Show::Appear, {.time = 1000});
    const auto c = b->hinh->stageCenter();
    for (auto p : {c, engine::Point{c.x - 150, c.y}, engine::Point{c.x + 150, c.y},
                   engine::Point{c.x, c.y - 150}, engine::Point{c.x, c.y + 150}})
      b->app_->func().clickeff1(p, *b->layers_.g3);
    eff.hide(b->gline, Hide::Appear, {.time = 500});
    eff.hide(b->gnum, Hide::Appear, {.time = 500});
    // This wait starts when the first one fires, so done_ runs 1000 + 2000 ms after the last dot.
    // It must hold a callable, as calling an empty std::function throws.
    b->later(std::chrono::milliseconds(2000), [weak] {
      if (auto b2 = weak.lock()) b2->done_();
    });
  });
}

}  // namespace mirevo
