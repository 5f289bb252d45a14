#pragma once
// Alerts on this machine. In a window they are SDL message boxes; the driver and the tests get a
// stand-in that records what was asked for and writes one line to the console.

#include <functional>
#include <string>
#include <vector>

#include "engine/alerts.hpp"
#include "engine/engine.hpp"

namespace platform {

// A modal message box with one button per label. It waits for the answer and hands it to the app at
// the next safe point.
class MessageBoxAlerts : public engine::Alerts {
 public:
  explicit MessageBoxAlerts(engine::Engine& engine) : engine_(engine) {}
  void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
            std::function<void(int)> answer) override;

 private:
  engine::Engine& engine_;
};

class RecordingAlerts : public engine::Alerts {
 public:
  struct Shown {
    std::string title, message;
    std::vector<std::string> buttons;
  };
  explicit RecordingAlerts(engine::Engine& engine) : engine_(engine) {}
  void show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
            std::function<void(int)> answer) override;

  const std::vector<Shown>& shown() const { return shown_; }
  // Presses a button of the newest alert that has not been answered yet.
  void press(int button);

 private:
  engine::Engine& engine_;
  std::vector<Shown> shown_;
  std::function<void(int)> waiting_;
};

}  // namespace platform
