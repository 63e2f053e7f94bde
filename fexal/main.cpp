/*
 * Starts the animation: AnswerCommandLine sees the arguments first, and a result it returns
 * becomes the exit code; without one, LaunchProgram gets FexalMain.
 */
#include "fexal/fexal_main.h"
#include "window/command_line.h"
#include "window/program_launch.h"

namespace {

constexpr window::CommandText kCommand{
    "fexal",
    "fexal: animated heat treatments; precipitation hardening and six treatments\n"
    "of a 1080 steel."};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = window::AnswerCommandLine(argc, argv, kCommand)) return *answered;
  return window::LaunchProgram(argc, argv, "fexal", fexal::FexalMain);
}
