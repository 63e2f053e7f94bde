#include "replay/scripted_run.h"

#include <stdexcept>

#include "eutectic/eutectic_main.h"
#include "fexal/fexal_main.h"
#include "lindor/lindor_main.h"
#include "replay/key_script.h"
#include "solidify/solidify_main.h"

namespace replay {
namespace {

std::vector<frame::ScriptedKey> KeysOf(std::string_view notation) {
  KeyScript script = ParseKeyScript(notation);
  if (!script.error.empty()) throw std::invalid_argument(script.error);
  return std::move(script.keys);
}

}  // namespace

std::optional<frame::Program> ProgramNamed(std::string_view name) {
  for (frame::Program program : {frame::Program::lindor, frame::Program::eutectic,
                                 frame::Program::fexal, frame::Program::solidify}) {
    if (frame::ProgramName(program) == name) return program;
  }
  return std::nullopt;
}

std::string SummaryLine(const RunResult& result) {
  std::string ending;
  switch (result.ending) {
    case RunResult::Ending::waiting: ending = "waiting"; break;
    case RunResult::Ending::menu: ending = "menu"; break;
    case RunResult::Ending::timeLimit: ending = "time-limit"; break;
  }
  return "ended: " + ending + "; units: " + std::to_string(result.units) +
         "; paced: " + std::to_string(result.paced);
}

ScriptedRun::ScriptedRun(std::vector<frame::ScriptedKey> keys, frame::HeadlessOptions options)
    : display_(std::move(keys), std::move(options)) {
  screen_.RecordLettering(true);
}

ScriptedRun::ScriptedRun(std::string_view keys, frame::HeadlessOptions options)
    : ScriptedRun(KeysOf(keys), std::move(options)) {}

RunResult ScriptedRun::Run(frame::Program program) {
  switch (program) {
    case frame::Program::lindor: return Run(lindor::LindorMain);
    case frame::Program::eutectic: return Run(eutectic::EutecticMain);
    case frame::Program::fexal: return Run(fexal::FexalMain);
    case frame::Program::solidify: return Run(solidify::SolidifyMain);
  }
  throw std::invalid_argument("unknown program");
}

RunResult ScriptedRun::Run(const std::function<void(frame::ScreenServices&)>& body) {
  RunResult result;
  try {
    body(screen_);
  } catch (const frame::ProgramSwitch& programSwitch) {
    result.ending = RunResult::Ending::menu;
    result.nextProgram = programSwitch.program;
  } catch (const frame::RunEnded& ended) {
    result.ending = ended.reason == frame::RunEnded::Reason::waiting
                        ? RunResult::Ending::waiting
                        : RunResult::Ending::timeLimit;
  }
  result.units = display_.Units();
  result.paced = display_.Paced();
  return result;
}

}  // namespace replay
