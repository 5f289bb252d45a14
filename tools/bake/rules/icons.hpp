// The emoji library's icons, read once when the first is asked for.
#pragma once

#include <mutex>
#include <nlohmann/json.hpp>

#include "../svg.hpp"

namespace bake::rules {

class IconLibrary {
 public:
  explicit IconLibrary(const fs::path& file) : file_(file) {}

  // The SVG body of an icon, its aliases followed.
  std::string body(const std::string& name) {
    std::call_once(loaded_, [this] {
      try {
        json_ = nlohmann::json::parse(readFile(file_));
      } catch (const nlohmann::json::exception& e) {
        throw SourceError(file_.string(), std::string("not valid JSON: ") + e.what());
      }
    });
    std::string n = name;
    for (int hops = 0; hops < 8; ++hops) {
      if (json_["icons"].contains(n)) return json_["icons"][n]["body"].get<std::string>();
      if (!json_["aliases"].contains(n)) break;
      n = json_["aliases"][n]["parent"].get<std::string>();
    }
    throw SourceError(file_.string(), "no icon named \"" + name + "\"");
  }

 private:
  fs::path file_;
  std::once_flag loaded_;
  nlohmann::json json_;
};

}  // namespace bake::rules
