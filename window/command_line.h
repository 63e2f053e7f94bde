#pragma once

#include <optional>
#include <string_view>

namespace window {

// What a window program's --help says of it: its name in the build and one line on what it
// does.
struct CommandText {
  std::string_view name;
  std::string_view summary;
};

// The command line of a window program, read before any window opens: --help (-h) and
// --version are answered on stdout with status 0; any other argument gets one usage line on
// stderr and status 2. Without arguments there is nothing to answer (nullopt) and the program
// runs. The name shown is the one the program was started by (the installed suite starts the
// menu as `coursework`), `command.name` when that is unknown.
std::optional<int> AnswerCommandLine(int argc, char** argv, const CommandText& command);

}  // namespace window
