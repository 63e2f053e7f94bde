#pragma once

#include <string_view>

#include "frame/services/pointer_targets.h"
#include "menu/menu.h"

namespace menu {

// A fresh screen with the title picture, the title line, the suite's programs and the prompt.
void ShowProgramList(Menu& menu);

// What a click on the menu chooses: a program's line (its key, name and line) starts it, as its
// key does; the leave line leaves, as q does.
frame::PointerTargets ProgramListTargets();

// Letters one line below the list saying that `program` cannot be started, in place of the
// line said before.
void SayCannotStart(Menu& menu, std::string_view program);

}  // namespace menu
