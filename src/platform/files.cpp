#include "platform/files.hpp"

#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;

std::optional<fs::path> documentsFolder(const std::optional<fs::path>& given) {
  fs::path folder;
  if (given) {
    folder = *given;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    folder = fs::path(xdg) / "mirevo";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = fs::path(home) / ".local" / "share" / "mirevo";
  } else {
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  return folder;
}

fs::path executableFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : self.parent_path();
}

std::optional<fs::path> resourceFolder(const std::optional<fs::path>& given) {
  std::error_code ec;
  if (given) return fs::is_directory(*given, ec) ? std::optional(*given) : std::nullopt;
  const fs::path here = executableFolder();
  for (const fs::path& candidate :
       {here / "resources", here.parent_path() / "share" / "mirevo" / "resources"})
    if (fs::is_directory(candidate, ec)) return candidate;
  return std::nullopt;
}

}  // namespace platform
