#pragma once
// The advert service of this build: no advertising network exists here, so a small stand-in of our
// own sits behind the interface. It reports its start; when the build's settings name an advert
// picture it "loads" that picture and shows it over the stage with a close button, reporting
// "closed" and then "hidden" when the child closes it. Without a picture every load fails with the
// error flag. Its events come from the engine's clock, never from inside the caller's call.

#include <functional>
#include <string>

#include "engine/engine.hpp"

namespace platform {

class AdvertStandIn : public engine::AdvertService {
 public:
  AdvertStandIn(engine::Engine& engine, std::string picture, std::string closePicture)
      : engine_(engine), picture_(std::move(picture)), close_(std::move(closePicture)) {}

  void start(std::function<void(const engine::AdEvent&)> listener, const std::string& appId,
             bool testMode) override;
  void load(const std::string& unitId) override;
  bool isLoaded() override { return loaded_; }
  void show() override;

 private:
  void report(engine::AdEvent event);
  engine::Engine& engine_;
  std::string picture_, close_;
  std::function<void(const engine::AdEvent&)> listener_;
  bool loaded_ = false;
  engine::GroupRef shown_;
};

}  // namespace platform
