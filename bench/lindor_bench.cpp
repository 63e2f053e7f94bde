// A whole lindor view as the headless runner plays it, in process: the menus, the frame, the
// diagram and the view's own drawing.

#include <benchmark/benchmark.h>

#include <string>

#include "replay/scripted_run.h"

namespace {

void RunLindor(benchmark::State& state, const std::string& keys) {
  for (auto _ : state) {
    replay::ScriptedRun run(keys);
    benchmark::DoNotOptimize(run.Run("lindor"));
  }
}

std::string SevenFeCPoints() {
  std::string keys = " e{enter}1{enter}";
  for (char tenth = '1'; tenth <= '6'; ++tenth)
    keys += std::string("1000{enter}.") + tenth + "{enter}";
  return keys + "800{enter}.3{enter}";
}

void FeCAnalysisOfSevenPoints(benchmark::State& state) { RunLindor(state, SevenFeCPoints()); }
BENCHMARK(FeCAnalysisOfSevenPoints);

void FeCChartAgainstComposition(benchmark::State& state) {
  RunLindor(state, " e{enter}2{enter}800{enter}");
}
BENCHMARK(FeCChartAgainstComposition);

void FeCChartAgainstTemperature(benchmark::State& state) {
  RunLindor(state, " e{enter}3{enter}.4{enter}");
}
BENCHMARK(FeCChartAgainstTemperature);

}  // namespace
