/*
 * Turns taps on tiles and footer buttons into links or store pages. A tile's kind and the platform
 * choose the path: a web address, the app by its scheme, or its store page when the scheme opens
 * nothing. Paths that wait for the gate hand it a callback, which does the opening.
 */
#include "module/more_apps_links.hpp"

#include "engine/engine.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// The publisher's pages, sample data under example.com: an app's link where the platform has one,
// then the page in the browser.
struct Page {
  const char* app;
  const char* web;
};
// Indexed by the value of FooterLink, so the rows must stay in the order of that enum.
constexpr Page kPages[] = {
    {"", "https://www.example.com/"},
    {"fb://profile/100000000000001", "https://www.example.com/social/facebook"},
    {"gplus://plus.example.com/posts", "https://www.example.com/social/posts"},
    {"", "https://www.example.com/videos"},
    {"twitter://user?screen_name=example", "https://www.example.com/social/twitter"},
};

}  // namespace

void MoreAppsLinks::tap(TileKind kind, const AppRow& row) {
  const auto& platform = app_.services.platform.name;
  if (kind == TileKind::Advert && row.isLink()) {
    gate_->ask([this, link = row.link] { openWeb(link); });
    return;
  }
  if (platform == "ios") {
    gate_->ask([this, row] { openApp(row); });
  } else if (platform == "android") {
    // An Other tile tries the scheme without asking whether the package is installed; openApp
    // still falls back to the store page.
    if (kind == TileKind::Other || app_.services.web.installed.has(row.androidAppPackageName))
      openApp(row);
    else
      showStore(row);
  }
}

void MoreAppsLinks::showStore(const AppRow& row) {
  app_.services.web.store.show(
      {row.iOSAppId, row.nookAppEAN, row.androidAppPackageName, {"google", "samsung", "amazon", "nook"}});
}

void MoreAppsLinks::openApp(const AppRow& row) {
  if (plainScheme(row.scheme) && app_.services.web.links.open(row.scheme + "://")) return;
  showStore(row);
}

// Checked here because readRow only makes sure that an advert's link is text.
void MoreAppsLinks::openWeb(const std::string& url) {
  if (!webAddress(url)) {
    app_.engine.log.line("MoreApps - not a web address, left closed: " + url);
    return;
  }
  app_.services.web.links.open(url);
}

void MoreAppsLinks::footer(FooterLink link) {
  const Page page = kPages[static_cast<int>(link)];
  const auto& platform = app_.services.platform.name;
  const bool hasApps = platform == "ios" || platform == "android";
  // The page is captured by value, since the gate may run the callback after footer has returned.
  gate_->ask([this, page, hasApps] {
    if (hasApps && *page.app && app_.services.web.links.open(page.app)) return;
    openWeb(page.web);
  });
}

}  // namespace mirevo
