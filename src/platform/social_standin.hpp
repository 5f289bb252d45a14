#pragma once
// No social network exists in this build. The stand-in claims no success: a login always fails
// ("loginFailed", from the engine's clock, never from inside the call), and no dialog opens.

#include <string>

#include "engine/alerts.hpp"
#include "engine/engine.hpp"

namespace platform {

class SocialStandIn : public engine::SocialService {
 public:
  explicit SocialStandIn(engine::Engine& engine) : engine_(engine) {}
  void publishInstall(const std::string& appId) override;
  void login(const std::string& appId, Listener listener) override;
  void showFeedDialog(const engine::FeedPost& post, Listener listener) override;

 private:
  engine::Engine& engine_;
};

}  // namespace platform
