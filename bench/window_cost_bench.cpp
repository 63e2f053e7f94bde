// Measured by hand under an X server (bench/window_cost.sh starts a private Xvfb with no window
// manager), never by the tests: the processor time of the whole process while solidify's first
// animation runs in the window for 10 s, at several window sizes side by side in one run, so
// that a busy shared machine weighs on every size alike. The process's own time is counted (all
// its threads), not the wall clock's, and not the X server's.
//   window_cost_bench [ROUNDS]   (default 3)

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "bench/sdl_typing.h"
#include "frame/services/screen_services.h"
#include "solidify/solidify_main.h"
#include "window/window_display.h"

namespace {

using Clock = std::chrono::steady_clock;
using window::WindowDisplay;

constexpr auto kMeasured = std::chrono::seconds(10);

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

using bench::PushKey;
using bench::PushText;

// The measured span is over.
struct SpanOver {};

// Types past the title screen, chooses animation 1, and starts the count at the Enter that
// starts it; the run stops at the first pause or wait after 10 s, or at the end prompt.
class Typist final : public frame::Display {
 public:
  explicit Typist(WindowDisplay& window) : window_(window) {}
  void Step(const frame::Raster& picture, const KeySink& arrive) override {
    window_.Step(picture, arrive);
  }
  std::optional<std::string> NextKey(const frame::Raster& picture, bool wait) override {
    if (wait) {
      if (started_) Stop();
      if (waits_ == 0) PushText(" ");
      if (waits_ == 1) {
        PushText("1");
        PushKey(SDLK_RETURN);
      }
      ++waits_;
    }
    std::optional<std::string> key = window_.NextKey(picture, wait);
    if (key == "\r" && !started_) {
      started_ = Clock::now();
      startedCpu_ = ProcessSeconds();
    }
    return key;
  }
  void Delay(std::int64_t units, const frame::Raster& picture) override {
    window_.Delay(units, picture);
    if (started_ && Clock::now() - *started_ >= kMeasured) Stop();
  }
  void PacedPause(const frame::Raster& picture) override {
    window_.PacedPause(picture);
    if (started_ && Clock::now() - *started_ >= kMeasured) Stop();
  }
  void ShowAnswerCursor(std::optional<frame::CellPosition> cursor) override {
    window_.ShowAnswerCursor(cursor);
  }
  bool CanStartProgram(std::string_view) override { return true; }

  double wallSeconds = 0;
  double cpuSeconds = 0;

 private:
  [[noreturn]] void Stop() {
    cpuSeconds = ProcessSeconds() - startedCpu_;
    wallSeconds = std::chrono::duration<double>(Clock::now() - *started_).count();
    throw SpanOver{};
  }

  WindowDisplay& window_;
  std::optional<Clock::time_point> started_;
  double startedCpu_ = 0;
  int waits_ = 0;
};

struct Size {
  const char* name;
  std::optional<window::WindowExtent> extent;  // none: the window's natural size
};

// The share of one core the animation took in a window of this size, in per cent.
double MeasureShare(const Size& size, int* drawableWidth, int* drawableHeight) {
  window::StartOptions options;
  options.window.size = size.extent;
  if (size.extent) options.window.position = window::WindowPosition{0, 0};
  WindowDisplay display("solidify", options);
  SDL_GetWindowSize(display.NativeWindow(), drawableWidth, drawableHeight);
  Typist typist(display);
  frame::ScreenServices services(typist);
  try {
    solidify::SolidifyMain(services);
  } catch (const SpanOver&) {
  }
  return 100 * typist.cpuSeconds / typist.wallSeconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  // On an X server without a window manager a window of the screen's size is what full screen
  // shows.
  const std::vector<Size> sizes{
      {"640 x 440", window::WindowExtent{640, 440}},
      {"1040 x 715", window::WindowExtent{1040, 715}},
      {"first window", std::nullopt},
      {"full screen", window::WindowExtent{1920, 1080}},
  };
  std::vector<std::vector<double>> shares(sizes.size());
  try {
    for (int round = 0; round < rounds; ++round) {
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        int width = 0;
        int height = 0;
        const double share = MeasureShare(sizes[i], &width, &height);
        shares[i].push_back(share);
        std::printf("round %d  %-12s %4d x %-4d  %6.2f %% of one core\n", round + 1, sizes[i].name,
                    width, height, share);
        std::fflush(stdout);
      }
    }
  } catch (const window::NoDisplay& failure) {
    std::fprintf(stderr, "window_cost_bench: %s\n", failure.what());
    return 1;
  }
  std::puts("summary (min - max over the rounds; full screen / 640 x 440 of the same round):");
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    double low = shares[i][0];
    double high = shares[i][0];
    for (const double share : shares[i]) {
      low = std::min(low, share);
      high = std::max(high, share);
    }
    std::printf("  %-12s %6.2f - %6.2f %%\n", sizes[i].name, low, high);
  }
  std::printf("  full screen / 640 x 440:");
  for (int round = 0; round < rounds; ++round) {
    std::printf(" %.2f", shares.back()[static_cast<std::size_t>(round)] /
                             shares.front()[static_cast<std::size_t>(round)]);
  }
  std::puts("");
  return 0;
}
