#pragma once
// Where the app keeps the child's documents, and where it finds its resources.

#include <filesystem>
#include <optional>

namespace platform {

// The given folder, else $XDG_DATA_HOME/mirevo, else ~/.local/share/mirevo; created when missing.
// Nothing when it cannot be made.
std::optional<std::filesystem::path> documentsFolder(const std::optional<std::filesystem::path>& given = {});

// The given folder, else resources/ next to the executable, else ../share/mirevo/resources from
// the executable's folder, as installed. Nothing when none of them exists.
std::optional<std::filesystem::path> resourceFolder(const std::optional<std::filesystem::path>& given = {});

// The folder the running executable is in.
std::filesystem::path executableFolder();

}  // namespace platform
