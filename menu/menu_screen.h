#pragma once

#include <string_view>

#include "menu/menu.h"

namespace menu {

// A fresh screen with the title picture, the title line, the suite's programs and the prompt.
void ShowProgramList(Menu& menu);

// Letters one line below the list saying that `program` cannot be started, in place of the
// line said before.
void SayCannotStart(Menu& menu, std::string_view program);

}  // namespace menu
