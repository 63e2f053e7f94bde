#include "window/x_errors.h"

#if COURSEWORK_WINDOW_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#endif

namespace window {

#if COURSEWORK_WINDOW_X11
namespace {

// SDL wakes its own wait for events by sending an event to the program's window through a
// second connection to the X server. The server takes the requests of its connections in
// any order, so when the program closes its window right after a key (to start the next
// program, or to end) the server may reach that wake-up only after the window is gone and
// answer with BadWindow, which Xlib's own handler turns into the end of the program with
// status 1 (and the next program never starts). Nothing is lost by such an event: it is
// dropped here. Every other error still ends the program.
bool IsLateEvent(const XErrorEvent& error) {
  return error.error_code == BadWindow && error.request_code == X_SendEvent;
}

int HandleXError(Display* display, XErrorEvent* error) {
  if (IsLateEvent(*error)) return 0;
  std::array<char, 256> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  std::fprintf(stderr, "X error: %s (request %d.%d, resource 0x%lx)\n", text.data(),
               error->request_code, error->minor_code, error->resourceid);
  std::exit(1);
}

}  // namespace

void HandleXErrors() { XSetErrorHandler(HandleXError); }
#else
void HandleXErrors() {}
#endif

}  // namespace window
