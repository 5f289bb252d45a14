#pragma once
// `classSocial`: two sharing buttons. One logs in to the social network and posts a link to the
// publisher's share page in a feed dialog; the other opens a share page in the web view, which lies
// over the stage with its own veil and close button. Outcomes the user must know of come as alerts.

#include <functional>
#include <memory>
#include <string>

#include "engine/alerts.hpp"
#include "engine/button.hpp"
#include "engine/life.hpp"

namespace mirevo {

class App;

// What whoever loads the module provides: the font of the labels, the server, the texts, and how a
// web page is shown in the frame that the module lays over the stage (default: the app's web view).
struct SocialSettings {
  std::function<void(const std::string& url)> openPage;
  std::string fontName;                                 // empty: the system font
  std::string server = "https://www.example.com";       // the publisher's server, http or https
  std::string sharePage = "https://share.example.com";  // the host of the share page of the web view
  std::string siteName = "Mirevo";                      // the title of the thanks alert
  std::string headline = "We finished a Mirevo game together!";
  std::string caption = "www.example.com";
  std::string description = "Counting, sums, spelling, shapes and clocks for children of three to six.";
};

// The caller's info table: `index` and `image` are read, `os` is written.
struct ShareInfo {
  int index = 0;
  std::string image;
  std::string os;  // "android", "ios" or "other"
};

class ClassSocial {
 public:
  ClassSocial(App& app, SocialSettings settings) : app_(app), settings_(std::move(settings)) {}

  // Reports the install under appId, keeps appId and info, and gives the button that shares a feed
  // post; `parent` holds the button.
  engine::ButtonRef newFacebook(engine::Group& parent, const std::string& appId, ShareInfo info);
  // Shares a feed post as the button does; needs an earlier newFacebook.
  void autoFacebook();
  // Logs in to share a page; nothing further is shown after the login.
  void shareFacebookGetPage(const std::string& page);
  // The button that opens the share page of entry `index` in a web view over the stage: a veil that
  // takes every touch, the page in the middle and a close button at the top right.
  engine::ButtonRef newGooglePlus(engine::Group& parent, int index);

  const ShareInfo& info() const { return info_; }
  // The post a feed dialog shares.
  engine::FeedPost feedPost() const;
  // The address the web view loads for entry index.
  std::string sharePageAddress(int index) const;

 private:
  enum class Mode { Feed, Page };
  void login(Mode mode);
  void onLogin(const engine::SocialEvent& event);
  void onDialog(const engine::SocialEvent& event);
  void alert(const std::string& title, const std::string& message);
  void openSharePage(int index);

  App& app_;
  SocialSettings settings_;
  std::string appId_;
  ShareInfo info_;
  bool hasInfo_ = false;
  Mode mode_ = Mode::Feed;
  engine::Life life_;  // events that come after the module has gone do nothing
};

}  // namespace mirevo
