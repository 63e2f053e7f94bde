#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/picture_layout.h"

namespace window {

// What a window program's --help says of it: its name in the build, what it is (said as
// "NAME: about", NAME the name it was started by) and, when there is more to say, a paragraph
// of lines ready to print.
struct CommandText {
  std::string_view name;
  std::string about;
  std::string details;
};

struct WindowExtent {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowExtent&, const WindowExtent&) = default;
};

struct WindowPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// What of a window the next program's window takes over: the student chose it (a size, a
// place, full screen), and a new window should not undo that choice.
struct WindowState {
  std::optional<WindowExtent> size;        // out of full screen; nullopt: the natural size
  std::optional<WindowPosition> position;  // of the window's frame; nullopt: centred
  bool fullScreen = false;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// What a window program is started with, and hands on to the program it starts next.
struct StartOptions {
  double speed = 1;  // see frame/settings/run_speed.h
  WindowState window;
  friend bool operator==(const StartOptions&, const StartOptions&) = default;
};

// The bounds of a window size and place on the command line: the smallest window the suite
// opens, and what the window system's coordinates hold.
using frame::kLowestWindow;
using frame::kNarrowestWindow;
inline constexpr int kLargestWindowSide = 16384;
inline constexpr int kFarthestWindowPosition = 32767;

// The command line of a window program, read before any window opens: --help (-h) and
// --version, given alone, are answered on stdout with status 0; a malformed or out-of-range
// option, or any other argument, gets one line on stderr and status 2. Otherwise there is
// nothing to answer (nullopt) and the program runs with the options (ReadStartOptions). The
// name shown is the one the program was started by (the installed suite starts the menu as
// `coursework`), `command.name` when that is unknown.
std::optional<int> AnswerCommandLine(int argc, char** argv, const CommandText& command);

// The options of a command line that AnswerCommandLine let run (defaults for anything else).
StartOptions ReadStartOptions(int argc, char** argv);

// The arguments that start the next program with these options, in the form above: nothing
// for a default.
std::vector<std::string> CarriedArguments(const StartOptions& options);

}  // namespace window
