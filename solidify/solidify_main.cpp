#include "solidify/solidify_main.h"

#include "frame/program_frame.h"

namespace solidify {

void SolidifyMain(frame::ScreenServices& screen) {
  frame::ScaledMoves moves;
  frame::StartProgram(screen, frame::Program::solidify, frame::DeployedCredits(), moves, {});
  // The menus come next; until they are built, a key at the title screen leaves the program.
  frame::QuitToMenu(screen, frame::Program::solidify);
}

}  // namespace solidify
