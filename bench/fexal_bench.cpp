// Whole fexal simulations as the headless runner plays them, in process: the menu, the
// frame, the diagrams and the run to its end prompt. The clock is virtual, so a run costs only
// its drawing.

#include <benchmark/benchmark.h>

#include <string>

#include "replay/scripted_run.h"

namespace {

void RunFexal(benchmark::State& state, const std::string& choice) {
  const std::string keys = " " + choice + "{enter}";
  for (auto _ : state) {
    replay::ScriptedRun run(keys);
    benchmark::DoNotOptimize(run.Run("fexal"));
  }
}

BENCHMARK_CAPTURE(RunFexal, PrecipitationHardening, std::string("1"));
BENCHMARK_CAPTURE(RunFexal, FurnaceAnneal, std::string("2"));
BENCHMARK_CAPTURE(RunFexal, Normalize, std::string("3"));
BENCHMARK_CAPTURE(RunFexal, QuenchAndTemper, std::string("4"));
BENCHMARK_CAPTURE(RunFexal, Martemper, std::string("5"));
BENCHMARK_CAPTURE(RunFexal, Austemper, std::string("6"));
BENCHMARK_CAPTURE(RunFexal, Spheroidize, std::string("7"));

}  // namespace
