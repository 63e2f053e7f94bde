/*
 * Turns a command line into either an answer printed at once or the options to run with, and turns
 * options back into arguments for the next program. One parser yields help or version, a refusal,
 * or options; the two public readers each run it afresh on the same arguments, so they agree
 * without sharing state. Answering has to come first, because reading the options drops a refusal
 * silently and gives defaults. The way back keeps window sizes and places within the bounds the
 * parser checks.
 */
#include "window/command_line.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <variant>

#include "frame/backend/command_text.h"
#include "frame/settings/run_speed.h"

namespace window {
namespace {

// Kept apart from the run options because --help and --version cannot be combined with them; a
// usage error prints both.
constexpr std::string_view kUsageLine = "[--help] [--version]";
constexpr std::string_view kRunUsage =
    "[--speed X] [--full-screen] [--window-size WxH] [--window-position X,Y]";

void PrintHelp(std::string_view name, const CommandText& command) {
  std::cout << "usage: " << name << ' ' << kUsageLine << "\n\n"
            << frame::WrappedText(std::string(name) + ": ", command.about, 0) << "\n"
            << command.details << "\n"
            << "Opens a window on the two-colour screen of the metallurgy coursework suite.\n"
               "F11 or Alt+Enter switches to full screen and back. A program started from the\n"
               "suite's menu comes back to it when the student quits or presses F10; closing\n"
               "the window leaves at once. The program started next takes over the speed, full\n"
               "screen and the window's size and place.\n\n"
            << "Run as: " << name << ' ' << kRunUsage << "\n\n"
            << "  -h, --help               print this help and exit\n"
               "  --version                print the suite's version and exit\n"
               "  --speed X                delays and animations run X times as fast, X from\n"
               "                           0.25 to 8 (default 1); the screens stay the same\n"
               "  --full-screen            open in full screen\n"
               "  --window-size WxH        open the window W x H (out of full screen)\n"
               "  --window-position X,Y    open the window's frame at X,Y of the desktop\n\n"
               "The title screens' presenter, institution and authors lines are read from\n"
               "coursework/settings under $XDG_CONFIG_HOME (~/.config), else $XDG_CONFIG_DIRS\n"
               "(/etc/xdg), if there is one: lines 'presenter = ...', 'institution = ...',\n"
               "'authors = ...'.\n";
}

// A usage error: its message, without the program's name.
struct Refusal {
  std::string message;
};
// These outcomes end the program with status 0, a Refusal with status 2.
enum class Information { help, version };
using Reading = std::variant<StartOptions, Information, Refusal>;

// Accepts a decimal number only if it fills the whole text and lies within both bounds, ends
// included. A minus sign is read, but a leading plus or space is not.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
  int number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that is no digit, so "12px" gives 12 with `end` short of
  // the text's end and is refused. A number too large for int sets `failure`.
  if (text.empty() || failure != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  if (number < least || number > most) return std::nullopt;
  return number;
}

// Two whole numbers with `separator` between them, each in its bounds.
std::optional<std::pair<int, int>> NumberPair(std::string_view text, char separator, int least1,
                                              int least2, int most) {
  // The first separator splits the text, so "1280x880" gives 1280 and 880. In "800x600x2" the
  // second half is "600x2", which WholeNumber refuses; a missing half is empty and refused
  // likewise.
  const auto at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const auto first = WholeNumber(text.substr(0, at), least1, most);
  const auto second = WholeNumber(text.substr(at + 1), least2, most);
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

// Applies one option that takes a value; a refusal when the value is not one it takes.
std::optional<Refusal> ApplyOption(std::string_view option, std::string_view value,
                                   StartOptions& options) {
  const auto refused = [&](std::string_view wanted) {
    return Refusal{std::string(option) + " needs " + std::string(wanted) + ", not '" +
                   std::string(value) + "'"};
  };
  if (option == "--speed") {
    const std::optional<double> speed = frame::ParseSpeed(value);
    // `options` is written only after the value has passed, here and in the branches below.
    if (!speed) return refused(frame::kSpeedRule);
    options.speed = *speed;
  } else if (option == "--window-size") {
    const auto size = NumberPair(value, 'x', kNarrowestWindow, kLowestWindow, kLargestWindowSide);
    // The bounds are spelled out in this text, so it has to change along with constants such as
    // kLargestWindowSide.
    if (!size) return refused("WIDTHxHEIGHT from 160x100 to 16384x16384, such as 1280x880");
    options.window.size = WindowExtent{size->first, size->second};
  } else if (option == "--window-position") {
    // Coordinates may be negative: "-40,30" places the frame at x = -40.
    const auto place = NumberPair(value, ',', -kFarthestWindowPosition, -kFarthestWindowPosition,
                                  kFarthestWindowPosition);
    if (!place) return refused("X,Y, two whole numbers such as 40,30");
    options.window.position = WindowPosition{place->first, place->second};
  }
  return std::nullopt;
}

// Has to name the same options as ApplyOption. One listed only here would have its value swallowed
// without effect, since ApplyOption returns no refusal for a name it doesn't know; one listed only
// there would be refused as unknown.
bool TakesValue(std::string_view option) {
  return option == "--speed" || option == "--window-size" || option == "--window-position";
}

// Reads from left to right and stops at the first refusal. An option given twice keeps its last
// value, and no arguments at all give the defaults.
Reading ReadCommandLine(int argc, char** argv) {
  const auto unknown = [](std::string_view argument) {
    return Refusal{"unknown argument '" + std::string(argument) + "'"};
  };
  if (argc >= 2) {
    const std::string_view first = argv[1];
    const bool help = first == "--help" || first == "-h";
    const bool version = first == "--version";
    // Help and version count only as the sole argument: "--help --speed 2" is refused at --speed,
    // and "--speed 2 --help" reaches the loop below, which refuses --help.
    if (help || version) {
      if (argc > 2) return unknown(argv[2]);
      return help ? Information::help : Information::version;
    }
  }
  StartOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--full-screen") {
      options.window.fullScreen = true;
    } else if (TakesValue(argument)) {
      if (i + 1 >= argc) return Refusal{std::string(argument) + " needs a value"};
      // Advancing `i` here keeps the loop from reading the value as an argument of its own. The
      // value is taken whatever it starts with, which lets a position such as -40,30 through.
      if (auto refusal = ApplyOption(argument, argv[++i], options)) return *refusal;
    } else {
      return unknown(argument);
    }
  }
  return options;
}

}  // namespace

