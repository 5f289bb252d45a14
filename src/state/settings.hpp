#pragma once
// Local files in the documents folder, and the settings file with its two switches.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"

namespace mirevo {

// The files this app writes are under a hundred bytes; one larger than this is not its own.
inline constexpr std::size_t kLargestLocalFile = 64 * 1024;

class LocalFiles {
 public:
  // An empty folder stands for none: nothing is read, and every save fails.
  LocalFiles(std::filesystem::path documents, engine::Log& log) : dir_(std::move(documents)), log_(log) {}

  // Writes the value as JSON to the named file. The old file stays until the new one is whole: the
  // text goes to a temporary file that is checked and then renamed over it. A link, a read-only
  // file or anything but a file of that name is left as it is. False, saying why, when it fails.
  bool saveLocalData(const nlohmann::json& value, const std::string& name);
  // The decoded value, or nothing when the file is missing, not JSON, larger than
  // kLargestLocalFile, or not a regular file (a pipe is never opened).
  std::optional<nlohmann::json> loadLocalData(const std::string& name);
  // Why a save of the named file would fail, as one line naming it; nothing when it would not.
  std::optional<std::string> whyNotKept(const std::string& name) const;
  const std::filesystem::path& folder() const { return dir_; }

 private:
  std::string where(const std::string& name) const;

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
