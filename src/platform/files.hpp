#pragma once
// Where the app keeps the child's documents, and where it finds its resources.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The given folder, else $XDG_DATA_HOME/mirevo, else ~/.local/share/mirevo; created when missing.
// Nothing when it cannot be made, and then why names the folder and the reason.
std::optional<std::filesystem::path> documentsFolder(const std::optional<std::filesystem::path>& given = {},
                                                     std::string* why = nullptr);

// The given folder, else resources/ next to the executable, else ../share/mirevo/resources from
// the executable's folder, as installed. Nothing when none of them exists.
std::optional<std::filesystem::path> resourceFolder(const std::optional<std::filesystem::path>& given = {});

// A small file read whole, or why it was not.
struct SmallFile {
  enum class Status { Read, Missing, NotAFile, TooLarge, Unreadable };
  Status status = Status::Missing;
  std::string text;
  std::string problem;  // what is wrong, to follow the file's name: "is a folder, not a file"
};
// Reads a regular file of at most limit bytes. A folder, pipe or device is not opened (a pipe would
// block), and a larger file is not read.
SmallFile readSmallFile(const std::filesystem::path& file, std::size_t limit);

// Why replaceFile would refuse the file: a link, something other than a file, a read-only file, or
// a folder that takes no new file. Nothing when it would not.
std::optional<std::string> whyNotReplaceable(const std::filesystem::path& file);
// Replaces the file's text, or makes it. The text goes into a temporary file beside it, made afresh
// without following links and given the old file's mode, which is then renamed over the file: the
// old file stays until the new one is whole. Nothing on success, else what went wrong.
std::optional<std::string> replaceFile(const std::filesystem::path& file, const std::string& text);

// The folder the running executable is in.
std::filesystem::path executableFolder();

}  // namespace platform
