#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/headless_display.h"
#include "frame/program_id.h"
#include "frame/screen_services.h"

namespace replay {

std::optional<frame::Program> ProgramNamed(std::string_view name);

// How a scripted run ended, and the program clock at its end.
struct RunResult {
  enum class Ending { waiting, menu, timeLimit };
  Ending ending = Ending::waiting;
  std::string nextProgram;  // the program it started, when it ended by starting one
  std::int64_t units = 0;
  std::int64_t paced = 0;
};

// "ended: waiting; units: N; paced: M" and its "menu" and "time-limit" forms.
std::string SummaryLine(const RunResult& result);

// A program run on the headless backend with a script of keys. The screen stays for
// inspection after the run.
class ScriptedRun {
 public:
  explicit ScriptedRun(std::vector<frame::ScriptedKey> keys, frame::HeadlessOptions options = {});
  // Keys in the runner's notation; a bad script is a std::invalid_argument.
  explicit ScriptedRun(std::string_view keys, frame::HeadlessOptions options = {});

  RunResult Run(frame::Program program);
  // Runs any piece of program flow, as a program would run on this screen.
  RunResult Run(const std::function<void(frame::ScreenServices&)>& body);

  frame::ScreenServices& Screen() { return screen_; }
  const frame::ScreenServices& Screen() const { return screen_; }
  const frame::HeadlessDisplay& Backend() const { return display_; }

 private:
  frame::HeadlessDisplay display_;
  frame::ScreenServices screen_{display_};
};

}  // namespace replay
