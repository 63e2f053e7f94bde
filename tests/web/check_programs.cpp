// Programs for the browser tests and benchmarks of the canvas backend, on a page of their own:
//   ?program=keys    shows every key it gets as it arrives (window.arrivedKeys), F1 and F10
//                    included (nothing traps them here);
//   ?program=pace    an animation of a known clock: 5000 single-unit delays, 50 paced pauses
//                    and one long delay, then a wait for a key;
//   ?program=delays  5000 single-unit delays, a point drawn before each, then a wait;
//   ?program=layout  the picture's layout in drawables of many sizes by the backends' own rule
//                    (window.nativeLayouts), for the page's copy of the rule to be checked
//                    against, then a wait.

#include <emscripten.h>

#include <string>

#include "frame/backend/picture_layout.h"
#include "frame/services/screen_services.h"
#include "web/canvas_display.h"

// 1 keys, 2 pace, 3 delays, 4 layout.
// clang-format off
EM_JS(int, check_program, (), {
  return ["keys", "pace", "delays", "layout"].indexOf(courseworkPage.setting("program")) + 1 || 1;
});
// clang-format on

// clang-format off
EM_JS(void, check_key_arrived, (const char* key, int length), {
  window.arrivedKeys = window.arrivedKeys || [];
  window.arrivedKeys.push(String.fromCharCode.apply(null, HEAPU8.subarray(key, key + length)));
});
// clang-format on

// clang-format off
EM_JS(void, check_layout_found, (int drawableWidth, int drawableHeight, int x, int y, int width,
                                 int height, int zoomX, int zoomY), {
  window.nativeLayouts = window.nativeLayouts || [];
  window.nativeLayouts.push({ drawable: [drawableWidth, drawableHeight],
                              layout: { x: x, y: y, width: width, height: height,
                                        zoomX: zoomX, zoomY: zoomY } });
});
// clang-format on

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

// Steps of 7 and 11 device pixels, from none to beyond a large monitor's, meet every kind of
// rounding the rule does.
void LayOutManySizes(frame::ScreenServices& screen) {
  for (int width = 0; width <= 4000; width += 7) {
    for (int height = 0; height <= 2400; height += 11) {
      const frame::PictureLayout layout = frame::LayOutPicture(width, height);
      check_layout_found(width, height, layout.x, layout.y, layout.width, layout.height,
                         layout.zoomX, layout.zoomY);
    }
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
    {"layout", LayOutManySizes},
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
