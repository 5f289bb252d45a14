/*
 * Runs the interstitial cycle from the service's events. startIfDue hands the service a listener,
 * a successful "init" event asks for the first load, and showIfDue puts a loaded advert on screen.
 * Closing it calls ranplay at once and schedules the next load a second later. The listener and
 * the timers capture this, so the object must outlive them.
 */
#include "state/adverts.hpp"

namespace mirevo {

Adverts::Adverts(engine::Engine& engine, Global& global, AdvertService& service, NetworkProbe& probe,
                 AdConfig config)
    : adConfig(std::move(config)), engine_(engine), global_(global), service_(service), probe_(probe) {}

void Adverts::load() {
  service_.load(adConfig.interstitialUnit);
}

void Adverts::adListener(const AdEvent& e) {
  if (e.phase == "init") {
    // A start that reports an error is no start: the next menu visit or resume tries again.
    if (e.isError) {
      engine_.log.line("advert service failed to start: " + e.response);
      return;
    }
    engine_.log.line("advert service started");
    load();
    adIsInit = true;
    return;
  }
  if (e.isError) {
    engine_.log.line("advert event " + e.phase + " error: " + e.response);
    return;
  }
  if (e.phase == "closed") {
    engine_.clock.after(std::chrono::milliseconds(1000), [this] { load(); });
    if (ranplay) ranplay();
  } else if (e.phase == "failed") {
    // A failed load is tried again only if the network is reachable at this moment.
    if (isNetworkConnection()) engine_.clock.after(std::chrono::milliseconds(1000), [this] { load(); });
  } else if (e.phase == "hidden") {
    adIsShown = false;
    engine_.log.line(std::string("adIsShown ") + (adIsShown ? "true" : "false"));
  }
}

void Adverts::startIfDue() {
  if (global_._isKidmode) return;
  if (!isNetworkConnection()) return;
  if (adIsInit) return;
  service_.start([this](const AdEvent& e) { adListener(e); }, adConfig.appId, false);
}

void Adverts::onResume() {
  engine_.clock.after(std::chrono::milliseconds(1000), [this] { startIfDue(); });
}

bool Adverts::showIfDue() {
  if (global_._isKidmode) return false;
  if (!isNetworkConnection()) return false;
  if (!service_.isLoaded()) return false;
  // Set before show(), so that a "hidden" event arriving during that call is not overwritten.
  adIsShown = true;
  service_.show();
  return true;
}

}  // namespace mirevo
