#pragma once
// An app on fakes, built as start-up builds it and not started: no scene is open. For tests of the
// modules that pages use (builders, effects, the frame) without playing the whole app.
//
//   AppFixture f;
//   auto clock = mirevo::Builders(f.app).dongho(3, 30);
//   f.play(300ms);

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "state/app.hpp"
#include "support/app_harness.hpp"  // the stand-ins of the outside
#include "support/fakes.hpp"

namespace testing_support {

// A fresh folder of its own under the system's temporary folder, removed at the end.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    static std::atomic<int> serial{0};
    path = std::filesystem::temp_directory_path() /
           ("mirevo-fixture-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

// Keeps the console's lines for the test instead of printing them.
struct QuietConsole {
  explicit QuietConsole(engine::Log& log) {
    log.setSink([](const std::string&) {});
    log.keepLines(true);
  }
};

struct AppFixture : EngineFixture, StandIns {
  AppFixture() : StandIns(engine) {}
  TempFolder documents;
  QuietConsole quiet{engine.log};  // before the app, so that its lines are kept too
  mirevo::App app{engine, services(documents.path)};

  // The console lines since the app was built.
  const std::vector<std::string>& console() const { return engine.log.lines(); }
};

}  // namespace testing_support
