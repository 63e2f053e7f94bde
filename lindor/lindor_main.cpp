#include "lindor/lindor_main.h"

#include "frame/program_frame.h"

namespace lindor {

void LindorMain(frame::ScreenServices& screen) {
  frame::ScaledMoves moves;
  frame::StartProgram(screen, frame::Program::lindor, frame::DeployedCredits(), moves, {});
  // The menus come next; until they are built, a key at the title screen leaves the program.
  frame::QuitToMenu(screen, frame::Program::lindor);
}

}  // namespace lindor
