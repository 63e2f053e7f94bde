#include "window/program_launch.h"
#include "menu/menu_main.h"

int main(int argc, char** argv) {
  return window::LaunchProgram(argc, argv, "menu", menu::MenuMain);
}
