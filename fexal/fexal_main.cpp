#include "fexal/fexal_main.h"

#include "frame/program_frame.h"

namespace fexal {

void FexalMain(frame::ScreenServices& screen) {
  frame::ScaledMoves moves;
  frame::StartProgram(screen, frame::Program::fexal, frame::DeployedCredits(), moves, {});
  // The menus come next; until they are built, a key at the title screen leaves the program.
  frame::QuitToMenu(screen, frame::Program::fexal);
}

}  // namespace fexal
