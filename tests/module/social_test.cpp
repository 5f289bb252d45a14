// The social module on a scripted service: which events lead to a feed dialog, which to an alert.

#include "module/social.hpp"

#include <gtest/gtest.h>

#include "support/app_harness.hpp"

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// Member order matters: module is built from the app inside h and its lambda writes to pages, so
// both are declared before it, and module is destroyed first. The constructor body runs last, when
// all members exist.
struct Social {
  explicit Social(std::string platform = "desktop") : h(9, std::move(platform)) {
    h.runUntilScene("scripts.menu");
    layer = h.engine.display.group(&h.engine.overlay());
  }
  engine::ButtonRef facebook() {
    // The index and the picture name come back in the post: 3 as index=3 in the link, share3.png
    // at the end of the picture address.
    auto b = module.newFacebook(*layer, "app-7", {.index = 3, .image = "share3.png", .os = ""});
    b->moveTo({400, 240});
    return b;
  }
  void release(const engine::ButtonRef& b) {
    h.tap(b->stageCenter());
    h.run(50ms);
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& a : h.alerts.shown()) out.push_back(a.title);
    return out;
  }
  AppHarness h;
  engine::GroupRef layer;
  std::vector<std::string> pages;  // what the web view was asked to show
  mirevo::ClassSocial module{*h.app, {.openPage = [this](const std::string& url) { pages.push_back(url); }}};
};

TEST(Social, TheFacebookButtonLogsInAndALoginOpensTheFeedDialogWithThePost) {
  Social s;
  auto b = s.facebook();
  // The install is reported when the button is made, before any release.
  EXPECT_EQ(s.h.social.installs, std::vector<std::string>{"app-7"});
  EXPECT_EQ(s.module.info().os, "other");
  s.release(b);
  s.release(b);
  EXPECT_EQ(s.h.social.logins.size(), 2u) << "each release logs in";
  // The test plays the service by calling the stored listener itself. Two logins and one login
  // event give one feed, so the dialog follows the event and not the release.
  s.h.social.loginListener({.phase = "login"});
  ASSERT_EQ(s.h.social.feeds.size(), 1u);
  const auto& post = s.h.social.feeds[0];
  EXPECT_EQ(post.link, "https://www.example.com/serverapis/sharefb/gotolink.php?os=other&index=3");
  EXPECT_EQ(post.picture, "https://www.example.com/serverapis/sharefb/share3.png");
  EXPECT_FALSE(post.name.empty());
}

TEST(Social, OnlyASuccessfulDialogWithMoreThanTheMarkerThanksTheUser) {
  struct Case {
    std::string response;
    bool isError;
    bool thanks;
  };
  for (const auto& c : std::vector<Case>{{"fbconnect://success?post_id=12", false, true},
                                         {"fbconnect://success", false, false},
                                         {"fbconnect://success?post_id=12", true, false},
                                         {"fbconnect://cancel", false, false}}) {
    Social s;
    // The order is fixed: the release starts the login, the login event opens the dialog, and only
    // then is there a dialog to answer.
    s.release(s.facebook());
    s.h.social.loginListener({.phase = "login"});
    s.h.social.dialogListener({.phase = "dialog", .isError = c.isError, .response = c.response});
    EXPECT_EQ(s.titles(), c.thanks ? std::vector<std::string>{"Mirevo"} : std::vector<std::string>{})
        << c.response;
    if (c.thanks) {
      EXPECT_EQ(s.h.alerts.shown()[0].message, "Thanks for sharing our app on Facebook.");
    }
  }
}

TEST(Social, LoginPhasesThatFailAreShownInAnAlert) {
  struct Case {
    std::string phase, title;
  };
  // An empty title means that no alert may appear. A phase the module does not know falls through
  // to "Network Error".
  for (const auto& c : std::vector<Case>{{"loginFailed", "Login Error"},
                                         {"logout", ""},
                                         {"loginCancelled", ""},
                                         {"somethingElse", "Network Error"}}) {
    Social s;
    // Logs in without any button, so the listener is there to be called.
    s.module.autoFacebook();
    s.h.social.loginListener({.phase = c.phase});
    EXPECT_EQ(s.titles(), c.title.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.title});
    if (c.title == "Login Error") {
      EXPECT_EQ(s.h.alerts.shown()[0].message, "Login failed, please check your network connection.");
      EXPECT_EQ(s.h.alerts.shown()[0].buttons, std::vector<std::string>{"OK"});
    }
  }
}

TEST(Social, AfterAPageShareALoginShowsNothing) {
  Social s;
  s.facebook();
  // The same login event that opens a feed dialog after a button release must open none after this
  // call.
  s.module.shareFacebookGetPage("publisher");
  s.h.social.loginListener({.phase = "login"});
  EXPECT_TRUE(s.h.social.feeds.empty());
  EXPECT_TRUE(s.h.alerts.shown().empty());
}

TEST(Social, TheStandInServiceFailsEveryLoginLater) {
  Social s;
  platform::SocialStandIn standIn(s.h.engine);
  std::vector<std::string> phases;
  standIn.login("app-7", [&](const engine::SocialEvent& e) { phases.push_back(e.phase); });
  EXPECT_TRUE(phases.empty()) << "never from inside the call";
  // The failure waits for the engine's clock, so time has to pass before the phase arrives.
  s.h.run(20ms);
  EXPECT_EQ(phases, std::vector<std::string>{"loginFailed"});
}

TEST(Social, TheOtherButtonOpensTheSharePageOfItsEntry) {
  Social s;
  // The entry number ends up inside an address that is itself a parameter, hence the percent
  // encoding: "?index=4" becomes "%3Findex%3D4".
  auto b = s.module.newGooglePlus(*s.layer, 4);
  b->moveTo({400, 240});
  s.release(b);
  EXPECT_EQ(s.pages,
            std::vector<std::string>{"https://share.example.com/share?url=https%3A%2F%2Fwww.example.com%2F"
                                     "projects%2Fsharefb%2F%3Findex%3D4"});

  // The page lies over the stage on a veil that takes every touch, until its close button.
  s.release(b);
  EXPECT_EQ(s.pages.size(), 1u) << "the veil takes the touch";
  // The close button is looked up among the drawn pictures by its file name, and its place is
  // checked before it is tapped.
  std::optional<engine::Leaf> close;
  for (const auto& l : s.h.look())
    if (l.picture == "module/mSocial/bt_close.png") close = l;
  ASSERT_TRUE(close);
  EXPECT_NEAR(close->box.center().x, 768, 1);
  EXPECT_NEAR(close->box.center().y, 32, 1);
  s.h.tap(*close);
  s.h.run(50ms);
  // The same tap that the veil swallowed reaches the button again, which brings the count from 1
  // to 2.
  s.release(b);
  EXPECT_EQ(s.pages.size(), 2u) << "the veil has gone with the page";
}

}  // namespace
