#include "eutectic/eutectic_main.h"

#include "frame/program_frame.h"

namespace eutectic {

void EutecticMain(frame::ScreenServices& screen) {
  frame::ScaledMoves moves;
  frame::StartProgram(screen, frame::Program::eutectic, frame::DeployedCredits(), moves, {});
  // The menus come next; until they are built, a key at the title screen leaves the program.
  frame::QuitToMenu(screen, frame::Program::eutectic);
}

}  // namespace eutectic
