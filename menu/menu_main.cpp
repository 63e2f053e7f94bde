/*
 * Draws the program list once, then loops on keys: a leave key ends the loop, a program's digit
 * starts it, and other keys are ignored.
 */
#include "menu/menu_main.h"

#include <string>

#include "menu/menu.h"
#include "menu/menu_screen.h"
#include "menu/program_list.h"

namespace menu {
namespace {

bool LeavesTheSuite(std::string_view key) { return key == "q" || key == "Q" || key == "\x1b"; }

// The program a key starts, or none.
const suite::ProgramListing* ProgramForKey(std::string_view key) {
  for (std::size_t i = 0; i < suite::kPrograms.size(); ++i) {
    // The length test comes first, so an empty or longer key string matches no program.
    if (key.size() == 1 && key[0] == ProgramKey(i)) return &suite::kPrograms[i];
  }
  return nullptr;
}

}  // namespace

void MenuMain(frame::ScreenServices& screen) {
  Menu menu(screen);
  screen.HideKeyLegend();
  ShowProgramList(menu);
  const frame::PointerTargetsScope pointer(screen, ProgramListTargets());
  for (;;) {
    const std::string key = screen.WaitKey();
    if (LeavesTheSuite(key)) break;
    const suite::ProgramListing* program = ProgramForKey(key);
    if (program == nullptr) continue;
    // Asked before the screen is cleared, so that a refusal leaves the list standing with the
    // notice below it.
    if (!screen.CanRunProgram(program->name)) {
      SayCannotStart(menu, program->name);
      continue;
    }
    screen.ClearScreen();
    screen.RunProgram(program->name);
  }
  screen.SetScreenMode(0);
}

}  // namespace menu
