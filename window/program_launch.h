#pragma once

#include <functional>
#include <string_view>

#include "frame/screen_services.h"

namespace window {

// What each program's main() does: opens its window, runs `body` on the screen services and
// follows `RunProgram` to the next program (found next to this executable, then on PATH).
// Returns the exit status: 0 when the program ends, the window is closed or the next program
// cannot be started (said in one line on stderr); 1 when there is no display to open a
// window on.
int LaunchProgram(int argc, char** argv, std::string_view programName,
                  const std::function<void(frame::ScreenServices&)>& body);

}  // namespace window
