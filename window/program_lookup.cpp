/*
 * Turns a bare program name into paths where it may lie and picks one that can be run.
 * ProgramCandidates only builds strings; IsExecutableFile asks the file system. StartProgram walks
 * the same list, so it tries places in the order FindProgram does.
 */
#include "window/program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace window {

std::string OwnDirectory(const char* argument0) {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  // readlink adds no terminator, so its length marks where the path ends.
  if (length > 0) {
    path.resize(static_cast<std::size_t>(length));
  } else if (argument0 != nullptr && std::strchr(argument0, '/') != nullptr) {
    // Without a slash, argument0 names no directory.
    path = argument0;
  } else {
    return {};
  }
  const auto slash = path.rfind('/');
  // `/opt/bin/menu` gives `/opt/bin`; for `/menu` the slash itself is kept, as the root.
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

std::vector<std::string> ProgramCandidates(std::string_view name, std::string_view ownDirectory,
                                           std::string_view searchPath) {
  std::vector<std::string> candidates;
  if (name.empty() || name.find('/') != std::string_view::npos) return candidates;
  const auto place = [&](std::string_view directory) {
    std::string candidate(directory);
    candidate += '/';
    candidate += name;
    candidates.push_back(std::move(candidate));
  };
  if (!ownDirectory.empty()) place(ownDirectory);
  // For `menu`, `/usr/bin::/bin` gives `/usr/bin/menu` and `/bin/menu`.
  while (!searchPath.empty()) {
    const auto colon = searchPath.find(':');
    const std::string_view entry = searchPath.substr(0, colon);
    if (!entry.empty()) place(entry);
    if (colon == std::string_view::npos) break;
    searchPath.remove_prefix(colon + 1);
  }
  return candidates;
}

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  // Directories can pass the X_OK test too, hence the check for a regular file.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> FindProgram(std::string_view name, std::string_view ownDirectory,
                                       std::string_view searchPath) {
  for (const std::string& candidate : ProgramCandidates(name, ownDirectory, searchPath)) {
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  return FindProgram(name, OwnDirectory(), path != nullptr ? path : "");
}

}  // namespace window
