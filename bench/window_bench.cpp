// Measured by hand under an X server (bench/window_bench.sh starts a private Xvfb), never by
// the tests: how long a key takes from the window's event queue to a frame on the X screen that
// shows its echo, and how far a run of short delays strays from its ideal length.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "frame/services/screen_services.h"
#include "window/window_display.h"

#ifndef FRAME_DELAY_UNIT_US
#define FRAME_DELAY_UNIT_US 1000
#endif

namespace {

using Clock = std::chrono::steady_clock;
using frame::ScreenServices;
using window::WindowDisplay;

constexpr int kEchoes = 200;
constexpr auto kEchoTimeout = std::chrono::seconds(2);

void PushTyped(SDL_Keycode backspaceOrZero) {
  SDL_Event event{};
  if (backspaceOrZero != 0) {
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = backspaceOrZero;
  } else {
    event.type = SDL_TEXTINPUT;
    event.text.text[0] = 'H';
  }
  SDL_PushEvent(&event);
}

// Whether the X screen shows a glyph in the top six pixel rows of the answer's first cell (the
// cursor, in the bottom two, does not count).
class EchoWatch {
 public:
  EchoWatch(::Window window, int width, int height) : window_(window) {
    const frame::PictureLayout layout = frame::LayOutPicture(width, height);
    x_ = layout.x;
    y_ = layout.y;
    width_ = std::max(1, 8 * layout.width / frame::kRasterWidth);
    height_ = std::max(1, 6 * layout.height / frame::kRasterHeight);
  }
  ~EchoWatch() {
    if (x11_ != nullptr) XCloseDisplay(x11_);
  }
  bool Open() { return (x11_ = XOpenDisplay(nullptr)) != nullptr; }

  bool Shown() {
    XImage* image = XGetImage(x11_, window_, x_, y_, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool lit = false;
    for (int y = 0; y < height_ && !lit; ++y) {
      for (int x = 0; x < width_ && !lit; ++x) lit = ((XGetPixel(image, x, y) >> 8) & 0xFF) >= 0x80;
    }
    XDestroyImage(image);
    return lit;
  }

  // Waits for the screen to show (or stop showing) the echo; the time it took, or -1.
  double WaitFor(bool shown, Clock::time_point from) {
    while (Clock::now() - from < kEchoTimeout) {
      if (Shown() == shown) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
      }
    }
    return -1;
  }

 private:
  Display* x11_ = nullptr;
  ::Window window_;
  int x_ = 0, y_ = 0, width_ = 1, height_ = 1;
};

void MeasureEcho(WindowDisplay& display, ScreenServices& services) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(display.NativeWindow(), &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    std::puts("echo: not an X11 window, not measured");
    return;
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(display.NativeWindow(), &width, &height);
  EchoWatch watch(info.info.x11.window, width, height);
  if (!watch.Open()) {
    std::puts("echo: cannot open a second X connection, not measured");
    return;
  }

  std::vector<double> latencies;
  std::thread typist([&] {
    for (int i = 0; i < kEchoes; ++i) {
      // Time enough for the program to settle into its wait, as a student's typing gives.
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      const bool typing = i % 2 == 0;
      const auto pushed = Clock::now();
      PushTyped(typing ? 0 : SDLK_BACKSPACE);
      latencies.push_back(watch.WaitFor(typing, pushed));
    }
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
  });
  services.ReadAnswer("", false, true);
  typist.join();

  const auto missed = std::count(latencies.begin(), latencies.end(), -1.0);
  std::sort(latencies.begin(), latencies.end());
  const auto at = [&](double share) {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(latencies.size()));
    return latencies[std::min(latencies.size() - 1, index)];
  };
  std::printf(
      "echo: %zu keys, %ld not shown within %lld s; "
      "median %.2f ms, 95%% %.2f ms, 99%% %.2f ms, max %.2f ms\n",
      latencies.size(), static_cast<long>(missed), static_cast<long long>(kEchoTimeout.count()),
      at(0.5), at(0.95), at(0.99), latencies.back());
}

// Starts the program clock afresh the way a program does: by waiting for a key.
void WaitForOneKey(ScreenServices& services) {
  SDL_Event key{};
  key.type = SDL_TEXTINPUT;
  key.text.text[0] = 'x';
  SDL_PushEvent(&key);
  services.WaitKey();
}

void MeasureDelays(ScreenServices& services, int pauses, std::int64_t unitsEach) {
  WaitForOneKey(services);
  const auto start = Clock::now();
  for (int i = 0; i < pauses; ++i) {
    services.PlotPoint(static_cast<float>(i % frame::kRasterWidth), 100, frame::kForeground);
    services.Delay(unitsEach);
  }
  const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  const double ideal = static_cast<double>(pauses) * static_cast<double>(unitsEach) *
                       static_cast<double>(FRAME_DELAY_UNIT_US);
  std::printf("delay: %d x Delay(%lld), unit %d us: ideal %.1f ms, took %.1f ms, error %+.3f %%\n",
              pauses, static_cast<long long>(unitsEach), FRAME_DELAY_UNIT_US, ideal / 1000,
              took / 1000, 100 * (took - ideal) / ideal);
}

}  // namespace

int main() {
  try {
    WindowDisplay display("window_bench");
    ScreenServices services(display);
    services.PrintText("", false);
    MeasureEcho(display, services);
    MeasureDelays(services, 5000, 1);
    MeasureDelays(services, 500, 10);
    MeasureDelays(services, 50, 100);
  } catch (const window::NoDisplay& failure) {
    std::fprintf(stderr, "window_bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
