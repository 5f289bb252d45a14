#pragma once
// The reward board's scene: its parts are built in reward_board.cpp, the drag of a sticker and the
// close in reward_board_drag.cpp.

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "sources/func.hpp"
#include "sources/page_frame.hpp"
#include "state/app.hpp"

namespace mirevo::reward {

using namespace std::chrono_literals;
using engine::Duration;
using engine::Easing;

constexpr int kSlots = 12, kStickers = 9;
constexpr double kSlide = 140;  // the panel and the mascot step aside by this much
// The mascot has stepped aside, so the strip may use the stage's width; stickers stand 89 apart while
// they fit, closer and smaller when they do not.
constexpr double kStripLeft = 20, kStripRight = 780, kStripGap = 89, kStripScale = 0.95;

inline engine::Point slotCentre(int k) {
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
  void drop(const Sticker& s, const engine::ImageRef& copy);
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

}  // namespace mirevo::reward
