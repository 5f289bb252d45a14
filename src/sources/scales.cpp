// The balance scales: a stand, a beam and two pans; the beam tips towards the heavier load.

#include "engine/engine.hpp"
#include "sources/builders.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr double kBeamY = -100;
constexpr double kPanInset = 10;  // a pan hangs this far inside its end of the beam
constexpr double kTip = 10;       // degrees the beam turns
constexpr double kSwing = 30;     // how far a pan rises or sinks
constexpr auto kBalanceTime = std::chrono::milliseconds(200);
}  // namespace

BalanceScalesRef Builders::createcan() {
  auto& display = app_.engine.display;
  const auto& can = app_.imgs().can;  // stand, beam, pan, centre, level marker
  auto s = std::make_shared<BalanceScales>(app_.engine.tweens);
  s->chan = display.image(s.get(), can[0], 0, 0);
  s->tay = display.image(s.get(), can[1], 0, kBeamY);
  s->tam1 = display.image(s.get(), can[3], 0, kBeamY);
  s->tam2 = display.image(s.get(), can[4], 0, kBeamY);
  s->tam2->alpha = 0;

  const engine::Box beam = s->tay->contentBounds();
  auto pan = [&](engine::ImageRef& picture, engine::RectRef& zone, double x) {
    auto g = std::make_shared<ScalePan>();
    s->insert(g);
    picture = display.image(g.get(), can[2], x, 0);
    zone = display.rect(g.get(), x, 20, 160, 120);
    zone->isVisible = false;
    return g;
  };
  s->gcan1 = pan(s->can1, s->giacan[0], beam.left + kPanInset);
  s->gcan2 = pan(s->can2, s->giacan[1], beam.right - kPanInset);
  for (auto [x, y] : {std::pair{80, 55}, {140, 55}, {200, 55}, {110, 0}, {170, 0}})
    s->arr[0].push_back(display.rect(s->gcan2.get(), x, y, 50, 50));
  return s;
}

void BalanceScales::addcan1(double w) {
  gcan1->lp += w;
  balance();
}

void BalanceScales::addcan2(double w) {
  gcan2->lp += w;
  balance();
}

void BalanceScales::removecan1(double w) {
  gcan1->lp -= w;
  balance();
}

void BalanceScales::removecan2(double w) {
  gcan2->lp -= w;
  balance();
}

// The new tweens replace the held ones without cancelling them: a tween still running goes on to its
// end alongside, and the later one wins from then on.
void BalanceScales::balance() {
  const double left = gcan1->lp, right = gcan2->lp;
  const double tilt = left > right ? -1 : left < right ? 1 : 0;
  tam2->alpha = tilt == 0 ? 1 : 0;
  tween1 = tweens_.to(tay, {.rotation = kTip * tilt}, kBalanceTime);
  tween2 = tweens_.to(gcan1, {.y = -kSwing * tilt}, kBalanceTime);
  tween3 = tweens_.to(gcan2, {.y = kSwing * tilt}, kBalanceTime);
}

}  // namespace mirevo
