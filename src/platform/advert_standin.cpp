/*
 * Plays the part of an advert network with a single picture: load settles whether the picture can
 * be drawn, show puts it on the overlay for one viewing, and outcomes reach the listener through
 * report.
 */
#include "platform/advert_standin.hpp"

#include "engine/button.hpp"

namespace platform {

void AdvertStandIn::report(engine::AdEvent event) {
  // The zero delay queues the event on the clock; listener_ is looked up when the event fires, so
  // one without a listener is dropped.
  engine_.clock.after(engine::Duration::zero(), [this, event = std::move(event)] {
    if (listener_) listener_(event);
  });
}

void AdvertStandIn::start(std::function<void(const engine::AdEvent&)> listener, const std::string&, bool) {
  listener_ = std::move(listener);
  report({"init", false, ""});
}

void AdvertStandIn::load(const std::string&) {
  if (picture_.empty() || !engine_.display.pictureSize(picture_).ok) {
    loaded_ = false;
    report({"failed", true, "no advert in this build"});
    return;
  }
  loaded_ = true;
  report({"loaded", false, ""});
}

void AdvertStandIn::show() {
  // A load is spent by one show, and a call while the picture is up does nothing.
  if (!loaded_ || shown_) return;
  loaded_ = false;
  auto& d = engine_.display;
  shown_ = d.group(&engine_.overlay());
  auto veil = d.rect(shown_.get(), 400, 240, 800, 480, {0, 0, 0});
  veil->fillAlpha = 0.6;
  veil->onTouch([](const engine::TouchEvent&) { return true; });  // the page under it takes nothing
  d.image(shown_.get(), picture_, 400, 240);
  auto close = engine::newButton(engine_, shown_.get(), {close_, close_}, 740, 60);
  close->onRelease = [this](engine::Button&) {
    if (shown_) shown_->removeSelf();
    shown_.reset();
    report({"closed", false, ""});
    report({"hidden", false, ""});
  };
}

}  // namespace platform
