#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace window {

// The directory of the running executable, so that the suite finds its own programs wherever
// it is installed; `argument0` is used when the system cannot tell. Empty when neither can.
std::string OwnDirectory(const char* argument0 = nullptr);

// The places a program of the suite is looked for, in order: beside the running executable
// (`ownDirectory`), then each entry of `searchPath` (a PATH value). An empty PATH entry would
// mean the current directory; a stray colon should not make the suite run whatever lies where
// the student happens to be, so empty entries are skipped. A name that is empty or holds a
// slash is no program of the suite and has no places.
std::vector<std::string> ProgramCandidates(std::string_view name, std::string_view ownDirectory,
                                           std::string_view searchPath);

bool IsExecutableFile(const std::string& path);

// The first candidate that is an executable file, as the program would be started.
std::optional<std::string> FindProgram(std::string_view name, std::string_view ownDirectory,
                                       std::string_view searchPath);

// The same for this process: beside its own executable, then on its PATH.
std::optional<std::string> FindProgram(std::string_view name);

}  // namespace window
