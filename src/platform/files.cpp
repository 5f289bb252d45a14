/*
 * Finds the app's folders and reads and replaces small files, describing trouble in a phrase meant
 * to follow the file's name. Reading looks at the name, opens it, and looks again at what was
 * opened. Replacing asks whyNotReplaceable first, then writes a temporary file beside the target
 * and renames it over. The functions share no state, and errno is turned into text before another
 * call can change it.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// Expects a mode that is not a regular file's. whyNotReplaceable answers for links itself, so none
// reaches this from there.
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

std::string systemError(int error) {
  return std::generic_category().message(error);
}

}  // namespace

SmallFile readSmallFile(const fs::path& file, std::size_t limit) {
  SmallFile result;
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    // The result starts as Missing with no problem text, so a file that is not there needs nothing
    // more.
    if (errno == ENOENT) return result;
    result.status = SmallFile::Status::Unreadable;
    result.problem = "cannot be read: " + systemError(errno);
    return result;
  }
  // Checked before opening as well as after: opening a pipe or a device may block or act.
  if (!S_ISREG(st.st_mode)) {
    result.status = SmallFile::Status::NotAFile;
    result.problem = kindOf(st.st_mode);
    return result;
  }
  // Non-blocking, in case a pipe has taken the name since the check; O_NOCTTY keeps a terminal
  // from becoming the process's own.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.status = errno == ENOENT ? SmallFile::Status::Missing : SmallFile::Status::Unreadable;
    if (errno != ENOENT) result.problem = "cannot be read: " + systemError(errno);
    return result;
  }
  // Ends a read once the file is open: closes it and drops what was read so far. The caller builds
  // the problem text before this runs, so closing cannot change the errno it speaks of.
  auto fail = [&](SmallFile::Status status, std::string problem) {
    ::close(fd);
    result.status = status;
    result.problem = std::move(problem);
    result.text.clear();
    return result;
  };
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    return fail(SmallFile::Status::NotAFile, kindOf(st.st_mode));
  const std::string tooLarge = "is larger than " + std::to_string(limit / 1024) + " KiB";
  // A size already past the limit ends it here, before the buffer is made.
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return fail(SmallFile::Status::TooLarge, tooLarge);
  // The size may have changed since: read one byte past the limit to see.
  result.text.resize(limit + 1);
  std::size_t got = 0;
  // A read may give less than asked, so it goes on until the file ends or the buffer is full. With
  // a limit of 10 the buffer holds 11: 10 bytes are a whole file, 11 are too many.
  while (got < result.text.size()) {
    const ssize_t n = ::read(fd, result.text.data() + got, result.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(SmallFile::Status::Unreadable, "cannot be read: " + systemError(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) return fail(SmallFile::Status::TooLarge, tooLarge);
  ::close(fd);
  result.text.resize(got);
  result.status = SmallFile::Status::Read;
  return result;
}

std::optional<std::string> whyNotReplaceable(const fs::path& file) {
  struct stat st {};
  // lstat and not stat, so that a link is seen as itself and not as what it points to.
  if (::lstat(file.c_str(), &st) != 0) {
    if (errno != ENOENT) return "cannot be looked at: " + systemError(errno);
    // A new file: the folder must take it.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Making a name in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot be made: " + systemError(errno);
    return std::nullopt;
  }
  // Writing through a link would write wherever it points, outside the folder.
  if (S_ISLNK(st.st_mode)) return std::string("is a symbolic link, which is not replaced");
  if (!S_ISREG(st.st_mode)) return kindOf(st.st_mode);
  // A file nobody may write was made read-only on purpose, also where the superuser could write it.
  if ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) return std::string("is read-only");
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // The rename changes the folder and not the old file, so the folder must be writable too.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot be replaced: " + systemError(errno);
  return std::nullopt;
}

std::optional<std::string> replaceFile(const fs::path& file, const std::string& text) {
  if (auto why = whyNotReplaceable(file)) return why;
  struct stat st {};
  const bool existed = ::stat(file.c_str(), &st) == 0;
  // Beside the file, so the rename stays within one file system.
  fs::path temporary = file;
  temporary += ".tmp";
  // Whatever has the temporary name, a file a killed save left or a link, goes: unlinking never
  // follows a link, and the fresh file is made only where nothing is.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT && errno != EISDIR)
    return "cannot be written: " + systemError(errno);
  // O_EXCL fails on a name still taken, which is how a folder there, let past by EISDIR above, is
  // refused.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return "cannot be written: " + systemError(errno);
  std::optional<std::string> problem;
  for (std::size_t done = 0; done < text.size() && !problem;) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part of the text, so done moves on by what it took. One that takes
    // nothing counts as an I/O error, or the loop might never end.
    if (n <= 0)
      problem = "cannot be written: " + systemError(n < 0 ? errno : EIO);
    else
      done += static_cast<std::size_t>(n);
  }
  // The new file keeps the old one's mode: a private file stays private.
  if (!problem && existed && ::fchmod(fd, st.st_mode & 07777) != 0)
    problem = "cannot keep its mode: " + systemError(errno);
  // Some file systems report a failed write only at close, so the rename waits for its answer.
  if (::close(fd) != 0 && !problem) problem = "cannot be written: " + systemError(errno);
  if (!problem && ::rename(temporary.c_str(), file.c_str()) != 0)
    problem = "cannot be replaced: " + systemError(errno);
  if (problem) ::unlink(temporary.c_str());
  return problem;
}

// An empty variable counts as unset. When the chosen folder cannot be made, the next choice is not
// tried.
std::optional<fs::path> documentsFolder(const std::optional<fs::path>& given, std::string* why) {
  fs::path folder;
  if (given) {
    folder = *given;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    folder = fs::path(xdg) / "mirevo";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = fs::path(home) / ".local" / "share" / "mirevo";
  } else {
    if (why) *why = "(neither XDG_DATA_HOME nor HOME is set)";
    return std::nullopt;
  }
  std::error_code ec, ignored;
  fs::create_directories(folder, ec);
  // What counts is whether the folder is there now. This check has an error code of its own, so ec
  // still tells why making it failed.
  if (fs::is_directory(folder, ignored)) return folder;
  if (why) *why = folder.string() + " (" + (ec ? ec.message() : std::string("it is not a folder")) + ")";
  return std::nullopt;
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
  // From /opt/app/bin this tries /opt/app/bin/resources, then /opt/app/share/mirevo/resources.
  for (const fs::path& candidate :
       {here / "resources", here.parent_path() / "share" / "mirevo" / "resources"})
    if (fs::is_directory(candidate, ec)) return candidate;
  return std::nullopt;
}

}  // namespace platform
