#pragma once

#include "frame/services/screen_services.h"

namespace eutectic {

// The whole program, from start-up to leaving for the suite's menu; never returns normally.
void EutecticMain(frame::ScreenServices& screen);

}  // namespace eutectic
