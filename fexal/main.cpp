#include "fexal/fexal_main.h"
#include "frame/program_launch.h"

int main(int argc, char** argv) {
  return frame::LaunchProgram(argc, argv, "fexal", fexal::FexalMain);
}
