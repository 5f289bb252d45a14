#include "scripts/hard/balance_beam.hpp"

#include "sources/imgs.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr double kTip = 10, kSwing = 25;    // the beam's turn in degrees, a pan's rise or fall
constexpr engine::Point kCentre{460, 120};  // the beam's; the stand stands 100 below it
constexpr double kPanInset = 10;            // the pans hang this far inside the beam's ends
constexpr double kZoneBelow = 30;           // a drop zone's centre below its pan's
// The pans are drawn at this share of their picture's size: at its own size a pan's dish was no
// wider than the three weights on it, which hung over its ends.
constexpr double kPanScale = 1.15;
}  // namespace

BalanceBeam::BalanceBeam(App& app, engine::Scene& page, engine::Group& into, bool stretchZones)
    : app_(app), page_(page) {
  auto& display = app.engine.display;
  const auto& can = app.imgs().can;  // stand, beam, pan, tilt marker, level marker
  auto picture = [&](const std::string& path, double x, double y, double scale = 1) {
    auto img = display.image(&into, path, x, y);
    img->setScale(scale);
    app.ScalseObj(*img);
    return img;
  };
  tam_[0] = picture(can[3], kCentre.x, kCentre.y);
  tam_[1] = picture(can[4], kCentre.x, kCentre.y);
  tam_[0]->alpha = 0;
  chan_ = picture(can[0], kCentre.x, kCentre.y + 100);
  tay_ = picture(can[1], kCentre.x, kCentre.y);
  const auto beam = tay_->contentBounds();
  for (std::size_t i = 0; i < 2; ++i) {
    can_[i] = picture(can[2], i == 0 ? beam.left + kPanInset : beam.right - kPanInset, kCentre.y, kPanScale);
    can_[i]->y += can_[i]->contentBounds().height() / 2;
    panRest_[i] = can_[i]->y;
    khung_[i] = display.rect(&into, can_[i]->x, can_[i]->y + kZoneBelow, 200, 100);
    if (stretchZones) app.ScalseObj(*khung_[i]);
    khung_[i]->isVisible = false;
    zoneRest_[i] = khung_[i]->y;
  }
  riders_ = display.group(&into);
  // The beam and the stand stand over the pans' tops.
  into.insert(into.numChildren(), chan_);
  into.insert(into.numChildren(), tay_);
}

engine::TweenRef BalanceBeam::move(const engine::ObjectRef& obj, engine::To to) {
  return page_.registry().add(app_.engine.tweens.to(obj, to, kTilt));
}

double BalanceBeam::sink(std::size_t i) const {
  // The left pan goes down with the left end, the right one against it.
  return (i == 0 ? -kSwing : kSwing) * tilt_;
}

int BalanceBeam::tilt(int left, int right) {
  tilt_ = left > right ? -1 : left < right ? 1 : 0;
  tam_[0]->alpha = tilt_ == 0 ? 0 : 1;
  tam_[1]->alpha = tilt_ == 0 ? 1 : 0;
  move(tay_, {.rotation = kTip * tilt_});
  for (std::size_t i = 0; i < 2; ++i) {
    move(can_[i], {.y = panRest_[i] + sink(i)});
    move(khung_[i], {.y = zoneRest_[i] + sink(i)});
  }
  return tilt_;
}

}  // namespace mirevo
