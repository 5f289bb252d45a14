#pragma once
// The app's side of the interstitial adverts: the state, the listener that the service calls, and
// the decisions when to start the service and when to show one. Kids mode, then the network probe,
// then the service's state are tested in that order everywhere.

#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "state/global.hpp"
#include "state/services.hpp"

namespace mirevo {

struct AdConfig {
  std::string interstitialUnit;  // the interstitial unit identifier
  std::string appId;             // the app identifier
};

class Adverts {
 public:
  Adverts(engine::Engine& engine, Global& global, AdvertService& service, NetworkProbe& probe,
          AdConfig config);

  AdConfig adConfig;
  bool adIsInit = false;   // the service has reported its start
  bool adIsShown = false;  // an interstitial is on screen
  // Called when an interstitial closes: the sequencer's next draw.
  std::function<void()> ranplay;

  void adListener(const AdEvent& event);
  bool isNetworkConnection() { return probe_.reachable(); }
  // Starts the service when Kids mode is off, the network is up and it has not started.
  void startIfDue();
  // The resume rule: the same test 1000 ms after the app comes back.
  void onResume();
  // At a closed page when the pacing counter is due: shows a loaded interstitial when Kids mode is
  // off and the network is up. True when one is now on screen.
  bool showIfDue();

 private:
  void load();
  engine::Engine& engine_;
  Global& global_;
  AdvertService& service_;
  NetworkProbe& probe_;
};

}  // namespace mirevo
