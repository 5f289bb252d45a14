#pragma once
// The driver's commands over one running app, each answered with one JSON object.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw/headless.hpp"
#include "draw/renderer.hpp"
#include "launch.hpp"

namespace drive {

using json = nlohmann::ordered_json;

// The network as the driven app sees it: the build's own probe until `network` fixes the answer.
class Network : public engine::NetworkProbe {
 public:
  bool reachable() override { return fixed_ ? *fixed_ : probe_ && probe_->reachable(); }
  void useProbe(engine::NetworkProbe& probe) { probe_ = &probe; }
  void fix(bool up) { fixed_ = up; }

 private:
  engine::NetworkProbe* probe_ = nullptr;
  std::optional<bool> fixed_;
};

// Stable numbers for the objects that listen to touches, for as long as they live.
class TouchIds {
 public:
  json of(const engine::DisplayObject* obj);

 private:
  std::vector<std::pair<std::weak_ptr<engine::DisplayObject>, int>> known_;
  int last_ = 0;
};

class Driver {
 public:
  Driver(mirevo::Launch& launch, draw::Headless& target, Network& network)
      : launch_(launch),
        engine_(*launch.engine),
        renderer_(target.renderer(), engine_.root(), *launch.pictures),
        target_(target),
        network_(network) {}

  json handle(const std::string& line);

 private:
  json answer(bool look);
  json items();
  void waitFor(double ms);

  mirevo::Launch& launch_;
  engine::Engine& engine_;
  int scheme_ = 0;  // the colour scheme given to opened pages, 0 for one drawn by chance
  draw::Renderer renderer_;
  draw::Headless& target_;
  Network& network_;
  TouchIds ids_;
};

}  // namespace drive
