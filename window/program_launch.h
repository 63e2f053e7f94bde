#pragma once

#include <functional>
#include <string_view>

#include "frame/services/screen_services.h"

namespace window {

// What each program's main() does once AnswerCommandLine has let it run: opens its window as
// the command line's options say, reads the deployment's settings, runs `body` on the screen
// services and follows `RunProgram` to the next program (found next to this executable, then
// on PATH), which is started with the speed and the state of this window as its options.
// Returns the exit status: 0 when the program ends, the window is closed or the next program
// cannot be started (said in one line on stderr); 1 when there is no display to open a
// window on (said in one line that names the headless runner as the student can start it).
// Its messages begin with the name the program was started by (`coursework` for the
// installed menu), `programName` when that is unknown; the window's title and the runner's
// argument are `programName`.
int LaunchProgram(int argc, char** argv, std::string_view programName,
                  const std::function<void(frame::ScreenServices&)>& body);

}  // namespace window
