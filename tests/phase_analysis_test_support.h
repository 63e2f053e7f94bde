#pragma once

// The helper of the phase-analysis tests of the two diagram programs: a run that analyses
// typed points on one diagram, and what it lettered.

#include <cmath>
#include <cstdint>
#include <string>

#include "frame/screen/drawing_space.h"
#include "replay/scripted_run.h"

namespace phase_analysis_test {

// A run of the program named `program` from its title screen: diagram `letter`, view 1, then
// `answers`.
template <const char* program>
struct Analysed {
  explicit Analysed(const std::string& letter, const std::string& answers)
      : run(" " + letter + "{enter}1{enter}" + answers) {
    result = run.Run(program);
  }

  // The text lettered along a pixel row of the results table (right of the diagram).
  std::string TableRow(float virtualY) const {
    const auto y = static_cast<std::int64_t>(std::floor(frame::ScaleY(virtualY) + 0.5f));
    std::string text;
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      if (entry.drawn && entry.y == y && entry.x >= 300) text += entry.text;
    }
    return text;
  }

  // Everything lettered in the prompt area left of the table and above the end prompt, in
  // order: prompts, messages and answers.
  std::string Prompts() const {
    std::string text;
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      if (entry.drawn && entry.x < 300 && entry.y >= 130 && entry.y < 180) text += entry.text;
    }
    return text;
  }

  bool ReachedEndOfView() const {
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      if (entry.text.starts_with("Press ")) return true;
    }
    return false;
  }

  replay::ScriptedRun run;
  replay::RunResult result;
};

}  // namespace phase_analysis_test
