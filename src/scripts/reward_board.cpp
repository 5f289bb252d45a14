// The reward board ("scripts.win"): twelve slots and a strip of unlocked stickers. The child drags one
// sticker onto a free slot, then the page closes and the next activity opens. A full board is
// cleared and unlocks one more sticker, up to nine. The board lasts for the run, in `global`.

#include "scripts/reward_board.hpp"

#include "engine/engine.hpp"
#include "help/eff.hpp"
#include "help/gfunc.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "sources/page_frame.hpp"
#include "state/app.hpp"

namespace mirevo {

using namespace std::chrono_literals;
using engine::Duration;
using engine::Easing;

namespace {

constexpr int kSlots = 12, kStickers = 9;
constexpr double kSlide = 140;  // the panel and the mascot step aside by this much
// The mascot has stepped aside, so the strip may use the stage's width; stickers stand 89 apart while
// they fit, closer and smaller when they do not.
constexpr double kStripLeft = 20, kStripRight = 780, kStripGap = 89, kStripScale = 0.95;

engine::Point slotCentre(int k) {
  const int c = k / 2 + 1, r = k % 2 + 1;
  return {130.0 * c - 55, 140.0 * r - 2};
}

class RewardBoard : public engine::Scene {
 public:
  explicit RewardBoard(App& app) : Scene(app.engine), app_(app) {}
  ~RewardBoard() override {
    if (app_.global.gmang == frame_.get()) app_.global.gmang = nullptr;
  }

  void create() override;
  void show(engine::Stage stage) override;
  void hide(engine::Stage stage) override;

 private:
  struct Sticker {
    engine::ImageRef picture;
    std::string path;
  };
  void buildBoard();
  void buildStrip();
  void opened();
  bool drag(const Sticker& s, const engine::TouchEvent& t);
  void drop(const Sticker& s, engine::ImageRef copy);
  void ending();
  void close(Duration after);
  engine::TimerRef later(Duration d, std::function<void()> fn) {
    return registry().add(app_.engine.clock.after(d, std::move(fn), watchActive()));
  }
  engine::TweenRef slide(const engine::ObjectRef& obj, double dx, Duration d,
                         std::function<void()> done = {}) {
    return registry().add(app_.engine.tweens.to(obj, {.x = obj->x + dx}, d, Easing::InExpo, std::move(done)));
  }
  bool adsMayShow() { return !app_.global._isKidmode && app_.adverts().isNetworkConnection(); }

