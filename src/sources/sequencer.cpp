// The sequencer: draws the next activity of the chosen series, never the one just played, picks the
// colour schemes and the kind of page change, and paces the adverts.

#include <algorithm>

#include "engine/engine.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"
#include "sources/page_frame.hpp"
#include "state/adverts.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// Rows {scene, colour group} of the two series, in table order.
const std::vector<LevelRow> kEasy = {
    {1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 2},  {6, 1},  {7, 1},  {8, 1},  {9, 2},  {10, 1},
    {11, 1}, {12, 1}, {13, 1}, {14, 2}, {15, 2}, {16, 1}, {17, 1}, {18, 1}, {19, 2}, {20, 2},
    {21, 2}, {22, 1}, {23, 2}, {24, 1}, {25, 2}, {26, 2}, {27, 1}, {28, 1}, {29, 1}, {30, 1},
    {34, 1}, {35, 1}, {36, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 2}, {41, 2},
};
const std::vector<LevelRow> kHard = {
    {1, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 2},  {7, 2},  {9, 2},  {10, 2}, {11, 1}, {12, 1},
    {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1},
    {23, 1}, {24, 2}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1},
};
}  // namespace

Func::Func(App& app) : app_(app) {
  app_.global.easy = kEasy;
  app_.global.hard = kHard;
}

Func::~Func() = default;

int Func::randomScheme() {
  return app_.engine.random.between(1, static_cast<int>(app_.imgs().colorplay.size()));
}

std::string Func::sceneOf(int number) const {
  return "scripts.play" + app_.global.sublv + std::to_string(number);
}

void Func::openAtOnce(const std::string& scene, int scheme) {
  const std::string prefix = "scripts.play";
  if (scene.rfind(prefix, 0) == 0) {
    // As from the home menu: the series whose table holds the page starts, and the page stands for
    // the first draw, so its row is used up for this pass and its colour group decides whether the
    // next page comes by the blind or by the curtains.
    const bool hard = scene.rfind(prefix + "_", 0) == 0;
    if (hard)
      onhard();
    else
      oneasy();
    auto& g = app_.global;
    const std::string number = scene.substr(prefix.size() + (hard ? 1 : 0));
    const auto row = std::find_if(lvpool_.begin(), lvpool_.end(),
                                  [&](const LevelRow& r) { return std::to_string(r.scene) == number; });
    if (row != lvpool_.end()) {
      lastlv_ = g.nextlv = row->scene;
      lastgroup_ = g.mau = row->group;
      lvpool_.erase(row);
      if (lvpool_.empty()) lvpool_ = g.tpllv;
    }
    g.oldcolor = g.newcolor = scheme > 0 ? scheme : randomScheme();
    g.onnext = false;
  }
  app_.engine.scenes.reopen(scene);
}

void Func::oneasy() {
  auto& g = app_.global;
  g.mau = 0, g.cungmau = false, g.sublv = "";
  g.tpllv = g.easy;
  lvpool_ = g.tpllv;
}

void Func::onhard() {
  auto& g = app_.global;
  g.mau = 0, g.cungmau = false, g.sublv = "_";
  g.tpllv = g.hard;
  lvpool_ = g.tpllv;
}

namespace {
// Draws a row from the pool of the pass, refilled from the series when it runs out. A row drawn
// while its page is on screen is set aside for this pass.
LevelRow drawRow(engine::Random& random, std::vector<LevelRow>& pool, const std::vector<LevelRow>& series,
                 int onScreen) {
  if (pool.empty()) pool = series;
  if (pool.empty()) return {};
  LevelRow row;
  do {
    const auto at = static_cast<std::size_t>(random.between(0, static_cast<int>(pool.size()) - 1));
    row = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    if (pool.empty()) pool = series;
  } while (row.scene == onScreen && series.size() > 1);
  return row;
}
}  // namespace

LevelRow Func::getLv() {
  app_.engine.log.line("getLv");
  return drawRow(app_.engine.random, lvpool_, app_.global.tpllv, app_.global.curlevel.number);
}

