#pragma once

#include "frame/services/screen_services.h"

namespace menu {

// The suite's menu: lists the four programs and starts the one chosen (never returning then),
// or returns when the student leaves the suite.
void MenuMain(frame::ScreenServices& screen);

}  // namespace menu
