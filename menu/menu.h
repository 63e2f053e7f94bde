#pragma once

#include "frame/lettering/label.h"
#include "frame/services/screen_services.h"

namespace menu {

// The menu's run state: the screen it draws on and the line it has lettered below its list.
struct Menu {
  explicit Menu(frame::ScreenServices& screen_) : screen(screen_) {}

  frame::ScreenServices& screen;
  frame::Label notice;  // empty while nothing is said
};

}  // namespace menu