void Func::expectNext() {
  // On copies: the draws of the run stay as they are.
  engine::Random random = app_.engine.random;
  std::vector<LevelRow> pool = lvpool_;
  const LevelRow row = drawRow(random, pool, app_.global.tpllv, app_.global.curlevel.number);
  if (row.scene) app_.engine.scenes.expect(sceneOf(row.scene));
}

void Func::stopAutoPlay() {
  app_.engine.log.line("logging stop auto play");
  if (autoPlayId_) {
    app_.global.isTouch = false;
    autoPlayId_->cancel();
    autoPlayId_.reset();
  }
}

void Func::starAutoPlay() {
  if (autoPlayTime_ > 0 && !autoPlayId_) {
    autoPlayId_ = app_.engine.clock.after(engine::fromMs(autoPlayTime_), [this] {
      app_.global.isTouch = true;
      if (autoPlay_) autoPlay_();
    });
  }
}

bool Func::ranplay() {
  stopAutoPlay();
  auto& g = app_.global;
  auto& scenes = app_.engine.scenes;
  auto note = [this](const LevelRow& r) {
    app_.engine.log.line("ranplay " + std::to_string(r.scene) + " (" + std::to_string(r.group) + ")");
  };

  if (g.onnext) {
    const LevelRow row = getLv();
    note(row);
    lastlv_ = g.nextlv = row.scene;
    lastgroup_ = g.mau = row.group;
    scenes.go(sceneOf(row.scene), {engine::Effect::CrossFade, engine::Duration::zero()});
    return true;
  }
  if (g.curpage == "scripts.menu") {
    const LevelRow row = getLv();
    note(row);
    lastlv_ = g.nextlv = row.scene;
    lastgroup_ = row.group;
    g.cungmau = row.group == g.mau;
    app_.engine.log.line(g.cungmau ? "cung mau" : "khac mau");
    g.mau = row.group;
    const int k = randomScheme();
    g.oldcolor = g.newcolor = k;
    scenes.go(sceneOf(row.scene), {engine::Effect::CrossFade, std::chrono::milliseconds(300)});
    return false;
  }
  if (g.curpage == "scripts.win") {
    const LevelRow row = getLv();
    note(row);
    lastlv_ = g.nextlv = row.scene;
    lastgroup_ = g.mau = row.group;
    g.oldcolor = g.newcolor;
    scenes.go(sceneOf(row.scene));
    return false;
  }

  // An activity page is ending. A page ends once: a second call from the same page (a second finger,
  // a late unlock) is ignored; only the advert's close may call again, and it is handled below.
  auto& ads = app_.adverts();
  engine::Scene* page = scenes.current();
  if (!ads.adIsShown && page && page == endingPage_ && endingWatch_.alive()) {
    app_.engine.log.line("ranplay: this page has ended already");
    return false;
  }
  if (page) endingPage_ = page, endingWatch_ = page->watchActive();
  g.slwwin += 1;
  const LevelRow row = getLv();
  note(row);
  // The page closes for seconds before the next one is built: time to get its pictures ready.
  scenes.expect(sceneOf(row.scene));
  lastlv_ = g.nextlv = row.scene;
  lastgroup_ = row.group;
  if (row.group == g.mau) {
    g.cungmau = true;
    if (g.gmang) g.gmang->doimau = false;
    g.oldcolor = g.newcolor;
    app_.engine.log.line("cung mau");
  } else {
    g.cungmau = false;
    if (g.gmang) g.gmang->doimau = true;
    g.oldcolor = g.newcolor;
    g.newcolor = randomScheme();
    app_.engine.log.line("khac mau");
  }
  if (!g.oldcolor || !g.newcolor) g.oldcolor = g.newcolor = randomScheme();
  g.mau = row.group;

  if (ads.adIsShown) {
    ads.adIsShown = false;
    scenes.go(sceneOf(row.scene));
    return false;
  }
  auto close = [this] {
    auto& gl = app_.global;
    if (gl.slwwin >= 5) {
      gl.slwwin = -1;
      if (app_.adverts().showIfDue()) return;
    }
    app_.engine.scenes.go(sceneOf(lastlv_));
  };
  if (g.gmang)
    g.gmang->stop(close);
  else
    close();
  return false;
}

}  // namespace mirevo
