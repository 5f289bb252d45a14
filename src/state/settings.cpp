/*
 * Keeps JSON values as named files in one folder and stores the two switches in one of them.
 * Loading answers a missing file or bad JSON with an empty optional, which readSettings turns into
 * both switches off, so its caller cannot tell a missing file from switches saved as off. Saving
 * replaces the whole file, so other keys in the settings object are lost.
 */
#include "state/settings.hpp"

#include "platform/files.hpp"

namespace mirevo {

bool LocalFiles::saveLocalData(const nlohmann::json& value, const std::string& name) {
  log_.line("--- Save File ---");
  // This text survives only without a folder; otherwise the result of replaceFile overwrites it,
  // and an empty result means success.
  std::optional<std::string> problem = "there is no documents folder";
  if (!dir_.empty())
    if (problem = platform::replaceFile(dir_ / name, value.dump()); problem)
      *problem = where(name) + " " + *problem;
  if (problem) {
    log_.line(*problem);
    log_.line("Local File Save Fail");
    return false;
  }
  log_.line("Local File Saved");
  return true;
}

std::optional<nlohmann::json> LocalFiles::loadLocalData(const std::string& name) {
  if (dir_.empty()) {
    log_.line("Local File Not Found");
    return std::nullopt;
  }
  const auto file = platform::readSmallFile(dir_ / name, kLargestLocalFile);
  using Status = platform::SmallFile::Status;
  if (!file.problem.empty()) log_.line(where(name) + " " + file.problem + ": not read");
  if (file.status == Status::TooLarge) return std::nullopt;  // opened, but not read as a whole
  if (file.status != Status::Read) {
    log_.line("Local File Not Found");
    return std::nullopt;
  }
  log_.line("Local File Loaded");
  // With exceptions off, bad JSON gives a discarded value instead of a throw.
  auto value = nlohmann::json::parse(file.text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<std::string> LocalFiles::whyNotKept(const std::string& name) const {
  if (dir_.empty()) return "there is no documents folder";
  if (auto why = platform::whyNotReplaceable(dir_ / name)) return where(name) + " " + *why;
  return std::nullopt;
}

std::string LocalFiles::where(const std::string& name) const {
  return (dir_ / name).string();
}

Switches readSettings(LocalFiles& files) {
  Switches switches;
  auto value = files.loadLocalData(kSettingsFile);
  if (!value || !value->is_object()) return switches;
  auto flag = [&](const char* key) {
    auto it = value->find(key);
    // The type is checked before get, which would throw on a mismatch, so 1 or "true" leaves the
    // switch off.
    return it != value->end() && it->is_boolean() && it->get<bool>();
  };
  switches.kidMode = flag("_isKidmode");
  switches.music = flag("_bgMusic");
  return switches;
}

bool writeSettings(LocalFiles& files, const Switches& switches) {
  return files.saveLocalData({{"_isKidmode", switches.kidMode}, {"_bgMusic", switches.music}}, kSettingsFile);
}

}  // namespace mirevo
