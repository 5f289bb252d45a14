#pragma once
// A whole app on fake pictures and sounds, driven by virtual time and touches, and a few eyes for
// tests that play a page as a child would: by what is on the stage.

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/alerts.hpp"
#include "engine/inspect.hpp"
#include "platform/alerts.hpp"
#include "platform/social_standin.hpp"
#include "startup.hpp"
#include "support/fakes.hpp"

namespace testing_support {

class StandInAdverts : public mirevo::AdvertService {
 public:
  std::function<void(const mirevo::AdEvent&)> listener;
  int starts = 0, loads = 0, shows = 0;
  bool loaded = false;
  void start(std::function<void(const mirevo::AdEvent&)> l, const std::string&, bool) override {
    listener = std::move(l);
    ++starts;
  }
  void load(const std::string&) override { ++loads; }
  bool isLoaded() override { return loaded; }
  void show() override { ++shows; }
};

class FixedProbe : public mirevo::NetworkProbe {
 public:
  bool up = false;
  int calls = 0;
  bool reachable() override { return ++calls, up; }
};

// The outside world of a test: no answer ever comes, links and stores are recorded.
class SilentHttp : public engine::HttpClient {
 public:
  std::vector<std::string> asked;
  void request(const std::string& url, Done) override { asked.push_back(url); }
  void download(const std::string& url, const std::filesystem::path&, Done) override { asked.push_back(url); }
};

class RecordedLinks : public engine::LinkOpener {
 public:
  std::vector<std::string> opened;  // every address asked for, opened or not
  bool opens = false;               // what open answers
  bool open(const std::string& url) override { return opened.push_back(url), opens; }
};

struct RecordedStore : engine::StorePopup {
  std::vector<engine::StoreIds> shown;
  void show(const engine::StoreIds& ids) override { shown.push_back(ids); }
};

struct RecordedWebView : engine::WebView {
  std::vector<std::string> shown;
  void show(const std::string& url) override { shown.push_back(url); }
};

struct FixedInstalled : engine::InstalledApps {
  bool installed = false;
  bool has(const std::string&) override { return installed; }
};

// The social service as a test scripts it: it records what was asked and answers when told.
class ScriptedSocial : public mirevo::SocialService {
 public:
  std::vector<std::string> installs, logins;
  std::vector<engine::FeedPost> feeds;
  Listener loginListener, dialogListener;
  void publishInstall(const std::string& appId) override { installs.push_back(appId); }
  void login(const std::string& appId, Listener l) override {
    logins.push_back(appId);
    loginListener = std::move(l);
  }
  void showFeedDialog(const engine::FeedPost& post, Listener l) override {
    feeds.push_back(post);
    dialogListener = std::move(l);
  }
};

// One of each outside service, as a test app is handed them; the harness and the fixture both stand on
// these.
struct StandIns {
  explicit StandIns(engine::Engine& engine) : alerts{engine} {}
  StandInAdverts adverts;
  FixedProbe probe;
  SilentHttp http;
  RecordedLinks links;
  RecordedStore store;
  RecordedWebView webView;
  FixedInstalled installed;
  platform::RecordingAlerts alerts;
  ScriptedSocial social;

  // What an app on these stand-ins is given, with its documents folder and platform.
  mirevo::AppServices services(const std::filesystem::path& documents, mirevo::PlatformFacts platform = {}) {
    return {adverts, probe, std::move(platform), documents, {}, {http, links, store, webView, installed, ""},
            alerts,  social};
  }
};

// The engine of a harness on fake pictures and sounds, or on real pictures when given some.
struct FakeEngine {
  explicit FakeEngine(std::uint64_t seed, engine::PictureSource* real = nullptr)
      : engine(real ? *real : pictures, sounds, seed) {}
  FakePictures pictures;
  FakeSounds sounds;
  engine::Engine engine;
};

struct AppHarness : FakeEngine, StandIns {
  explicit AppHarness(std::uint64_t seed = 1, std::string platform = "desktop",
                      engine::PictureSource* realPictures = nullptr);
  ~AppHarness();

  std::filesystem::path documents;
  std::unique_ptr<mirevo::App> app;

  // Runs time on in display-frame steps.
  void run(engine::Duration d);
  // Runs until the named scene is current and its change is over, or the time is up.
  bool runUntilScene(const std::string& name, engine::Duration limit = std::chrono::seconds(30));
  // Runs until input is unlocked on the current page.
  bool runUntilUnlocked(engine::Duration limit = std::chrono::seconds(30));
  void tap(engine::Point p, int finger = 0);
  // Opens an activity as the first page of its series opens after the menu.
  void openActivity(const std::string& scene);
  // Opens an activity and runs on until the child may touch it: the page current within 5 s, then
  // input unlocked within `unlock`. Says which of the two did not come.
  ::testing::AssertionResult openUntilUnlocked(const std::string& scene,
                                               engine::Duration unlock = std::chrono::seconds(30));
  void tap(const engine::Leaf& leaf) { tap(leaf.box.center()); }

  std::vector<engine::Leaf> look() const { return engine::visibleLeaves(*engine.root()); }
  std::string scene() const { return engine.scenes.currentName(); }
};

// Numbers as a child reads them off the stage: runs of digit pictures side by side, on one target.
struct SeenNumber {
  int value = 0;
  engine::Box box;
  double alpha = 1;
};
std::vector<SeenNumber> readNumbers(const std::vector<engine::Leaf>& leaves);
// The digit a picture shows, if it is one.
std::optional<int> digitOf(const std::string& picture);

// The first object of type T in the tree under g, depth first in drawing order; null when none.
template <class T>
const T* findIn(const engine::Group& g) {
  for (const auto& c : g.children()) {
    if (auto* t = dynamic_cast<const T*>(c.get())) return t;
    if (auto* sub = dynamic_cast<const engine::Group*>(c.get()))
      if (auto* t = findIn<T>(*sub)) return t;
  }
  return nullptr;
}

}  // namespace testing_support
