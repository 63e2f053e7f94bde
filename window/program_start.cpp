/*
 * Builds a program's help text from its name and answers the command line with it before any
 * window is opened.
 */
#include "window/program_start.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "frame/backend/command_text.h"
#include "suite/program_list.h"
#include "window/program_launch.h"

namespace window {

// Any name the list does not hold, not only the menu's, gets the menu's text.
CommandText CommandTextOf(std::string_view name) {
  if (const suite::ProgramListing* listing = suite::ListingNamed(name)) {
    return {name, std::string(listing->about), {}};
  }
  // The menu: what it starts, with the line each program has in it.
  std::string details;
  for (const suite::ProgramListing& program : suite::kPrograms) {
    std::string lead = "  " + std::string(program.name);
    // At least one space follows the name: a 4-letter name makes 6 characters, padded to 13; an
    // 11-letter one makes 13 and grows to 14.
    lead.resize(std::max<std::size_t>(lead.size() + 1, 13), ' ');
    details += frame::WrappedText(lead, program.menuLine, 13) + '\n';
  }
  return {name,
          "the menu of the metallurgy coursework suite; it starts the suite's teaching programs "
          "for a first course in physical metallurgy:",
          details};
}

int StartWindowProgram(int argc, char** argv, std::string_view name,
                       const std::function<void(frame::ScreenServices&)>& body) {
  // The test is for an answer being present, so a status of 0 also returns here.
  if (const std::optional<int> answered = AnswerCommandLine(argc, argv, CommandTextOf(name))) {
    return *answered;
  }
  return LaunchProgram(argc, argv, name, body);
}

}  // namespace window
