#pragma once
// Stand-ins for what this machine does not have: no app store, no embedded browser and no other
// apps. The store pop-up and the web view show a plain panel over the stage with what was asked
// for and a close button; they claim nothing more.

#include <string>

#include "engine/engine.hpp"
#include "engine/services.hpp"

namespace platform {

// A panel over the stage with lines of text and a close button; a second one replaces the first.
class NoticePanel {
 public:
  NoticePanel(engine::Engine& engine, std::string closePicture)
      : engine_(engine), close_(std::move(closePicture)) {}
  void show(const std::string& heading, const std::vector<std::string>& lines);
  bool shown() const { return group_ && !group_->removed(); }
  void close();

 private:
  engine::Engine& engine_;
  std::string close_;
  engine::GroupRef group_;
};

class StorePanel : public engine::StorePopup {
 public:
  StorePanel(engine::Engine& engine, std::string closePicture) : panel_(engine, std::move(closePicture)) {}
  void show(const engine::StoreIds& ids) override;

 private:
  NoticePanel panel_;
};

class WebPanel : public engine::WebView {
 public:
  WebPanel(engine::Engine& engine, std::string closePicture) : panel_(engine, std::move(closePicture)) {}
  void show(const std::string& url) override;

 private:
  NoticePanel panel_;
};

// No other app is ever installed here.
class NoOtherApps : public engine::InstalledApps {
 public:
  bool has(const std::string&) override { return false; }
};

}  // namespace platform
