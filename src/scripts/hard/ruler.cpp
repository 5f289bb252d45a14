// Ruler: a bar of 3 to 10 inches and a ruler below it. The child drags the ruler up under the bar;
// near the right place it snaps, and the length is shown and said.

#include "scripts/activities.hpp"
#include "scripts/activity/drag_hard.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr double kInch = 53;         // stage units of one inch, before the stretch correction
constexpr double kRulerZero = 16.5;  // the ruler's 0 mark, from its left end
constexpr engine::Point kBarAt{460, 150}, kRulerStart{460, 370}, kRulerHome{460, 380};
constexpr double kSnapReach = 10, kSnapTop = 230, kSnapBottom = 290;

class Ruler : public DragActivity {
 public:
  explicit Ruler(App& app)
      : DragActivity(app, {.number = 18, .titleKey = "_18", .openDelay = 500ms, .panelAboveTitle = false}) {}

 private:
  void build() override;
  void picked(Piece&) override;
  void moved(Piece& p, bool) override;
  void dropped(Piece& p) override;
  void showGuides(double alpha);
  Script snap();

  int ran_ = 0;  // the bar's length in inches
  engine::RectRef shape_;
  engine::ImageRef thuoc_;
  PieceRef ruler_;
  std::array<engine::RectRef, 2> guides_;
  engine::GroupRef gkq_;
  double snapX_ = 0;  // `dx`: where the ruler's 0 mark meets the bar's left end
  bool snapped_ = false;
};

void Ruler::build() {
  auto& display = engine().display;
  const auto& imgs = app().imgs();
  const double sx = app().global.dxSacle;
  ran_ = random().between(3, 10);
  numberSound(ran_);

  thuoc_ = display.image(&exercise(), imgs.thuoc, kRulerStart.x, kRulerStart.y);
  app().ScalseObj(*thuoc_);
  ruler_ = draggable(thuoc_, kRulerHome, 0, {.press = false, .trail = false});

  shape_ =
      display.rect(&exercise(), kBarAt.x, kBarAt.y, kInch * ran_, 100, engine::Color::rgb255(255, 1, 255));
  shape_->strokeWidth = 2;
  shape_->edged = true;
  app().ScalseObj(*shape_);
  const auto bar = shape_->contentBounds();
  snapX_ = bar.left + thuoc_->contentBounds().width() / 2 - kRulerZero * thuoc_->xScale;

  for (std::size_t i = 0; i < 2; ++i) {
    auto& g = guides_[i];
    g = display.rect(&exercise(), i == 0 ? bar.left + 2 * sx : bar.right - 2 * sx, bar.bottom, 4, 150,
                     engine::Color::rgb255(255, 0, 0));
    app().ScalseObj(*g);
    g->alpha = 0;
  }
  exercise().insert(exercise().numChildren(), shape_);  // the bar above the guides

  gkq_ = display.group(&exercise());
  gkq_->anchorChildren = true;
  auto num = app().number().createnum(ran_, {.size = 80});
  gkq_->insert(num);
  const auto nb = num->contentBounds();
  auto text = display.image(gkq_.get(), imgs.inches, 0, 0);
  app().ScalseObj(*text);
  const auto tb = text->contentBounds();
  text->x = nb.right + 10 + tb.width() / 2;
  text->y = nb.bottom - 5 - tb.height() / 2;
  gkq_->moveTo({460, 380});
  gkq_->alpha = 0;
}

void Ruler::showGuides(double alpha) {
  for (auto& g : guides_) g->alpha = alpha;
}

void Ruler::picked(Piece&) {
  thuoc_->toBack();  // the guides and the bar stay drawn over the ruler while it is held
  showGuides(0.5);
}

void Ruler::moved(Piece& p, bool) {
  const auto& o = *p.obj;
  if (snapped_ || o.x <= snapX_ - kSnapReach || o.x >= snapX_ + kSnapReach || o.y <= kSnapTop ||
      o.y >= kSnapBottom)
    return;
  snapped_ = true;
  endDrag();
  spawn(snap());
}

Script Ruler::snap() {
  thuoc_->x = snapX_;
  tween(thuoc_, {.y = shape_->y + thuoc_->contentBounds().height()}, 300ms);
  showGuides(0);
  func().effself(*shape_, exercise(), 100, 10);
  co_await wait(500ms);
  eff().show(gkq_, Show::ZoomIn, {.time = 300});
  co_await say(numberSound(ran_));
  co_await say(app().aud.ect.inches);
  solve();
}

void Ruler::dropped(Piece& p) {
  // Wherever it is let go, short of the snap, the ruler goes home and the child tries again.
  showGuides(0);
  flyHome(p, 300ms, engine::Easing::OutQuad, false, [this] { unlock(); });
}

}  // namespace

ActivityRow rulerRow() {
  return {"scripts.play_18", [](App& app) { return std::make_unique<Ruler>(app); }};
}

}  // namespace mirevo