  App& app_;
  std::string titleKey_;
  engine::GroupRef bottom_, boardLayer_, top_, board_, strip_;
  std::vector<engine::ImageRef> slots_;
  std::vector<bool> taken_;
  std::vector<Sticker> stickers_;
  PageFrameRef frame_;
  ControlPanelRef panel_;
  int unlocked_ = 0;       // L: the leading run of unlocked stickers
  engine::ImageRef copy_;  // the one copy being dragged
  int dragFinger_ = -1;
  bool placed_ = false;  // one sticker a visit
};

void RewardBoard::create() {
  auto& g = app_.global;
  auto& d = app_.engine.display;
  g.win = false;
  g.isTouch = true;
  titleKey_ = app_.engine.random.chance(0.5) ? "win1" : "win2";
  for (int v : g.activewin) {
    if (v != 1) break;
    ++unlocked_;
  }
  bottom_ = d.group(&view());
  boardLayer_ = d.group(&view());
  top_ = d.group(&view());
  const Scheme& scheme = app_.imgs().colorplay[0];
  d.rect(bottom_.get(), 400, 240, 800, 480,
         engine::Color::rgb255(scheme.bgduoi.r, scheme.bgduoi.g, scheme.bgduoi.b));

  // The frame opens from closed curtains, as the closing page left them.
  g.cungmau = false;
  g.onnext = false;
  frame_ = tranpage(app_, *this, *boardLayer_);
  g.gmang = frame_.get();
  frame_->setcolor(scheme.gmang);
  top_->insert(frame_);

  auto& mascot = *frame_->vobli;
  const double h = mascot.contentHeight() * mascot.yScale;
  if (adsMayShow()) {
    panel_ = app_.func().newCreateBnt(*this);
    mascot.y = 480 - 0.75 * h;
  } else {
    panel_ = app_.func().createbtn(*this);
    mascot.y = 480 - h / 2;
  }
  top_->insert(panel_->group);
}

void RewardBoard::show(engine::Stage stage) {
  if (stage == engine::Stage::Will) {
    app_.global.curpage = "scripts.win";
    buildBoard();
    buildStrip();
    auto it = app_.imgs().title.find(titleKey_);
    app_.global.title =
        app_.engine.display.image(top_.get(), it == app_.imgs().title.end() ? "" : it->second, 400, 30);
    app_.global.title->alpha = 0;
    return;
  }
  board_->isVisible = true;
  auto move = [this](const engine::GroupRef& curtain, double y) {
    if (curtain->tween) curtain->tween->cancel();
    curtain->tween = registry().add(app_.engine.tweens.to(curtain, {.y = y}, 300ms));
  };
  move(frame_->mangtren, PageFrame::kUpperOpen);
  // Fully open: a curtain that stopped half way would hide the strip.
  move(frame_->mangduoi, PageFrame::kLowerOpen);
  slide(panel_->group, -kSlide, 200ms);
  slide(frame_->vobli, -kSlide, 800ms, [this] { opened(); });
}

void RewardBoard::buildBoard() {
  auto& g = app_.global;
  auto& d = app_.engine.display;
  board_ = d.group(boardLayer_.get());
  board_->isVisible = false;
  g.slwwin = 0;
  const auto& win = app_.imgs().win;
  for (int k = 0; k < kSlots; ++k) {
    const auto& slot = g.mauwin[static_cast<std::size_t>(k)];
    const auto at = slotCentre(k);
    auto img = d.image(board_.get(), slot.filled ? slot.sticker : win[kStickers], at.x, at.y);
    img->setScale(g.dxSacle, g.dySacle);
    slots_.push_back(img);
    taken_.push_back(slot.filled);
  }
}

void RewardBoard::buildStrip() {
  auto& g = app_.global;
  auto& d = app_.engine.display;
  const double baseline = adsMayShow() ? 430 : 480;
  std::vector<int> pool;
  for (int i = 0; i < unlocked_; ++i) pool.push_back(i);
  const int n = unlocked_;
  const double gap = std::min(kStripGap, (kStripRight - kStripLeft) / std::max(n, 1));
  const double scale = kStripScale * gap / kStripGap;
  const double first = (kStripLeft + kStripRight) / 2 - gap * (n - 1) / 2;
  strip_ = d.group(boardLayer_.get());
  strip_->x = 400;
  strip_->isVisible = false;
  for (int i = 0; i < n; ++i) {
    const auto at =
        static_cast<std::size_t>(app_.engine.random.between(0, static_cast<int>(pool.size()) - 1));
    const std::string path = app_.imgs().win[static_cast<std::size_t>(pool[at])];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    auto img = d.image(strip_.get(), path, first + gap * i - 400, 0);
    img->setScale(scale * g.dxSacle, scale * g.dySacle);
    img->y = baseline - img->height * img->yScale / 2;
    stickers_.push_back({img, path});
  }
  for (std::size_t i = 0; i < stickers_.size(); ++i)
    stickers_[i].picture->onTouch([this, i](const engine::TouchEvent& t) { return drag(stickers_[i], t); });
}

void RewardBoard::opened() {
  auto& audio = app_.engine.audio;
  panel_->group->alpha = 1;
  strip_->isVisible = true;
  app_.eff().show(strip_, Show::FromRight, {.time = 800}).then([this] {
    if (active()) app_.global.isTouch = false;
  });
  audio.stop(6);
  audio.play(app_.aud.ect.win, {.channel = 6, .loops = -1});
  app_.aud.title = app_.sound("title" + titleKey_);
  audio.play(app_.aud.title, {.channel = 1});
  app_.eff().show(app_.global.title, Show::Appear, {.time = 200});
}

bool RewardBoard::drag(const Sticker& s, const engine::TouchEvent& t) {
  auto& e = app_.engine;
  if (t.began()) {
    // One copy at a time: a second finger, or a finger after the placement, finds nothing to drag.
    if (app_.global.isTouch || copy_ || placed_ || !active()) return true;
    copy_ = e.display.image(top_.get(), s.path, t.x(), t.y());
    copy_->setScale(s.picture->xScale, s.picture->yScale);
    dragFinger_ = t.finger;
    app_.eff().click(copy_, {.time = 50});
    e.touch.setFocus(s.picture, t.finger);
    e.audio.play(app_.aud.ect.pop);
    return true;
  }
  if (!t.focused || t.finger != dragFinger_ || !copy_) return true;
  if (t.moved()) {
    copy_->moveTo(t.pos);
    const auto c = copy_->stageCenter();
    app_.func().effmove(c.x, c.y, *bottom_);
    return true;
  }
  e.touch.setFocus(nullptr, t.finger);
  dragFinger_ = -1;
  drop(s, std::exchange(copy_, nullptr));
  return true;
}

void RewardBoard::drop(const Sticker& s, engine::ImageRef copy) {
  auto& g = app_.global;
  std::optional<int> slot;
  for (int k = 0; k < kSlots && !slot && active(); ++k)
    if (!taken_[static_cast<std::size_t>(k)] && gfunc::objInObj(*copy, *slots_[static_cast<std::size_t>(k)]))
      slot = k;
  if (!slot) {
    app_.engine.tweens.to(copy, {.alpha = 0.0}, 300ms, Easing::Linear, [copy] { copy->removeSelf(); });
    return;
  }
  const auto k = static_cast<std::size_t>(*slot);
  placed_ = true;
  taken_[k] = true;
  app_.engine.audio.play(app_.aud.ect.tapdung);
  g.mauwin[k] = {true, s.path};
  if (copy->tween) copy->tween->cancel();
  slots_[k]->isVisible = false;
  copy->moveTo(slots_[k]->position());
  copy->setScale(slots_[k]->xScale, slots_[k]->yScale);
  board_->insert(copy);
  g.isTouch = true;
  g.slwin += 1;
  later(1000ms, [this] { ending(); });
}

void RewardBoard::ending() {
  auto& g = app_.global;
  if (g.slwin <= 11) return close(0ms);
  g.slwin = 0;
  for (auto& slot : g.mauwin) slot = {};
  for (auto& child : board_->children()) app_.eff().hide(child, Hide::ZoomOut, {.time = 600});
  if (unlocked_ < kStickers) {
    g.activewin[static_cast<std::size_t>(unlocked_)] = 1;
    auto fresh =
        app_.engine.display.image(top_.get(), app_.imgs().win[static_cast<std::size_t>(unlocked_)], 400, 230);
    fresh->setScale(g.dxSacle, g.dySacle);
    fresh->alpha = 0;
    later(600ms, [this, fresh] {
      app_.eff().show(fresh, Show::ZoomIn, {.time = 100});
      app_.func().clickeff1(fresh->position(), *top_);
    });
    return close(1800ms);
  }
  for (double y : {200.0, 260.0})
    for (double x : {200.0, 300.0, 400.0, 500.0, 600.0}) app_.func().clickeff1({x, y}, *top_);
  close(1100ms);
}

void RewardBoard::close(Duration wait) {
  later(wait, [this] {
    app_.eff().hide(strip_, Hide::Appear, {.time = 300}).then([this] {
      for (auto [curtain, y] : {std::pair{frame_->mangtren, PageFrame::kUpperClosed},
                                std::pair{frame_->mangduoi, PageFrame::kLowerClosed}}) {
        if (curtain->tween) curtain->tween->cancel();
        curtain->tween = registry().add(app_.engine.tweens.to(curtain, {.y = y}, 300ms));
      }
      app_.eff().hide(app_.global.title, Hide::Appear, {.time = 600});
    });
    slide(panel_->group, kSlide, 800ms);
    slide(frame_->vobli, kSlide, 800ms, [this] { later(300ms, [this] { app_.func().ranplay(); }); });
  });
}

void RewardBoard::hide(engine::Stage stage) {
  if (stage == engine::Stage::Will) {
    gfunc::removeArrObj(panel_->buttons());
    registry().sweep();
    app_.engine.audio.stop(6);
  } else {
    app_.engine.scenes.remove(name());
  }
}

}  // namespace

std::unique_ptr<engine::Scene> makeRewardBoard(App& app) {
  return std::make_unique<RewardBoard>(app);
}

}  // namespace mirevo
