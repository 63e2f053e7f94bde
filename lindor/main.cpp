/*
 * Starts the program: when AnswerCommandLine returns a value, that is the exit code and nothing is
 * launched; otherwise LaunchProgram receives LindorMain and supplies the exit code.
 */
#include "lindor/lindor_main.h"
#include "window/command_line.h"
#include "window/program_launch.h"

namespace {

constexpr window::CommandText kCommand{
    "lindor",
    "lindor: eight binary phase diagrams; analyse typed points (phases, phase\n"
    "compositions, amounts by the lever rule) or chart phase amounts."};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = window::AnswerCommandLine(argc, argv, kCommand)) return *answered;
  return window::LaunchProgram(argc, argv, "lindor", lindor::LindorMain);
}
