#include "window/command_line.h"

#include <iostream>
#include <string>

namespace window {
namespace {

std::string_view StartedAs(int argc, char** argv, std::string_view fallback) {
  if (argc < 1 || argv[0] == nullptr) return fallback;
  std::string_view started = argv[0];
  const auto slash = started.rfind('/');
  if (slash != std::string_view::npos) started.remove_prefix(slash + 1);
  return started.empty() ? fallback : started;
}

void PrintHelp(std::string_view name, std::string_view summary) {
  std::cout << "usage: " << name << " [--help] [--version]\n\n"
            << summary << "\n\n"
            << "Opens a window on the two-colour screen of the metallurgy coursework suite.\n"
               "F11 or Alt+Enter switches to full screen and back. A program started from the\n"
               "suite's menu comes back to it when the student quits or presses F10; closing\n"
               "the window leaves at once.\n\n"
               "  -h, --help   print this help and exit\n"
               "  --version    print the suite's version and exit\n";
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const CommandText& command) {
  if (argc < 2) return std::nullopt;
  const std::string_view name = StartedAs(argc, argv, command.name);
  const std::string_view asked = argv[1];
  const bool help = asked == "--help" || asked == "-h";
  const bool version = asked == "--version";
  if (argc == 2 && help) {
    PrintHelp(name, command.summary);
    return 0;
  }
  if (argc == 2 && version) {
    std::cout << name << " (metallurgy coursework suite) " << COURSEWORK_VERSION << '\n';
    return 0;
  }
  const std::string_view unknown = help || version ? argv[2] : asked;
  std::cerr << name << ": unknown argument '" << unknown << "'; usage: " << name
            << " [--help] [--version]\n";
  return 2;
}

}  // namespace window
