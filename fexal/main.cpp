#include "fexal/fexal_main.h"
#include "window/program_launch.h"

int main(int argc, char** argv) {
  return window::LaunchProgram(argc, argv, "fexal", fexal::FexalMain);
}
