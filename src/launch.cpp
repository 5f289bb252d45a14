#include "launch.hpp"

#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <regex>

#include "config.hpp"
#include "platform/files.hpp"
#include "sources/func.hpp"

namespace mirevo {

std::optional<std::pair<int, int>> parseSize(const std::string& text) {
  static const std::regex size(R"(([1-9][0-9]{1,4})x([1-9][0-9]{1,4}))");
  std::smatch m;
  if (!std::regex_match(text, m, size)) return std::nullopt;
  return std::pair{std::stoi(m[1]), std::stoi(m[2])};
}

bool knownPlatform(const std::string& name) {
  return name == "desktop" || name == "ios" || name == "android" || name == "winphone";
}

std::unique_ptr<Launch> Launch::make(const LaunchOptions& o, std::string* error) {
#ifdef __GLIBC__
  // Pictures are decoded into blocks of megabytes that live for a page or two. Once one such block
  // is freed, glibc would serve the next ones from its heap, which seldom shrinks; mapping each block
  // of its own gives its memory back the moment it goes.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  auto l = std::make_unique<Launch>();
  auto resources = platform::resourceFolder(o.resources);
  if (!resources) {
    if (error) *error = "no resource folder" + (o.resources ? ": " + o.resources->string() : std::string{});
    return nullptr;
  }
  auto documents = platform::documentsFolder(o.documents);
  if (!documents) {
    if (error) *error = "cannot make the documents folder";
    return nullptr;
  }
  l->resources = *resources;
  l->documents = *documents;
  const std::uint64_t seed = o.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  l->pictures = std::make_unique<platform::Pictures>(l->resources);
  l->audio = std::make_unique<platform::Audio>(l->resources, o.sound);
  l->engine = std::make_unique<engine::Engine>(*l->pictures, *l->audio, seed);
  l->settings = readBuildSettings(l->resources, l->engine->log);
  l->probe = std::make_unique<platform::TcpProbe>(l->settings.probeHost);
  l->adverts = std::make_unique<platform::AdvertStandIn>(*l->engine, l->settings.advertPicture,
                                                         "module/mSocial/bt_close.png");
  constexpr const char* kClosePicture = "module/mSocial/bt_close.png";
  l->http = std::make_unique<platform::CurlHttp>(*l->engine);
  if (o.openLinks)
    l->links = std::make_unique<platform::SystemOpener>();
  else
    l->links = std::make_unique<platform::LinkLog>(l->engine->log);
  l->store = std::make_unique<platform::StorePanel>(*l->engine, kClosePicture);
  l->webView = std::make_unique<platform::WebPanel>(*l->engine, kClosePicture);
  if (o.messageBoxes)
    l->alerts = std::make_unique<platform::MessageBoxAlerts>(*l->engine);
  else
    l->alerts = std::make_unique<platform::RecordingAlerts>(*l->engine);
  l->social = std::make_unique<platform::SocialStandIn>(*l->engine);
  PlatformFacts facts;
  facts.name = o.platform;
  facts.contentScaleX = config::kStageWidth / o.width;
  facts.contentScaleY = config::kStageHeight / o.height;
  WebServices web{*l->http, *l->links, *l->store, *l->webView, l->installed, l->settings.publisherServer};
  engine::NetworkProbe& network = o.network ? *o.network : *l->probe;
  l->app = std::make_unique<App>(*l->engine, AppServices{*l->adverts, network, facts, l->documents,
                                                         l->settings.adverts, web, *l->alerts, *l->social});
  return l;
}

void Launch::resized(int width, int height) {
  if (width > 0 && height > 0)
    app->setContentScale(config::kStageWidth / width, config::kStageHeight / height);
}

void Launch::suspend() {
  engine->audio.pauseAll(true);
}

void Launch::open(const std::string& scene) {
  if (scene.empty())
    app->start();
  else
    app->func().openAtOnce(scene);
}

void Launch::resume() {
  engine->audio.pauseAll(false);
  app->resume();
}

}  // namespace mirevo
