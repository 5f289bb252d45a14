#pragma once
// What the app asks of the outside world beyond the engine: adverts, the reachability probe.
// Stand-ins of our own sit behind these where no real service exists.

#include <functional>
#include <string>

namespace mirevo {

// An event from the advertising service.
struct AdEvent {
  std::string phase;  // "init", "loaded", "failed", "closed", "clicked", "hidden"
  bool isError = false;
  std::string response;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void start(std::function<void(const AdEvent&)> listener, const std::string& appId,
                     bool testMode) = 0;
  // Every request is marked child-safe and designed for families.
  virtual void load(const std::string& unitId) = 0;
  virtual bool isLoaded() = 0;
  virtual void show() = 0;
};

// True when a TCP connection to the probe host on port 80 opens (and is closed again at once).
class NetworkProbe {
 public:
  virtual ~NetworkProbe() = default;
  virtual bool reachable() = 0;
};

// The platform's name and facts that pages branch on.
struct PlatformFacts {
  std::string name = "desktop";  // "desktop", "ios", "android", "winphone"
  bool isWinPhone() const { return name == "winphone"; }
  // Stage units per screen pixel, horizontally and vertically.
  double contentScaleX = 1, contentScaleY = 1;
};

}  // namespace mirevo
