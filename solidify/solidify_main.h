#pragma once

#include "frame/services/screen_services.h"

namespace solidify {

// The whole program, from start-up to leaving for the suite's menu; never returns normally.
void SolidifyMain(frame::ScreenServices& screen);

}  // namespace solidify
