#include "platform/social_standin.hpp"

namespace platform {

void SocialStandIn::publishInstall(const std::string& appId) {
  engine_.log.line("social: no network here to tell of the install (" + appId + ")");
}

void SocialStandIn::login(const std::string&, Listener listener) {
  engine_.clock.after(engine::Duration::zero(), [listener = std::move(listener)] {
    if (listener) listener({.phase = "loginFailed", .isError = true, .response = {}});
  });
}

void SocialStandIn::showFeedDialog(const engine::FeedPost& post, Listener listener) {
  engine_.log.line("social: no feed dialog here for " + post.link);
  engine_.clock.after(engine::Duration::zero(), [listener = std::move(listener)] {
    if (listener) listener({.phase = "dialog", .isError = true, .response = {}});
  });
}

engine::ObjectRef WebPanel::open(engine::Group& parent, engine::Box area, const std::string& url) {
  auto& d = engine_.display;
  auto g = d.group(&parent);
  const auto c = area.center();
  auto panel = d.rect(g.get(), c.x, c.y, area.width(), area.height(), {1, 1, 1});
  panel->strokeWidth = 2;
  panel->stroke = {0.6, 0.6, 0.6};
  d.text(g.get(), "This page would open here:", c.x, c.y - 30, "", 22, {0.2, 0.2, 0.2});
  auto address = d.text(g.get(), url, c.x, c.y + 10, "", 16, {0.1, 0.3, 0.7});
  // A long address is shrunk to fit the panel.
  if (address->width > area.width() - 40) address->setScale((area.width() - 40) / address->width);
  engine_.log.line("web view: " + url);
  return g;
}

}  // namespace platform
