/*
 * Plays a program of the suite on a headless display fed by scripted keys, and reports how it
 * stopped. A name is looked up as a body, the body draws through screen_, which is built on
 * display_, and the exceptions that leave the body tell the ending. The clock counts are then read
 * from display_.
 */
#include "replay/scripted_run.h"

#include <stdexcept>

#include "frame/backend/key_notation.h"
#include "suite/program_mains.h"

namespace replay {
namespace {

frame::ScriptedKeys KeysOf(std::string_view notation) {
  frame::KeyScript script = frame::ParseKeyScript(notation);
  if (!script.error.empty()) throw std::invalid_argument(script.error);
  return std::move(script.keys);
}

}  // namespace

std::optional<ProgramBody> ProgramBodyNamed(std::string_view name) {
  // A lookup result that tests false becomes nullopt, so an empty function is not passed on as a
  // body.
  if (const suite::ProgramMain main = suite::MainNamed(name)) return main;
  return std::nullopt;
}

std::string SummaryLine(const RunResult& result) {
  std::string ending;
  switch (result.ending) {
    case RunResult::Ending::waiting: ending = "waiting"; break;
    case RunResult::Ending::menu: ending = "menu"; break;
    case RunResult::Ending::timeLimit: ending = "time-limit"; break;
    case RunResult::Ending::start: ending = "start " + result.nextProgram; break;
    case RunResult::Ending::exit: ending = "exit"; break;
  }
  return "ended: " + ending + "; units: " + std::to_string(result.units) +
         "; paced: " + std::to_string(result.paced);
}

ScriptedRun::ScriptedRun(frame::ScriptedKeys keys, frame::HeadlessOptions options)
    : display_(std::move(keys), std::move(options)) {
  screen_.RecordLettering(true);
  // The callback keeps this object's address, so it holds good only while the object stays where
  // it was built.
  display_.AnswerPointerWith(
      [this](frame::PicturePixel pixel) { return screen_.AnswerPointer(pixel); });
}

// KeysOf runs before the other constructor, so a bad script throws before a display is built.
ScriptedRun::ScriptedRun(std::string_view keys, frame::HeadlessOptions options)
    : ScriptedRun(KeysOf(keys), std::move(options)) {}

RunResult ScriptedRun::Run(std::string_view program) {
  const std::optional<ProgramBody> body = ProgramBodyNamed(program);
  if (!body) throw std::invalid_argument("unknown program " + std::string(program));
  return Run(*body);
}

RunResult ScriptedRun::Run(const ProgramBody& body) {
  RunResult result;
  try {
    body(screen_);
    // Reached only when the body returns normally; exceptions other than the two caught below go
    // on to the caller.
    result.ending = RunResult::Ending::exit;
  } catch (const frame::ProgramSwitch& programSwitch) {
    result.ending =
        programSwitch.program == "menu" ? RunResult::Ending::menu : RunResult::Ending::start;
    // Set for the menu too, where it holds "menu", though SummaryLine prints it only for start.
    result.nextProgram = programSwitch.program;
  } catch (const frame::RunEnded& ended) {
    result.ending = ended.reason == frame::RunEnded::Reason::waiting ? RunResult::Ending::waiting
                                                                     : RunResult::Ending::timeLimit;
  }
  result.units = display_.Units();
  result.paced = display_.Paced();
  return result;
}

}  // namespace replay
