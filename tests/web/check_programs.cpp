// Programs for the browser tests and benchmarks of the canvas backend, on a page of their own:
//   ?program=keys    shows every key it gets as it arrives (window.arrivedKeys), F1 and F10
//                    included (nothing traps them here);
//   ?program=pace    an animation of a known clock: 5000 single-unit delays, 50 paced pauses
//                    and one long delay, then a wait for a key;
//   ?program=delays  5000 single-unit delays, a point drawn before each, then a wait.

#include <emscripten.h>

#include <string>

#include "frame/screen_services.h"
#include "web/canvas_display.h"

// 0 keys, 1 pace, 2 delays.
EM_JS(int, check_program, (), {
  return ["keys", "pace", "delays"].indexOf(courseworkPage.setting("program")) + 1 || 1;
});

EM_JS(void, check_key_arrived, (const char* key, int length), {
  window.arrivedKeys = window.arrivedKeys || [];
  window.arrivedKeys.push(String.fromCharCode.apply(null, HEAPU8.subarray(key, key + length)));
});

namespace {

void EchoKeys(frame::ScreenServices& screen) {
  screen.SetScreenMode(2);
  for (int row = 1;; row = row % 25 + 1) {
    const std::string key = screen.WaitKey();
    check_key_arrived(key.data(), static_cast<int>(key.size()));
    screen.MoveCursor(row, 1);
    screen.PrintText(std::to_string(key.size()), false);
  }
}

void Pace(frame::ScreenServices& screen) {
  screen.SetScreenMode(2);
  for (int i = 0; i < 5000; ++i) {
    screen.PlotPoint(static_cast<float>(i % 640), static_cast<float>(i / 640 * 4));
    screen.Delay(1);
  }
  for (int i = 0; i < 50; ++i) {
    screen.DrawLine(0.0f, 100.0f + static_cast<float>(i), 639.0f, 100.0f + static_cast<float>(i));
    screen.PacedPause();
  }
  screen.Delay(700);
  screen.MoveCursor(20, 1);
  screen.PrintText("done", false);
  screen.WaitKey();
}

void Delays(frame::ScreenServices& screen) {
  screen.SetScreenMode(2);
  for (int i = 0; i < 5000; ++i) {
    screen.PlotPoint(static_cast<float>(i % 640), static_cast<float>(i / 640 * 4));
    screen.Delay(1);
  }
  screen.WaitKey();
}

struct CheckProgram {
  const char* name;
  void (*main)(frame::ScreenServices&);
};

constexpr CheckProgram kCheckPrograms[] = {
    {"keys", EchoKeys},
    {"pace", Pace},
    {"delays", Delays},
};

}  // namespace

int main() {
  static web::CanvasDisplay display;
  const CheckProgram& program = kCheckPrograms[check_program() - 1];
  display.ProgramStarted(program.name);
  for (;;) {
    frame::ScreenServices screen(display);
    program.main(screen);
  }
}
