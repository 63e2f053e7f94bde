#pragma once

#include <functional>
#include <string_view>

#include "frame/services/screen_services.h"
#include "window/command_line.h"

namespace window {

// What --help says of the suite's program called `name`, from the suite's list, or of the
// suite's menu (`menu`), which lists the programs it starts.
CommandText CommandTextOf(std::string_view name);

// The whole of a window program's main(): answers its command line (AnswerCommandLine) and, when
// there is nothing to answer, runs `body` in its window (LaunchProgram). Returns the exit status.
int StartWindowProgram(int argc, char** argv, std::string_view name,
                       const std::function<void(frame::ScreenServices&)>& body);

}  // namespace window
