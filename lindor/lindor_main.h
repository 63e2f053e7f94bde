#pragma once

#include "frame/services/screen_services.h"

namespace lindor {

// The whole program, from start-up to leaving for the suite's menu; never returns normally.
void LindorMain(frame::ScreenServices& screen);

}  // namespace lindor
