#pragma once
// Facts of the platform the app runs on. The services it asks for (adverts, the reachability
// probe) are declared with the engine's outside interfaces.

#include <functional>
#include <string>

#include "engine/alerts.hpp"
#include "engine/outside.hpp"

namespace mirevo {

using engine::AdEvent;
using engine::AdvertService;
using engine::Alerts;
using engine::NetworkProbe;
using engine::SocialService;

// The platform's name and facts that pages branch on.
struct PlatformFacts {
  std::string name = "desktop";  // "desktop", "ios", "android", "winphone"
  bool isWinPhone() const { return name == "winphone"; }
  // Stage units per screen pixel, horizontally and vertically.
  double contentScaleX = 1, contentScaleY = 1;
};

}  // namespace mirevo