// The number returned is the exit status for the caller to end with.
std::optional<int> AnswerCommandLine(int argc, char** argv, const CommandText& command) {
  const std::string_view name = frame::CommandName(argc, argv, command.name);
  const Reading reading = ReadCommandLine(argc, argv);
  if (const auto* information = std::get_if<Information>(&reading)) {
    if (*information == Information::help) {
      PrintHelp(name, command);
    } else {
      std::cout << name << " (metallurgy coursework suite) " << COURSEWORK_VERSION << '\n';
    }
    return 0;
  }
  if (const auto* refusal = std::get_if<Refusal>(&reading)) {
    std::cerr << name << ": " << refusal->message << "; usage: " << name << ' ' << kUsageLine << ' '
              << kRunUsage << '\n';
    return 2;
  }
  return std::nullopt;
}

StartOptions ReadStartOptions(int argc, char** argv) {
  const Reading reading = ReadCommandLine(argc, argv);
  const auto* options = std::get_if<StartOptions>(&reading);
  // The fallback covers help, version and refusals, which AnswerCommandLine has already reported.
  return options != nullptr ? *options : StartOptions{};
}

std::vector<std::string> CarriedArguments(const StartOptions& options) {
  // A length outside the parser's range would make the next program refuse its command line
  // instead of opening, so it is brought to the nearest bound: a width of 20000 is passed on as
  // 16384.
  const auto side = [](int length, int least) {
    return std::to_string(std::clamp(length, least, kLargestWindowSide));
  };
  const auto coordinate = [](int at) {
    return std::to_string(std::clamp(at, -kFarthestWindowPosition, kFarthestWindowPosition));
  };
  std::vector<std::string> arguments;
  // The name and its value go in as two separate arguments, the form ReadCommandLine expects;
  // "--speed=2" would be unknown to it.
  if (options.speed != 1) {
    arguments.insert(arguments.end(), {"--speed", frame::SpeedText(options.speed)});
  }
  const WindowState& window = options.window;
  if (window.fullScreen) arguments.emplace_back("--full-screen");
  if (window.size) {
    // A size of 1280 by 880 becomes "--window-size" and "1280x880". With no size set nothing is
    // passed, and the next window keeps its natural size.
    arguments.insert(arguments.end(),
                     {"--window-size", side(window.size->width, kNarrowestWindow) + "x" +
                                           side(window.size->height, kLowestWindow)});
  }
  if (window.position) {
    arguments.insert(arguments.end(), {"--window-position", coordinate(window.position->x) + "," +
                                                                coordinate(window.position->y)});
  }
  return arguments;
}

}  // namespace window
