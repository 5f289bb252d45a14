#pragma once
// No social network and no browser exist in this build. The stand-ins claim no success: a login
// always fails ("loginFailed", from the engine's clock, never from inside the call), and the web view
// is a plain panel that says which page was asked for.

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

class WebPanel : public engine::WebView {
 public:
  explicit WebPanel(engine::Engine& engine) : engine_(engine) {}
  engine::ObjectRef open(engine::Group& parent, engine::Box area, const std::string& url) override;

 private:
  engine::Engine& engine_;
};

}  // namespace platform
