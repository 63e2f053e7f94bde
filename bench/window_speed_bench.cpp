// Measured by hand under an X server (bench/window_speed.sh starts a private Xvfb), never by
// the tests: how long solidify's first animation takes in the window at speed 1 and at speed
// 4, from the Enter that chooses it to the wait at its end prompt; and that F1 pauses it and
// F10 leaves it at speed 4.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "bench/sdl_typing.h"
#include "frame/services/screen_services.h"
#include "solidify/solidify_main.h"
#include "window/window_display.h"

namespace {

using Clock = std::chrono::steady_clock;
using window::WindowDisplay;

using bench::PushKey;
using bench::PushText;

// The animation has reached its end prompt.
struct EndPrompt {};

// Types past the title screen and chooses animation 1 when the program waits; notes when the
// Enter that starts the animation is read and stops the run at the next wait.
class Typist final : public frame::Display {
 public:
  // `stopAtPrompt` false: the waits after the Enter (F1's pause) are the window's own.
  Typist(WindowDisplay& window, bool stopAtPrompt) : window_(window), stopAtPrompt_(stopAtPrompt) {}
  void Step(const frame::Raster& picture, const KeySink& arrive) override {
    window_.Step(picture, arrive);
  }
  std::optional<std::string> NextKey(const frame::Raster& picture, bool wait) override {
    if (wait) {
      if (started_ && stopAtPrompt_) throw EndPrompt{};
      if (waits_ == 0) PushText(" ");
      if (waits_ == 1) {
        PushText("1");
        PushKey(SDLK_RETURN);
      }
      ++waits_;
    }
    std::optional<std::string> key = window_.NextKey(picture, wait);
    if (key == "\r" && !started_) started_ = Clock::now();
    return key;
  }
  void Delay(std::int64_t units, const frame::Raster& picture) override {
    window_.Delay(units, picture);
  }
  void PacedPause(const frame::Raster& picture) override { window_.PacedPause(picture); }
  void ShowAnswerCursor(std::optional<frame::CellPosition> cursor) override {
    window_.ShowAnswerCursor(cursor);
  }
  bool CanStartProgram(std::string_view) override { return true; }

  std::optional<Clock::time_point> started_;

 private:
  WindowDisplay& window_;
  bool stopAtPrompt_;
  int waits_ = 0;
};

double SecondsSince(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// The animation's time at this speed, in seconds; with `interrupt`, F1 at 2 s, a key at 3 s
// and F10 at 4 s of it, and whether F10 left for the menu.
double TimeAnimation(double speed, bool interrupt, bool* leftForMenu) {
  window::StartOptions options;
  options.speed = speed;
  WindowDisplay display("solidify", options);
  Typist typist(display, !interrupt);
  frame::ScreenServices services(typist);
  std::thread presser;
  if (interrupt) {
    presser = std::thread([&typist] {
      while (!typist.started_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const Clock::time_point start = *typist.started_;
      std::this_thread::sleep_until(start + std::chrono::seconds(2));
      PushKey(SDLK_F1);
      std::this_thread::sleep_until(start + std::chrono::seconds(3));
      PushText("x");
      std::this_thread::sleep_until(start + std::chrono::seconds(4));
      PushKey(SDLK_F10);
    });
  }
  double took = -1;
  try {
    solidify::SolidifyMain(services);
  } catch (const EndPrompt&) {
    took = SecondsSince(*typist.started_);
  } catch (const frame::ProgramSwitch& programSwitch) {
    took = SecondsSince(*typist.started_);
    *leftForMenu = programSwitch.program == "menu";
  }
  if (presser.joinable()) presser.join();
  return took;
}

}  // namespace

int main() {
  try {
    bool unused = false;
    const double normal = TimeAnimation(1, false, &unused);
    const double fast = TimeAnimation(4, false, &unused);
    std::printf(
        "solidify animation 1: speed 1 %.3f s, speed 4 %.3f s, ratio %.4f (ideal 0.25, "
        "off by %+.2f %%)\n",
        normal, fast, fast / normal, 100 * (fast / normal - 0.25) / 0.25);
    bool left = false;
    const double interrupted = TimeAnimation(4, true, &left);
    std::printf("speed 4 with F1 at 2 s, a key at 3 s, F10 at 4 s: %s after %.3f s\n",
                left ? "left for the menu" : "did NOT leave for the menu", interrupted);
  } catch (const window::NoDisplay& failure) {
    std::fprintf(stderr, "window_speed_bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
