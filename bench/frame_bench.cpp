// Speed of the painter and the text grid on the raster. Run by hand:
//   build/bin/coursework_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "frame/backend/headless_display.h"
#include "frame/program_frame.h"
#include "frame/raster.h"
#include "frame/screen_services.h"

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

}  // namespace

BENCHMARK_MAIN();
