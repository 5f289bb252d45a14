#pragma once
// What the app asks of the world outside the stage: the web, links, the app store and other apps.
// The platform layer implements these; tests put their own behind them.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

// The end of an HTTP request or download. isError is set when no whole answer came: no
// connection, the time limit passed, the answer was cut short or grew past the size limit.
struct HttpReply {
  bool isError = false;
  int status = 0;  // the HTTP status, 0 when none came
  std::string body;
  std::string error;  // what went wrong, for the console
  bool ok() const { return !isError && status >= 200 && status < 300; }
};

// HTTP off the app's thread. Completions come on the app's thread, from the engine's frames,
// never from inside the call; a client that goes drops the completions still pending.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  using Done = std::function<void(const HttpReply&)>;
  // A GET; the reply's body is the answer's.
  virtual void request(const std::string& url, Done done) = 0;
  // A GET saved into file. The file gets its name only when a whole 2xx answer came; otherwise
  // it is left as it was. The reply's body is empty.
  virtual void download(const std::string& url, const std::filesystem::path& file, Done done) = 0;
};

// Hands an address to the system's opener; true when something opened it.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool open(const std::string& url) = 0;
};

// An app's numbers in the stores, and the Android stores to offer it in.
struct StoreIds {
  std::string iOSAppId;               // the app's number in the iOS store
  std::string nookAppEAN;             // the app's number in the nook store
  std::string androidAppPackageName;  //
  std::vector<std::string> androidStores;
};

// The app store's pop-up for one app.
class StorePopup {
 public:
  virtual ~StorePopup() = default;
  virtual void show(const StoreIds& ids) = 0;
};

// A page of the web shown over the stage.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual void show(const std::string& url) = 0;
  // Shows the page within that box of the stage, with no frame or close button of its own, until
  // close; a caller that lays its own frame around the page uses it.
  virtual void showIn(const std::string& url, const Box& /*box*/) { show(url); }
  virtual void close() {}
};

// On Android: whether another app is installed, by its package name.
class InstalledApps {
 public:
  virtual ~InstalledApps() = default;
  virtual bool has(const std::string& package) = 0;
};

}  // namespace engine
