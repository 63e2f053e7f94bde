#include "program_launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "window_display.h"

namespace frame {

namespace {

// The directory this executable was started from, so that the suite finds its own programs
// wherever it is installed.
std::string OwnDirectory(int argc, char** argv) {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length > 0) {
    path.resize(static_cast<std::size_t>(length));
  } else if (argc > 0 && argv[0] != nullptr && std::strchr(argv[0], '/') != nullptr) {
    path = argv[0];
  } else {
    return {};
  }
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// An empty PATH entry would mean the current directory; a stray colon should not make the
// suite run whatever lies where the student happens to be, so empty entries are skipped.
std::vector<std::string> Candidates(const std::string& name, int argc, char** argv) {
  std::vector<std::string> candidates;
  const std::string own = OwnDirectory(argc, argv);
  if (!own.empty()) candidates.push_back(own + "/" + name);
  const char* path = std::getenv("PATH");
  std::string_view entries = path != nullptr ? path : "";
  while (!entries.empty()) {
    const auto colon = entries.find(':');
    const std::string_view entry = entries.substr(0, colon);
    if (!entry.empty()) candidates.push_back(std::string(entry) + "/" + name);
    if (colon == std::string_view::npos) break;
    entries.remove_prefix(colon + 1);
  }
  return candidates;
}

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

// Returns only when the program cannot be started, with errno saying why.
void StartProgram(const std::string& name, int argc, char** argv) {
  if (name.empty() || name.find('/') != std::string::npos) {
    errno = EINVAL;
    return;
  }
  int failure = ENOENT;
  std::string argument0 = name;
  char* const arguments[] = {argument0.data(), nullptr};
  for (const std::string& candidate : Candidates(name, argc, argv)) {
    if (!IsExecutableFile(candidate)) continue;
    execv(candidate.c_str(), arguments);
    failure = errno;
  }
  errno = failure;
}

}  // namespace

int LaunchProgram(int argc, char** argv, std::string_view programName,
                  const std::function<void(ScreenServices&)>& body) {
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
      ScreenServices services(*display);
      body(services);
      return 0;
    } catch (const ProgramSwitch& programSwitch) {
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

}  // namespace frame
