#pragma once
// Local files in the documents folder, and the settings file with its two switches.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"

namespace mirevo {

class LocalFiles {
 public:
  LocalFiles(std::filesystem::path documents, engine::Log& log) : dir_(std::move(documents)), log_(log) {}

  // Writes the value as JSON to the named file. The old file stays until the new one is whole: the
  // text goes to a temporary file that is checked and then renamed over it. False when that fails.
  bool saveLocalData(const nlohmann::json& value, const std::string& name);
  // The decoded value, or nothing when the file is missing or not JSON.
  std::optional<nlohmann::json> loadLocalData(const std::string& name);
  const std::filesystem::path& folder() const { return dir_; }

 private:
  std::filesystem::path dir_;
  engine::Log& log_;
};

inline constexpr const char* kSettingsFile = "app_settings.json";

struct Switches {
  bool kidMode = false;
  bool music = false;
};

// Reads the two switches; anything missing, unreadable or of the wrong type leaves a switch off.
Switches readSettings(LocalFiles& files);
bool writeSettings(LocalFiles& files, const Switches& switches);

}  // namespace mirevo
