/*
 * Starts the program: a command line that AnswerCommandLine can answer ends the run with the code
 * it returns; any other launches EutecticMain.
 */
#include "eutectic/eutectic_main.h"
#include "window/command_line.h"
#include "window/program_launch.h"

namespace {

constexpr window::CommandText kCommand{
    "eutectic",
    "eutectic: nine eutectic systems; analyse typed points (phases, compositions,\n"
    "amounts) or chart phase fractions."};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = window::AnswerCommandLine(argc, argv, kCommand)) return *answered;
  return window::LaunchProgram(argc, argv, "eutectic", eutectic::EutecticMain);
}
