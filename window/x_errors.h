#pragma once

namespace window {

// Makes the X errors that a closing window may leave behind harmless, and reports any other
// X error in one line before the program ends (as Xlib would). Called before SDL opens its
// connections to the X server; does nothing where SDL is built without X.
void HandleXErrors();

}  // namespace window
