#pragma once
// What the app and the driver share: the options every start takes, and building the whole app on
// the platform from them.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "draw/pictures.hpp"
#include "engine/engine.hpp"
#include "platform/advert_standin.hpp"
#include "platform/alerts.hpp"
#include "platform/audio.hpp"
#include "platform/http.hpp"
#include "platform/links.hpp"
#include "platform/panels.hpp"
#include "platform/probe.hpp"
#include "platform/social_standin.hpp"
#include "startup.hpp"

namespace mirevo {

struct LaunchOptions {
  int width = 800, height = 480;  // the screen, in pixels
  std::string platform = "desktop";
  std::optional<std::filesystem::path> documents;
  std::optional<std::filesystem::path> resources;
  std::optional<std::uint64_t> seed;  // default: the clock
  bool sound = true;                  // open a sound device
  bool openLinks = true;              // hand links to the system's opener; else only log them
  bool messageBoxes = false;          // real alerts (the app in a window); else they are recorded
  // The network as the app sees it; by default the probe of the build's settings.
  engine::NetworkProbe* network = nullptr;
};

// Why the resource folder cannot start the app, in one line; nothing when it can.
std::optional<std::string> checkResources(const std::filesystem::path& resources, draw::Pictures& pictures);

// Reads "WxH", each side 1 to 99999; nothing when it is not that.
std::optional<std::pair<int, int>> parseSize(const std::string& text);
// Reads a seed: digits alone, 0 to 2^64 - 1; nothing when it is not that.
std::optional<std::uint64_t> parseSeed(const std::string& text);
bool knownPlatform(const std::string& name);

// The whole app on this machine.
struct Launch {
  // Why the app cannot start with these options, in one line: no resource folder, one that lacks
  // what the loading screen and the menu show or a font, or a documents folder given that cannot be
  // made. Nothing when it can; a default documents folder that cannot be made is no reason.
  static std::optional<std::string> check(const LaunchOptions& options);
  // Null, with the line of check() in error, when the app cannot start.
  static std::unique_ptr<Launch> make(const LaunchOptions& options, std::string* error);

  std::filesystem::path resources, documents;
  BuildSettings settings;
  std::unique_ptr<draw::Pictures> pictures;
  std::unique_ptr<platform::Audio> audio;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<platform::TcpProbe> probe;
  std::unique_ptr<platform::AdvertStandIn> adverts;
  std::unique_ptr<platform::CurlHttp> http;
  std::unique_ptr<engine::LinkOpener> links;
  std::unique_ptr<platform::StorePanel> store;
  std::unique_ptr<platform::WebPanel> webView;
  platform::NoOtherApps installed;
  std::unique_ptr<engine::Alerts> alerts;
  std::unique_ptr<platform::SocialStandIn> social;
  std::unique_ptr<App> app;

  // Starts the app at its loading screen, or at the scene named: an activity opens as the first page
  // of its series, as from the home menu, so that skip and a solved page lead on through the series.
  void open(const std::string& scene);
  // The screen changed size: the stretch factors follow from the next page on.
  void resized(int width, int height);
  // The app went to the background, and came back to the foreground.
  void suspend();
  void resume();
};

}  // namespace mirevo
