#pragma once

#include "frame/screen_services.h"

namespace web {

// A first screen listing the four programs, until the suite's own menu joins the module:
// a digit starts a program, q leaves (and the page shows this screen again).
void StartMenu(frame::ScreenServices& screen);

}  // namespace web
