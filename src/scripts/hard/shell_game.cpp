// Shell game: an animal is shown under one of three covers, the covers are shuffled by five swaps,
// and the child taps the cover that hides it.

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kSwapLift = 5;
// Covers and animal at this size: a cover raised by its own height still stands below the frame's
// top edge.
constexpr double kSize = 0.7;
constexpr int kSwaps = 5;
constexpr auto kSwapEvery = 800ms;

class ShellGame : public Activity {
 public:
  explicit ShellGame(App& app)
      : Activity(app, {.number = 16, .titleKey = "_16", .openDelay = 500ms, .panelAboveTitle = false}) {}

 private:
  struct Cover {
    engine::GroupRef obj;
    bool correct = false;  // hides the animal
  };

  void build() override;
  Script intro() override;
  void swap(std::size_t a, std::size_t b);
  void lift(std::size_t i);
  Script reveal(std::size_t i);
  double height(std::size_t i) const { return covers_[i].obj->contentBounds().height(); }

  engine::GroupRef gobj_;
  std::array<Cover, 3> covers_;
  std::size_t id_ = 0;  // the cover over the animal
  engine::ImageRef hinh_;
};

void ShellGame::build() {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  exercise().moveTo({260, 270});
  id_ = static_cast<std::size_t>(random().between(0, 2));
  hinh_ = display.image(&exercise(), random().pick(imgs.animal), 0, 0);
  hinh_->setScale(kSize);
  app().ScalseObj(*hinh_);
  gobj_ = display.group(&exercise());
  for (std::size_t i = 0; i < 3; ++i) {
    auto& c = covers_[i];
    c.obj = display.group(gobj_.get());
    c.obj->x = 200.0 * static_cast<double>(i);
    auto bg = display.image(c.obj.get(), imgs.xephinh[1], 0, 0);
    bg->setScale(kSize);
    app().ScalseObj(*bg);
    c.correct = i == id_;
    onTap(
        c.obj, [this, i] { lift(i); }, Tap::Explore);
  }
  hinh_->moveTo(covers_[id_].obj->position());
}

void ShellGame::swap(std::size_t a, std::size_t b) {
  app().builders().swapobj(covers_[a].obj, covers_[b].obj, kSwapLift);
}

Script ShellGame::intro() {
  const auto began = engine().now();
  auto& shown = covers_[id_].obj;
  auto rise = tween(shown, {.y = -height(id_)}, 400ms);
  co_await wait(std::max(Duration::zero(), lengthOf(app().aud.title) - (engine().now() - began)));
  rise->cancel();  // a short instruction: the cover comes down from wherever it got to
  co_await moveTo(shown, {.y = 0.0}, 400ms);
  co_await wait(600ms);
  hinh_->alpha = 0;
  const int other = random().between(0, 1);
  swap(id_, (id_ + 1 + static_cast<std::size_t>(other)) % 3);
  for (int k = 1; k < kSwaps; ++k) {
    co_await wait(kSwapEvery);
    const auto a = static_cast<std::size_t>(random().between(0, 2));
    const auto b = (a + 1 + static_cast<std::size_t>(random().between(0, 1))) % 3;
    swap(a, b);
  }
  co_await wait(900ms);
  hinh_->moveTo(covers_[id_].obj->position());
  hinh_->alpha = 1;
  unlock();
}

void ShellGame::lift(std::size_t i) {
  func().hideCtr(panel());
  lock();
  spawn(reveal(i));
}

Script ShellGame::reveal(std::size_t i) {
  auto cover = covers_[i].obj;
  const bool right = covers_[i].correct;
  if (!right) {
    after(1000ms, [this, cover] { tween(cover, {.y = 0.0}, 300ms); });
  }
  co_await moveTo(cover, {.y = -height(i)}, 300ms);
  if (!right) {
    co_await tryAgain();
    co_return;
  }
  play(app().aud.ect.tapdung);
  eff().animation(hinh_, Attention::FlattenX, {.time = 500});
  func().clickeff1(hinh_->position(), exercise());
  co_await wait(700ms);
  solve();
}

}  // namespace

ActivityRow shellGameRow() {
  return {"scripts.play_16", [](App& app) { return std::make_unique<ShellGame>(app); }};
}

}  // namespace mirevo
