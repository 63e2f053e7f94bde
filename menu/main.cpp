/*
 * Lets the command line be answered first, its result becoming the exit status, and otherwise
 * launches the menu loop under the name "menu".
 */
#include "menu/menu_main.h"
#include "window/command_line.h"
#include "window/program_launch.h"

namespace {

constexpr window::CommandText kCommand{
    "menu",
    "The menu of the metallurgy coursework suite: starts lindor, eutectic, fexal and\n"
    "solidify, four teaching programs for a first course in physical metallurgy."};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = window::AnswerCommandLine(argc, argv, kCommand)) return *answered;
  return window::LaunchProgram(argc, argv, "menu", menu::MenuMain);
}
