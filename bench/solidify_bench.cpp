// Whole solidify animations as the headless runner plays them, in process: the menu, the
// animation screen, the cooling runs and the growth, to the end prompt.

#include <benchmark/benchmark.h>

#include <string>

#include "replay/scripted_run.h"

namespace {

void RunAnimation(benchmark::State& state, const std::string& keys) {
  for (auto _ : state) {
    replay::ScriptedRun run(keys);
    benchmark::DoNotOptimize(run.Run("solidify"));
  }
}

void IsomorphousAlloy(benchmark::State& state) { RunAnimation(state, " 1{enter}"); }
BENCHMARK(IsomorphousAlloy);

void NonEutecticAlloy(benchmark::State& state) { RunAnimation(state, " 2{enter}"); }
BENCHMARK(NonEutecticAlloy);

void EutecticAlloy(benchmark::State& state) { RunAnimation(state, " 3{enter}"); }
BENCHMARK(EutecticAlloy);

void HypereutecticAlloy(benchmark::State& state) { RunAnimation(state, " 4{enter}"); }
BENCHMARK(HypereutecticAlloy);

}  // namespace
