#pragma once
// Facts of the platform the app runs on. The services it asks for (adverts, the reachability
// probe) are declared with the engine's outside interfaces.

#include <functional>
#include <string>

#include "engine/alerts.hpp"
#include "engine/outside.hpp"
#include "engine/services.hpp"

namespace mirevo {

using engine::AdEvent;
using engine::AdvertService;
using engine::Alerts;
using engine::NetworkProbe;
using engine::SocialService;

// The web, links, the app store and other apps. Built only with all of them, so a set of services
// that forgets them does not compile.
struct WebServices {
  WebServices(engine::HttpClient& h, engine::LinkOpener& l, engine::StorePopup& s, engine::WebView& w,
              engine::InstalledApps& i, std::string server)
      : http(h), links(l), store(s), webView(w), installed(i), publisherServer(std::move(server)) {}
  engine::HttpClient& http;
  engine::LinkOpener& links;
  engine::StorePopup& store;
  engine::WebView& webView;
  engine::InstalledApps& installed;
  std::string publisherServer;  // "http://host" or "https://host"; empty: no request is made
};

// The platform's name and facts that pages branch on.
struct PlatformFacts {
  std::string name = "desktop";  // "desktop", "ios", "android", "winphone"
  bool isWinPhone() const { return name == "winphone"; }
  // Stage units per screen pixel, horizontally and vertically.
  double contentScaleX = 1, contentScaleY = 1;
};

}  // namespace mirevo
