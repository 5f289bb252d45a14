// The reward board ("scripts.win"): twelve slots and a strip of unlocked stickers. The child drags one
// sticker onto a free slot, then the page closes and the next activity opens. A full board is
// cleared and unlocks one more sticker, up to nine. The board lasts for the run, in `global`.

#include "scripts/reward_board.hpp"

#include "help/eff.hpp"
#include "help/gfunc.hpp"
#include "scripts/reward_board_scene.hpp"
#include "sources/imgs.hpp"

namespace mirevo {
namespace reward {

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
  // Sticker i (from 1) at x 89 i - 45 in the strip, which stands at x 400: the first at stage x 444.
  // From the fifth on they would run off the stage's right edge; then the row is centred, and closer
  // and smaller where they do not fit.
  double gap = kStripGap, scale = kStripScale, first = 400 + kStripGap - 45;
  if (first + kStripGap * (n - 1) + kStripGap / 2 > kStripRight) {
    gap = std::min(kStripGap, (kStripRight - kStripLeft) / std::max(n, 1));
    scale = kStripScale * gap / kStripGap;
    first = (kStripLeft + kStripRight) / 2 - gap * (n - 1) / 2;
  }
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
  // The strip is whole now, so each listener may keep its sticker.
  for (const auto& s : stickers_)
    s.picture->onTouch([this, &s](const engine::TouchEvent& t) { return drag(s, t); });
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

void RewardBoard::hide(engine::Stage stage) {
  if (stage == engine::Stage::Will) {
    gfunc::removeArrObj(panel_->buttons());
    registry().sweep();
    app_.engine.audio.stop(6);
  } else {
    app_.engine.scenes.remove(name());
  }
}

}  // namespace reward

std::unique_ptr<engine::Scene> makeRewardBoard(App& app) {
  return std::make_unique<reward::RewardBoard>(app);
}

}  // namespace mirevo
