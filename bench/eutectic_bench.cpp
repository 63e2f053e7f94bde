// Whole eutectic views as the headless runner plays them, in process: the menus, the frame,
// the Ag-Cu diagram and the view's own drawing.

#include <benchmark/benchmark.h>

#include <string>

#include "replay/scripted_run.h"

namespace {

void RunEutectic(benchmark::State& state, const std::string& keys) {
  for (auto _ : state) {
    replay::ScriptedRun run(keys);
    benchmark::DoNotOptimize(run.Run("eutectic"));
  }
}

// Seven one-phase points of Ag-Cu: a full table.
std::string SevenAgCuPoints() {
  std::string keys = " b{enter}1{enter}";
  for (const char* point : {"1200{enter}10{enter}", "1000{enter}2{enter}", "900{enter}99{enter}",
                            "700{enter}3{enter}", "500{enter}99{enter}", "1300{enter}50{enter}"}) {
    keys += point;
  }
  return keys + "1100{enter}40{enter}";
}

void AgCuAnalysisOfSevenPoints(benchmark::State& state) { RunEutectic(state, SevenAgCuPoints()); }
BENCHMARK(AgCuAnalysisOfSevenPoints);

void AgCuChartAgainstComposition(benchmark::State& state) {
  RunEutectic(state, " b{enter}2{enter}850{enter}");
}
BENCHMARK(AgCuChartAgainstComposition);

void AgCuChartAgainstTemperature(benchmark::State& state) {
  RunEutectic(state, " b{enter}3{enter}40{enter}");
}
BENCHMARK(AgCuChartAgainstTemperature);

}  // namespace
