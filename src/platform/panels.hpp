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
  // The same lines on a plain card that fills the box, with no veil and no close button.
  void showIn(const std::string& heading, const std::vector<std::string>& lines, const engine::Box& box);
  bool shown() const { return group_ && !group_->removed(); }
  void close();

 private:
  void card(const engine::Box& box, const std::string& heading, const std::vector<std::string>& lines);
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
  void showIn(const std::string& url, const engine::Box& box) override;
  void close() override { panel_.close(); }

 private:
  NoticePanel panel_;
};

// No other app is ever installed here.
class NoOtherApps : public engine::InstalledApps {
 public:
  bool has(const std::string&) override { return false; }
};

}  // namespace platform
