#include "window/program_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frame/backend/command_text.h"
#include "frame/program/program_frame.h"
#include "frame/reading/transcript.h"
#include "frame/settings/settings_file.h"
#include "window/command_line.h"
#include "window/program_lookup.h"
#include "window/window_display.h"

namespace window {

namespace {

// Returns only when the program cannot be started, with errno saying why. The program is
// started with `carried` after its name, never through a shell.
void StartProgram(const std::string& name, int argc, char** argv,
                  std::vector<std::string> carried) {
  if (name.empty() || name.find('/') != std::string::npos) {
    errno = EINVAL;
    return;
  }
  int failure = ENOENT;
  carried.insert(carried.begin(), name);
  std::vector<char*> arguments;
  arguments.reserve(carried.size() + 1);
  for (std::string& argument : carried) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const char* path = std::getenv("PATH");
  const std::string own = OwnDirectory(argc > 0 ? argv[0] : nullptr);
  for (const std::string& candidate : ProgramCandidates(name, own, path != nullptr ? path : "")) {
    if (!IsExecutableFile(candidate)) continue;
    execv(candidate.c_str(), arguments.data());
    failure = errno;
  }
  errno = failure;
}

// The deployment's title lines, from its settings file if it left one; a file that cannot be
// used is said in one line, and the build's own lines stand.
frame::CreditLines ReadDeploymentCredits(std::string_view startedAs) {
  const frame::SettingsReading settings = frame::FindDeploymentSettings(
      frame::SettingsCandidates(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"),
                                std::getenv("XDG_CONFIG_DIRS")),
      frame::DeployedCredits());
  if (settings.problem) {
    std::cerr << startedAs << ": settings " << *settings.problem
              << "; the title screens keep the lines built in\n";
  }
  return settings.lines;
}

#ifndef COURSEWORK_COMMANDS_FROM_PROGRAMS
#define COURSEWORK_COMMANDS_FROM_PROGRAMS "../../bin"
#endif

// The headless runner as the student can start it, found from this executable's directory:
// its command `coursework-replay` where the suite is installed, the `replay` beside the
// program in a build tree (said from the current directory when it lies below it, as
// `./replay` from the program's own), `replay` when neither is there.
std::string HeadlessRunner(int argc, char** argv) {
  const std::string own = OwnDirectory(argc > 0 ? argv[0] : nullptr);
  if (own.empty()) return "replay";
  constexpr std::string_view kCommand = "coursework-replay";
  if (IsExecutableFile(own + "/" + COURSEWORK_COMMANDS_FROM_PROGRAMS + "/" +
                       std::string(kCommand))) {
    return std::string(kCommand);
  }
  std::string beside = own + "/replay";
  if (!IsExecutableFile(beside)) return "replay";
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (error) return beside;
  const std::filesystem::path relative = std::filesystem::path(beside).lexically_relative(current);
  if (relative.empty() || *relative.begin() == "..") return beside;
  // A bare name would be looked up on PATH by the shell, not taken from the current directory.
  if (!relative.has_parent_path()) return "./" + relative.string();
  return relative.string();
}

}  // namespace

int LaunchProgram(int argc, char** argv, std::string_view programName,
                  const std::function<void(frame::ScreenServices&)>& body) {
  const std::string_view startedAs = frame::CommandName(argc, argv, programName);
  StartOptions carried = ReadStartOptions(argc, argv);
  std::string next;
  {
    std::unique_ptr<WindowDisplay> display;
    try {
      display = std::make_unique<WindowDisplay>(programName, carried);
    } catch (const NoDisplay& failure) {
      std::cerr << startedAs << ": no display to open a window on (" << failure.what() << "); use "
                << HeadlessRunner(argc, argv) << ' ' << programName << " --png FILE instead\n";
      return 1;
    }
    const frame::CreditLines credits = ReadDeploymentCredits(startedAs);
    try {
      frame::ScreenServices services(*display);
      services.UseCredits(credits.View());
      display->ReadScreenWith([&services] { return frame::Transcript(services); });
      display->AnswerPointerWith(
          [&services](frame::PicturePixel pixel) { return services.AnswerPointer(pixel); });
      body(services);
      return 0;
    } catch (const frame::ProgramSwitch& programSwitch) {
      next = programSwitch.program;
      carried.window = display->State();
    } catch (const WindowClosed&) {
      return 0;
    }
  }
  std::cout.flush();
  std::fflush(nullptr);
  StartProgram(next, argc, argv, CarriedArguments(carried));
  std::cerr << startedAs << ": cannot start " << next << ": " << std::strerror(errno) << '\n';
  return 0;
}

}  // namespace window
