#pragma once

#include "frame/services/screen_services.h"

namespace fexal {

// The whole program, from start-up to leaving for the suite's menu; never returns normally.
void FexalMain(frame::ScreenServices& screen);

}  // namespace fexal
