/*
 * Lets the command line be answered first, ending with that result if there is one, and otherwise
 * launches SolidifyMain as the program.
 */
#include "solidify/solidify_main.h"
#include "window/command_line.h"
#include "window/program_launch.h"

namespace {

constexpr window::CommandText kCommand{
    "solidify", "solidify: animated solidification of four alloys and their microstructures."};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = window::AnswerCommandLine(argc, argv, kCommand)) return *answered;
  return window::LaunchProgram(argc, argv, "solidify", solidify::SolidifyMain);
}
