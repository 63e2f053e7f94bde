#include "window/program_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "frame/transcript.h"
#include "window/program_lookup.h"
#include "window/window_display.h"

namespace window {

namespace {

// Returns only when the program cannot be started, with errno saying why.
void StartProgram(const std::string& name, int argc, char** argv) {
  if (name.empty() || name.find('/') != std::string::npos) {
    errno = EINVAL;
    return;
  }
  int failure = ENOENT;
  std::string argument0 = name;
  char* const arguments[] = {argument0.data(), nullptr};
  const char* path = std::getenv("PATH");
  const std::string own = OwnDirectory(argc > 0 ? argv[0] : nullptr);
  for (const std::string& candidate : ProgramCandidates(name, own, path != nullptr ? path : "")) {
    if (!IsExecutableFile(candidate)) continue;
    execv(candidate.c_str(), arguments);
    failure = errno;
  }
  errno = failure;
}

}  // namespace

int LaunchProgram(int argc, char** argv, std::string_view programName,
                  const std::function<void(frame::ScreenServices&)>& body) {
  std::string next;
  {
    std::unique_ptr<WindowDisplay> display;
    try {
      display = std::make_unique<WindowDisplay>(std::string(programName));
    } catch (const NoDisplay& failure) {
      std::cerr << programName << ": no display to open a window on (" << failure.what()
                << "); use build/bin/replay " << programName << " --png FILE instead\n";
      return 1;
    }
    try {
      frame::ScreenServices services(*display);
      display->ReadScreenWith([&services] { return frame::Transcript(services); });
      body(services);
      return 0;
    } catch (const frame::ProgramSwitch& programSwitch) {
      next = programSwitch.program;
    } catch (const WindowClosed&) {
      return 0;
    }
  }
  std::cout.flush();
  std::fflush(nullptr);
  StartProgram(next, argc, argv);
  std::cerr << programName << ": cannot start " << next << ": " << std::strerror(errno) << '\n';
  return 0;
}

}  // namespace window
