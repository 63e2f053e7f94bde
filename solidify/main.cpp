#include "solidify/solidify_main.h"
#include "frame/program_launch.h"

int main(int argc, char** argv) {
  return frame::LaunchProgram(argc, argv, "solidify", solidify::SolidifyMain);
}
