#include "replay/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace replay {
namespace {

std::string ReasonOf(int error) {
  return error != 0 ? std::strerror(error) : "the file was left incomplete";
}

// Fills `file` and closes it; the reason when any of it failed. The first error is the one
// reported: a later close would only repeat it.
std::optional<std::string> FillAndClose(std::FILE* file, const FileFiller& fill) {
  errno = 0;
  bool written = fill(file);
  written = written && std::fflush(file) == 0 && std::ferror(file) == 0;
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written) return ReasonOf(error);
  if (!closed) return ReasonOf(errno);
  return std::nullopt;
}

std::optional<std::string> WriteInPlace(const std::string& path, const FileFiller& fill) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return ReasonOf(errno);
  return FillAndClose(file, fill);
}

// The permissions a new file gets: those of the file it replaces, or what the umask leaves of
// read and write for everyone, as if it had been created under its own name.
mode_t PermissionsFor(const struct stat* replaced) {
  if (replaced != nullptr) return replaced->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, const FileFiller& fill) {
  struct stat existing {};
  const bool exists = lstat(path.c_str(), &existing) == 0;
  // A device, a pipe or a link is written as it is: renaming over it would replace it. A file
  // with other names (hard links) keeps them only when written in place.
  if (exists && (!S_ISREG(existing.st_mode) || existing.st_nlink > 1)) {
    return WriteInPlace(path, fill);
  }
  // A file its owner made read-only stays as it is, as it would for a write in place.
  if (exists && access(path.c_str(), W_OK) != 0) return ReasonOf(errno);

  const std::filesystem::path target(path);
  if (!target.has_filename()) return ReasonOf(EISDIR);
  std::string hiddenName(".");
  hiddenName.append(target.filename().string()).append(".partial-XXXXXX");
  std::string hidden = (target.parent_path() / hiddenName).string();
  const int descriptor = mkstemp(hidden.data());
  // Where no hidden file can stand beside it (a folder the user may not add to, a name too
  // long for the hidden one), the file is written in place.
  if (descriptor < 0 && (errno == ENAMETOOLONG || (errno == EACCES && exists))) {
    return WriteInPlace(path, fill);
  }
  if (descriptor < 0) return ReasonOf(errno);
  std::optional<std::string> failure;
  // NOLINTNEXTLINE(bugprone-branch-clone): two calls that fail alike, each setting errno
  if (fchmod(descriptor, PermissionsFor(exists ? &existing : nullptr)) != 0) {
    failure = ReasonOf(errno);
    close(descriptor);
  } else if (std::FILE* file = fdopen(descriptor, "wb"); file == nullptr) {
    failure = ReasonOf(errno);
    close(descriptor);
  } else {
    failure = FillAndClose(file, fill);
  }
  if (!failure && std::rename(hidden.c_str(), path.c_str()) != 0) failure = ReasonOf(errno);
  if (failure) unlink(hidden.c_str());
  return failure;
}

}  // namespace replay
