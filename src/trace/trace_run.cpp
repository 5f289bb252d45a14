// A glyph's tracing, by itself and by finger.

#include "engine/engine.hpp"
#include "help/gfunc.hpp"
#include "trace/class_trace.hpp"

namespace mirevo {

using namespace std::chrono_literals;

namespace {
constexpr engine::Duration kPointStep = 300ms;  // from one point to the next
constexpr engine::Duration kDotStep = 30ms;     // from one brush dot to the next
constexpr engine::Duration kDotGrowth = 100ms;
constexpr double kDotScale = 1.1;
}  // namespace

engine::TimerRef TraceGlyph::after(engine::Duration d, std::function<void(TraceGlyph&)> fn) {
  std::weak_ptr<TraceGlyph> self = std::static_pointer_cast<TraceGlyph>(shared_from_this());
  auto timer = engine_.clock.after(
      d,
      [self, fn = std::move(fn)] {
        if (auto glyph = self.lock(); glyph && !glyph->removed()) fn(*glyph);
      },
      page_.watchActive());
  return page_.registry().add(timer);
}

void TraceGlyph::autoTrace(std::function<void()> done) {
  after(time, [done = std::move(done)](TraceGlyph& glyph) {
    const int n = glyph.maxId();
    for (int i = 0; i < n; ++i) glyph.after(kPointStep * i, [i](TraceGlyph& g) { g.reach(i); });
    glyph.after(kPointStep * n, [done](TraceGlyph&) {
      if (done) done();
    });
  });
}

// The tracing reaches point i: the dots run up to it and the arrow moves one segment ahead.
void TraceGlyph::reach(int i) {
  arrPoint[std::size_t(i)].obj->isVisible = false;
  arrPoint[std::size_t(i)].active = true;
  curId_ = i + 1;
  if (i == 0 || startsStroke(i)) return;
  dots(i, engine::Easing::OutExpo);
  if (i + 1 == maxId()) return;
  if (startsStroke(i + 1)) {
    engine_.log.line(std::to_string(i + 2) + " --------");
    return;
  }
  // On the first segment the arrow glides from the first point straight on to the third.
  muiten->moveTo(at(i == 1 ? 0 : i));
  muiten->rotation = angle(i, i + 1);
  if (glide_) glide_->cancel();
  glide_ = engine_.tweens.to(muiten, engine::To::pos(at(i + 1).x, at(i + 1).y), kPointStep);
  page_.registry().add(glide_);
}

// The brush dots from point i - 1 to point i, each growing a little after the one before.
void TraceGlyph::dots(int i, engine::Easing growth) {
  const auto spots = brushDots(at(i - 1), at(i));
  for (std::size_t j = 0; j < spots.size(); ++j) {
    auto brush = engine_.display.image(gPoint.get(), "trace/brush.png", spots[j].x, spots[j].y);
    brush->tint = owner_.colour();
    brush->setScale(0.001);
    std::weak_ptr<engine::Image> weak = brush;
    after(kDotStep * static_cast<int>(j + 1), [weak, growth](TraceGlyph& g) {
      if (auto b = weak.lock()) g.engine_.tweens.to(b, engine::To::scale(kDotScale), kDotGrowth, growth);
    });
  }
}

bool TraceGlyph::traceByFinger(const engine::TouchEvent& e) {
  if (e.began()) {
    engine_.touch.setFocus(shared_from_this(), e.finger);
    muiten->isVisible = false;
  } else if (e.focused && e.moved()) {
    fingerAt(e.pos);
  } else if (e.focused) {
    if (curId_ < maxId()) muiten->isVisible = true;
    engine_.touch.setFocus(nullptr, e.finger);
  }
  return true;
}

void TraceGlyph::fingerAt(engine::Point p) {
  int found = -1;
  for (int i = 0; i < maxId() && found < 0; ++i)
    if (!arrPoint[std::size_t(i)].active && gfunc::posInObj(p, arrPoint[std::size_t(i)].circle.get()))
      found = i;
  if (found < 0 || found != curId_) return;
  const int i = found;
  arrPoint[std::size_t(i)].active = true;
  ++curId_;
  muiten->moveTo(at(i));
  if (i + 1 < maxId()) {
    if (!startsStroke(i + 1)) {
      muiten->rotation = angle(i, i + 1);
    } else {
      muiten->moveTo(at(i + 1));
      if (i + 2 < maxId()) muiten->rotation = angle(i + 1, i + 2);
    }
  }
  if (i > 0 && !startsStroke(i)) dots(i, engine::Easing::Linear);
}

}  // namespace mirevo
