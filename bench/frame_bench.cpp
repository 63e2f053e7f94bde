// Speed of the painter and the text grid on the raster. Run by hand:
//   build/bin/coursework_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "frame/backend/headless_display.h"
#include "frame/backend/real_time_display.h"
#include "frame/program/program_frame.h"
#include "frame/screen/raster.h"
#include "frame/services/screen_services.h"

namespace {

void TitlePicture(benchmark::State& state) {
  frame::HeadlessDisplay display({});
  frame::ScreenServices screen(display);
  for (auto _ : state) {
    screen.PlotPoint(290.0f, 10.0f);
    for (std::string_view piece : frame::kTitlePicture) screen.DrawStrokes(piece);
    benchmark::DoNotOptimize(screen.Picture().Bytes().data());
  }
}
BENCHMARK(TitlePicture);

// A diagram traced one degree at a time: 1,500 short segments along a curve.
void TracedDiagram(benchmark::State& state) {
  frame::HeadlessDisplay display({});
  frame::ScreenServices screen(display);
  for (auto _ : state) {
    float previousX = 60.0f;
    float previousY = 92.5f;
    for (int t = 0; t < 1500; ++t) {
      const float x = 60.0f + 250.0f * static_cast<float>(t) / 1500.0f;
      const float y = 92.5f - 85.0f * std::sqrt(static_cast<float>(t) / 1500.0f);
      screen.DrawLine(previousX, previousY, x, y);
      previousX = x;
      previousY = y;
    }
    benchmark::DoNotOptimize(screen.Picture().Bytes().data());
  }
}
BENCHMARK(TracedDiagram);

void FullTextScreen(benchmark::State& state) {
  frame::HeadlessDisplay display({});
  frame::ScreenServices screen(display);
  const std::string row(80, 'M');
  for (auto _ : state) {
    for (int r = 1; r <= 25; ++r) {
      screen.MoveCursor(r, 1);
      screen.PrintText(row, false);
    }
    benchmark::DoNotOptimize(screen.Picture().Bytes().data());
  }
}
BENCHMARK(FullTextScreen);

void EllipseArcs(benchmark::State& state) {
  frame::HeadlessDisplay display({});
  frame::ScreenServices screen(display);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const float start = static_cast<float>(i % 7);
      screen.DrawCircle(320.0f, 100.0f, 30.0f, frame::kForeground, start, start + 2.0f, 0.4545f);
    }
    benchmark::DoNotOptimize(screen.Picture().Bytes().data());
  }
}
BENCHMARK(EllipseArcs);

// A real-time backend whose frames go into memory, as a window's texture or a canvas's words
// would take them, on a clock that stands still.
class MemoryScreen final : public frame::RealTimeDisplay {
 public:
  MemoryScreen() { StartClocks(0); }
  using RealTimeDisplay::Present;
  std::optional<std::string> NextKey(const frame::Raster&, bool) override { return {}; }
  void ShowAnswerCursor(std::optional<frame::CellPosition>) override {}

 private:
  std::int64_t NowMicros() override { return 0; }
  void ShowFrame(const frame::Raster& picture, bool changed) override {
    if (changed) frame::WritePictureWords(picture, words_.data(), frame::kRasterWidth);
  }
  void TakeInput() override {}
  void SleepFor(std::int64_t, const frame::Raster&) override {}

  std::vector<std::uint32_t> words_ =
      std::vector<std::uint32_t>(frame::kRasterWidth * frame::kRasterHeight);
};

// What a frame costs while the picture stands still (a program polling, a long pause): the
// check that nothing changed.
void FrameOfAStillPicture(benchmark::State& state) {
  MemoryScreen screen;
  frame::Raster picture;
  picture.DrawLine(0, 0, 639, 199, true);
  screen.Present(picture);
  for (auto _ : state) screen.Present(picture);
}
BENCHMARK(FrameOfAStillPicture);

// A frame after a pixel changed: the whole picture goes to the screen's words.
void FrameOfAChangedPicture(benchmark::State& state) {
  MemoryScreen screen;
  frame::Raster picture;
  bool lit = false;
  for (auto _ : state) {
    lit = !lit;
    picture.SetPixel(320, 100, lit);
    screen.Present(picture);
  }
}
BENCHMARK(FrameOfAChangedPicture);

}  // namespace

BENCHMARK_MAIN();
