/*
 * Answers each request with a log line, a failure event or both; the events are queued on the
 * engine's clock with zero delay.
 */
#include "platform/social_standin.hpp"

namespace platform {

void SocialStandIn::publishInstall(const std::string& appId) {
  engine_.log.line("social: no network here to tell of the install (" + appId + ")");
}

void SocialStandIn::login(const std::string&, Listener listener) {
  // The queued task owns the listener, so it outlives this call; an empty one is skipped.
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

}  // namespace platform
