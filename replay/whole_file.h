#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace replay {

// Fills an open file; false when something could not be written.
using FileFiller = std::function<bool(std::FILE*)>;

// Writes the file at `path` whole or not at all: it is filled under a hidden name in the same
// folder and takes its own name only when complete, so that a full disk or a size limit never
// leaves a shortened file that looks finished (an earlier file of that name stays as it was).
// A path that names something other than a plain file (a device such as /dev/stdout, a pipe,
// a link) or a file with other names (hard links) is written in place, and so is a file where
// no hidden one can stand beside it (a folder the user may not add to, a very long name). A
// read-only file is refused, as a write in place would be. Returns nothing when written, else
// the reason it was not.
std::optional<std::string> WriteWholeFile(const std::string& path, const FileFiller& fill);

}  // namespace replay
