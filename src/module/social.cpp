/*
 * Runs two ways of sharing: a feed post behind a Facebook login, and a share page opened over the
 * app. The feed path goes from button to login, to feed dialog, to a message of thanks, with the
 * app id, share details and mode kept in members between the steps. newFacebook stores the first
 * two, so it must come before autoFacebook. The callbacks watch this object's life before they use
 * it.
 */
#include "module/social.hpp"

#include <cstdio>

#include "engine/engine.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
// Percent-encodes everything but the unreserved characters, for a value inside a query.
std::string queryValue(const std::string& text) {
  // Works byte by byte, so a character of several bytes becomes several groups: "a b&c" gives
  // "a%20b%26c". The bytes are unsigned because std::isalnum must not be given a negative value.
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the closing zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

const char* osOf(const std::string& platform) {
  if (platform == "android") return "android";
  if (platform == "ios") return "ios";
  return "other";
}

constexpr const char* kSuccess = "fbconnect://success";
// Where the share page stands: 760 by 410 units, a little below the stage's middle, clear of the
// close button above it.
const engine::Box kSharePage = engine::Box::of(20, 65, 780, 475);
}  // namespace

// The button is made at 0, 0 and returned, so the caller can place it.
engine::ButtonRef ClassSocial::newFacebook(engine::Group& parent, const std::string& appId, ShareInfo info) {
  app_.services.social.publishInstall(appId);
  appId_ = appId;
  info_ = std::move(info);
  // Set after the move, so the platform decides the os and a value from the caller is overwritten.
  info_.os = osOf(app_.services.platform.name);
  hasInfo_ = true;
  auto b = engine::newButton(app_.engine, &parent,
                             {"module/mSocial/bt_facebook.png", "module/mSocial/bt_facebookOver.png"}, 0, 0);
  b->onRelease = [this, watch = life_.watch()](engine::Button&) {
    if (watch.alive()) login(Mode::Feed);
  };
  return b;
}

void ClassSocial::autoFacebook() {
  login(Mode::Feed);
}

void ClassSocial::shareFacebookGetPage(const std::string&) {
  login(Mode::Page);
}

// The mode is kept in a member because the login event does not say which call began it; a later
// login call replaces it for an answer still awaited.
void ClassSocial::login(Mode mode) {
  mode_ = mode;
  app_.services.social.login(appId_, [this, watch = life_.watch()](const engine::SocialEvent& e) {
    if (watch.alive()) onLogin(e);
  });
}

// With os "ios" and index 3 the link ends in "gotolink.php?os=ios&index=3". The image name is
// joined to the address as it is, without encoding.
engine::FeedPost ClassSocial::feedPost() const {
  const std::string base = settings_.server + "/serverapis/sharefb/";
  return {.link = base + "gotolink.php?os=" + queryValue(info_.os) + "&index=" + std::to_string(info_.index),
          .picture = base + info_.image,
          .name = settings_.headline,
          .caption = settings_.caption,
          .description = settings_.description};
}

void ClassSocial::onLogin(const engine::SocialEvent& e) {
  if (e.phase == "login") {
    // The dialog needs the details from newFacebook. Without them, or in Page mode, a login ends
    // here with no message.
    if (mode_ == Mode::Feed && hasInfo_)
      app_.services.social.showFeedDialog(feedPost(),
                                          [this, watch = life_.watch()](const engine::SocialEvent& d) {
                                            if (watch.alive()) onDialog(d);
                                          });
    return;
  }
  // Leaving or cancelling is the user's own choice and shows no alert. A phase not named in this
  // method gets the network message.
  if (e.phase == "logout" || e.phase == "loginCancelled") return;
  if (e.phase == "loginFailed")
    alert("Login Error", "Login failed, please check your network connection.");
  else
    alert("Network Error", "Connect failed. Please check your network connection.");
}

void ClassSocial::onDialog(const engine::SocialEvent& e) {
  if (e.isError) return;
  // The thanks need a response that holds the success address and something more; the bare address
  // gives no message.
  if (e.response.find(kSuccess) != std::string::npos && e.response != kSuccess)
    alert(settings_.siteName, "Thanks for sharing our app on Facebook.");
}

void ClassSocial::alert(const std::string& title, const std::string& message) {
  app_.services.alerts.show(title, message, {"OK"});
}

// The shared address has a query of its own, so it is encoded as one value: "?index=3" becomes
// "%3Findex%3D3" and is not read as part of the outer query.
std::string ClassSocial::sharePageAddress(int index) const {
  const std::string shared = settings_.server + "/projects/sharefb/?index=" + std::to_string(index);
  return settings_.sharePage + "/share?url=" + queryValue(shared);
}

engine::ButtonRef ClassSocial::newGooglePlus(engine::Group& parent, int index) {
  auto b =
      engine::newButton(app_.engine, &parent,
                        {"module/mSocial/bt_googleplus.png", "module/mSocial/bt_googleplusOver.png"}, 0, 0);
  b->onRelease = [this, index, watch = life_.watch()](engine::Button&) {
    if (watch.alive()) openSharePage(index);
  };
  return b;
}

// The veil takes touches so that the app beneath cannot be used, and the close button is added
// after it. Both appear whether the page goes to settings_.openPage or to the web view.
void ClassSocial::openSharePage(int index) {
  auto& e = app_.engine;
  auto overlay = e.display.group(&e.overlay());
  auto veil = e.display.rect(overlay.get(), 400, 240, 800, 480, {0, 0, 0});
  veil->fillAlpha = 100.0 / 255;  // dimmed, not black: the app stays in sight under the page
  veil->onTouch([](const engine::TouchEvent&) { return true; });
  const std::string url = sharePageAddress(index);
  if (settings_.openPage)
    settings_.openPage(url);
  else
    app_.services.web.webView.showIn(url, kSharePage);
  const std::string close = "module/mSocial/bt_close.png";
  auto shut = engine::newButton(e, overlay.get(), {close, close}, 768, 32);
  // Held weakly, so the button's handler does not keep the overlay it sits in alive.
  std::weak_ptr<engine::Group> weak = overlay;
  shut->onRelease = [this, weak, watch = life_.watch()](engine::Button&) {
    // The life check comes first because settings_ belongs to this object. The overlay is removed
    // even when this object is gone, so the veil cannot stay behind and block the app.
    if (watch.alive() && !settings_.openPage) app_.services.web.webView.close();
    if (auto o = weak.lock()) o->removeSelf();
  };
}

}  // namespace mirevo
