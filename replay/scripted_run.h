#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/headless_display.h"
#include "frame/services/screen_services.h"

namespace replay {

using ProgramBody = std::function<void(frame::ScreenServices&)>;

// What the runner plays for a program name: one of the suite's programs or its menu.
std::optional<ProgramBody> ProgramBodyNamed(std::string_view name);

// How a scripted run ended, and the program clock at its end.
struct RunResult {
  // menu: the program started the suite's menu; start: it started another program (as the
  // menu does); exit: it ended by itself (the student left the suite).
  enum class Ending { waiting, menu, timeLimit, start, exit };
  Ending ending = Ending::waiting;
  std::string nextProgram;  // the program it started, when it ended by starting one
  std::int64_t units = 0;
  std::int64_t paced = 0;
};

// "ended: waiting; units: N; paced: M" and its "menu", "time-limit", "start NAME" and "exit"
// forms.
std::string SummaryLine(const RunResult& result);

// A program run on the headless backend with a script of keys. The screen stays for
// inspection after the run.
class ScriptedRun {
 public:
  explicit ScriptedRun(frame::ScriptedKeys keys, frame::HeadlessOptions options = {});
  // Keys in the runner's notation; a bad script is a std::invalid_argument.
  explicit ScriptedRun(std::string_view keys, frame::HeadlessOptions options = {});

  // Runs the suite's program (or menu) called `program`; an unknown name is a
  // std::invalid_argument.
  RunResult Run(std::string_view program);
  // Runs any piece of program flow, as a program would run on this screen.
  RunResult Run(const ProgramBody& body);

  frame::ScreenServices& Screen() { return screen_; }
  const frame::ScreenServices& Screen() const { return screen_; }
  frame::HeadlessDisplay& Backend() { return display_; }
  const frame::HeadlessDisplay& Backend() const { return display_; }

 private:
  frame::HeadlessDisplay display_;
  frame::ScreenServices screen_{display_};
};

}  // namespace replay
