#pragma once
// Links go to the system's opener, started with an argument vector and never through a shell.

#include <string>

#include "engine/log.hpp"
#include "engine/services.hpp"

namespace platform {

class SystemOpener : public engine::LinkOpener {
 public:
  explicit SystemOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  // True when the opener ran and said it opened the address. Waits for the opener to finish.
  bool open(const std::string& url) override;

 private:
  std::string program_;
};

// Opens nothing and says so on the console: for the driver, which must not start a browser.
class LinkLog : public engine::LinkOpener {
 public:
  explicit LinkLog(engine::Log& log) : log_(log) {}
  bool open(const std::string& url) override {
    log_.line("link not opened in this build: " + url);
    return false;
  }

 private:
  engine::Log& log_;
};

}  // namespace platform
