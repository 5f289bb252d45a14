/*
 * Checks the options of a start and wires the whole app together from them. The parsers turn
 * command line text into values or nothing, and check finds the reason a start would fail. make
 * repeats that check, then builds the parts in order of need: pictures and audio, the engine on
 * them, the services on the engine, and the app over all. After that, open picks the first scene,
 * and the remaining calls pass screen and foreground changes on to the app and the audio.
 */
#include "launch.hpp"

#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <charconv>
#include <regex>

#include "config.hpp"
#include "platform/files.hpp"
#include "scripts/menu.hpp"
#include "sources/func.hpp"
#include "sources/imgs.hpp"

namespace mirevo {

std::optional<std::pair<int, int>> parseSize(const std::string& text) {
  // The whole text must match, so "800x480" gives 800 and 480 while "0x480" or a trailing space
  // gives nothing. Five digits at most also keep std::stoi below from overflowing.
  static const std::regex size(R"(([1-9][0-9]{0,4})x([1-9][0-9]{0,4}))");
  std::smatch m;
  if (!std::regex_match(text, m, size)) return std::nullopt;
  return std::pair{std::stoi(m[1]), std::stoi(m[2])};
}

std::optional<std::uint64_t> parseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // Digits alone: from_chars takes no sign, and says when the number is too large.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  // For "12a" the parse succeeds but stops at the letter, which the comparison with end catches;
  // 18446744073709551616 is one too large and sets the error.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return seed;
}

bool knownPlatform(const std::string& name) {
  return name == "desktop" || name == "ios" || name == "android" || name == "winphone";
}

// Goes through all the pictures before answering, so one message names everything wrong. A file
// that exists but does not decode whole is listed apart from a missing one.
std::optional<std::string> checkResources(const std::filesystem::path& resources, draw::Pictures& pictures) {
  std::vector<std::string> missing, broken;
  for (const auto& path : loadingAndMenuPictures(getImgs())) {
    // With an error code exists does not throw; a path that cannot be looked up counts as missing.
    std::error_code ec;
    if (!std::filesystem::exists(resources / path, ec))
      missing.push_back(path);
    else if (!draw::pictureIsWhole(resources / path))
      broken.push_back(path);
  }
  const bool font = pictures.font("", 24) != nullptr;
  if (missing.empty() && broken.empty() && font) return std::nullopt;
  // Names three paths at most, to keep the message to one line: five paths read as "a, b, c and 2
  // more".
  auto list = [](const std::vector<std::string>& paths) {
    std::string text;
    for (std::size_t i = 0; i < paths.size() && i < 3; ++i) text += (i ? ", " : "") + paths[i];
    if (paths.size() > 3) text += " and " + std::to_string(paths.size() - 3) + " more";
    return text;
  };
  std::vector<std::string> wrong;
  if (!missing.empty()) wrong.emplace_back("it lacks " + list(missing));
  if (!broken.empty()) wrong.emplace_back("it has broken or cut short " + list(broken));
  if (!font) wrong.emplace_back("neither its font nor the system's opens");
  std::string text = "the resource folder " + resources.string() + " cannot start the app: ";
  for (std::size_t i = 0; i < wrong.size(); ++i) text += (i ? "; " : "") + wrong[i];
  return text;
}

std::optional<std::string> Launch::check(const LaunchOptions& o) {
  auto resources = platform::resourceFolder(o.resources);
  if (!resources) return "no resource folder" + (o.resources ? ": " + o.resources->string() : std::string{});
  draw::Pictures pictures(*resources);
  if (auto problem = checkResources(*resources, pictures)) return problem;
  // Only a folder the caller asked for can fail the check; make copes with a default one that
  // fails.
  if (o.documents) {
    std::string why;
    if (!platform::documentsFolder(o.documents, &why)) return "cannot make the documents folder " + why;
  }
  return std::nullopt;
}

std::unique_ptr<Launch> Launch::make(const LaunchOptions& o, std::string* error) {
#ifdef __GLIBC__
  // Pictures are decoded into blocks of megabytes that live for a page or two. Once one such block
  // is freed, glibc would serve the next ones from its heap, which seldom shrinks; mapping each block
  // of its own gives its memory back the moment it goes.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // This must come first: the resource folder is dereferenced below without a test of its own.
  if (auto problem = check(o)) {
    if (error) *error = *problem;
    return nullptr;
  }
  auto l = std::make_unique<Launch>();
  l->resources = *platform::resourceFolder(o.resources);
  // Without a folder of its own the app still runs: the settings are not kept.
  std::string noDocuments;
  // The reason for a failure is kept in noDocuments until the engine, which owns the log, exists
  // to take it.
  l->documents = platform::documentsFolder(o.documents, &noDocuments).value_or(std::filesystem::path{});
  const std::uint64_t seed = o.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  l->pictures = std::make_unique<draw::Pictures>(l->resources);
  l->audio = std::make_unique<platform::Audio>(l->resources, o.sound);
  l->engine = std::make_unique<engine::Engine>(*l->pictures, *l->audio, seed);
  // The pictures are built before the engine, which needs them, so they get its log only now.
  l->pictures->setLog(&l->engine->log);
  if (l->documents.empty()) l->engine->log.line("cannot make the documents folder " + noDocuments);
  // The settings come before the probe, the adverts and the web services, which are built from
  // their values.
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
  // A probe given by the caller takes the place of the built one. Launch does not own it, so the
  // caller must keep it alive as long as the app.
  engine::NetworkProbe& network = o.network ? *o.network : *l->probe;
  // The app is handed references to the parts above, so it is built last; as the last member of
  // Launch it is also destroyed first, before anything it refers to.
  l->app = std::make_unique<App>(*l->engine, AppServices{*l->adverts, network, facts, l->documents,
                                                         l->settings.adverts, web, *l->alerts, *l->social});
  return l;
}

void Launch::resized(int width, int height) {
  // A size of zero or less is ignored: the last factors stay, and nothing is divided by zero.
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
