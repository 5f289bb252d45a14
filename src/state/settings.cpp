#include "state/settings.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace mirevo {

bool LocalFiles::saveLocalData(const nlohmann::json& value, const std::string& name) {
  log_.line("--- Save File ---");
  const auto target = dir_ / name;
  const auto temporary = dir_ / (name + ".tmp");
  bool ok = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      out << value.dump();
      out.flush();
      ok = static_cast<bool>(out);
    }
  }
  std::error_code error;
  if (ok) {
    std::filesystem::rename(temporary, target, error);
    ok = !error;
  }
  if (!ok) {
    std::filesystem::remove(temporary, error);
    log_.line("Local File Save Fail");
    return false;
  }
  log_.line("Local File Saved");
  return true;
}

std::optional<nlohmann::json> LocalFiles::loadLocalData(const std::string& name) {
  std::ifstream in(dir_ / name, std::ios::binary);
  if (!in) {
    log_.line("Local File Not Found");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  log_.line("Local File Loaded");
  auto value = nlohmann::json::parse(text.str(), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

Switches readSettings(LocalFiles& files) {
  Switches switches;
  auto value = files.loadLocalData(kSettingsFile);
  if (!value || !value->is_object()) return switches;
  auto flag = [&](const char* key) {
    auto it = value->find(key);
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
