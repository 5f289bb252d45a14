// Connect the dots: the child joins numbered dots in number order, and the picture they trace
// appears. The dot board does the touching and calls back when it is finished.

#include "sources/connect_dots.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr Duration kFadeIn = 300ms;

class ConnectDots : public Activity {
 public:
  explicit ConnectDots(App& app)
      : Activity(app, {.number = 11, .titleKey = "11", .caption = "noi cac diem so"}) {}

 private:
  void build() override {
    cd_ = connectdot(app(), *this, panel(), {.g1 = &exercise(), .g2 = &exercise(), .g3 = &top()},
                     [this] { solve(); });
    cd_->alpha = 0;
    exercise().insert(cd_);
    if (hint()) hint()->x = 280, hint()->y = 420;
  }

  // Input is free once the board has faded in, while the instruction may still be playing.
  Script intro() override {
    eff().show(cd_, Show::Appear, {.time = 300});
    if (hint() && cd_->tong > 1) {
      auto at = [&](int i) {
        const auto p = cd_->arrnum[static_cast<std::size_t>(i)].disc->position();
        return engine::Point{p.x + 5, p.y + 20};
      };
      hint()->runmove(10000, at(0), at(1));
    }
    // Red lines would hardly show on a deep page colour; there they are drawn dark.
    if (deepPage()) cd_->drawn = engine::Color::rgb255(60, 0, 0);
    co_await wait(kFadeIn);
    cd_->alpha = 1;
    unlock();
    cd_->pulseCurrent();
  }

  DotBoardRef cd_;
};

}  // namespace

ActivityRow connectDotsRow() {
  return {"scripts.play11", [](App& app) { return std::make_unique<ConnectDots>(app); }};
}

}  // namespace mirevo
