#include "menu/menu_main.h"

#include <algorithm>
#include <string>

#include "menu/menu.h"
#include "menu/menu_screen.h"
#include "menu/program_list.h"

namespace menu {
namespace {

bool LeavesTheSuite(std::string_view key) { return key == "q" || key == "Q" || key == "\x1b"; }

const ProgramEntry* EntryForKey(std::string_view key) {
  const auto entry = std::find_if(kPrograms.begin(), kPrograms.end(),
                                  [key](const ProgramEntry& e) { return e.key == key; });
  return entry == kPrograms.end() ? nullptr : &*entry;
}

}  // namespace

void MenuMain(frame::ScreenServices& screen) {
  Menu menu(screen);
  screen.HideKeyLegend();
  ShowProgramList(menu);
  for (;;) {
    const std::string key = screen.WaitKey();
    if (LeavesTheSuite(key)) break;
    const ProgramEntry* entry = EntryForKey(key);
    if (entry == nullptr) continue;
    if (!screen.CanRunProgram(entry->name)) {
      SayCannotStart(menu, entry->name);
      continue;
    }
    screen.ClearScreen();
    screen.RunProgram(entry->name);
  }
  screen.SetScreenMode(0);
}

}  // namespace menu
