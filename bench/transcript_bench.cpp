// Cost of reading the screen as text: the transcript a backend builds when it is asked for
// (the page at each wait, the window's clipboard), and the lettering kept at every label drawn.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "frame/program/diagram_view.h"
#include "frame/reading/transcript.h"
#include "frame/services/screen_lettering.h"
#include "frame/services/screen_services.h"
#include "replay/scripted_run.h"

namespace {

// A lindor analysis of three points: the diagram, the results table and the prompt.
void TranscriptOfAnAnalysis(benchmark::State& state) {
  replay::ScriptedRun run(
      " e{enter}1{enter}800{enter}.2{enter}1000{enter}.5{enter}700{enter}.4{enter}");
  run.Run("lindor");
  for (auto _ : state) benchmark::DoNotOptimize(frame::Transcript(run.Screen()));
}
BENCHMARK(TranscriptOfAnAnalysis)->Unit(benchmark::kMicrosecond);

// The fullest screen there is: every text cell printed and 25 lines of lettering over it.
void TranscriptOfAFullScreen(benchmark::State& state) {
  replay::ScriptedRun run("");
  frame::ScreenServices& screen = run.Screen();
  for (int row = 1; row <= frame::kTextRows; ++row) {
    screen.MoveCursor(row, 1);
    screen.PrintText(std::string(frame::kTextColumns, 'M'), false);
  }
  for (int line = 0; line < 25; ++line) {
    frame::LetterAt(screen, 0.0f, 8.0f + 16.0f * static_cast<float>(line),
                    frame::Spell("800.0 Alpha 100.0Fe-0.0C 33.4% Gamma 99.7Fe-0.3C 66.6% Alpha"));
  }
  for (auto _ : state) benchmark::DoNotOptimize(frame::Transcript(screen));
}
BENCHMARK(TranscriptOfAFullScreen)->Unit(benchmark::kMicrosecond);

// The same full screen read by the regions of a phase analysis, with a results table of 25
// rows behind it.
void TranscriptOfAFullScreenByRegions(benchmark::State& state) {
  replay::ScriptedRun run("");
  frame::ScreenServices& screen = run.Screen();
  frame::DeclareViewRegions(screen, "1");
  screen.StartResults("Results", "C");
  for (int row = 1; row <= frame::kTextRows; ++row) {
    screen.MoveCursor(row, 1);
    screen.PrintText(std::string(frame::kTextColumns, 'M'), false);
    screen.AddResultRow({row, 800.0f, "Alpha", 0.3f, 33.4f});
  }
  for (int line = 0; line < 25; ++line) {
    frame::LetterAt(screen, 0.0f, 8.0f + 16.0f * static_cast<float>(line),
                    frame::Spell("800.0 Alpha 100.0Fe-0.0C 33.4% Gamma 99.7Fe-0.3C 66.6% Alpha"));
  }
  for (auto _ : state) benchmark::DoNotOptimize(frame::Transcript(screen));
}
BENCHMARK(TranscriptOfAFullScreenByRegions)->Unit(benchmark::kMicrosecond);

// A fraction chart with its amounts at the grid lines, and its data as CSV: lindor's Cu-Ni
// against composition, a hundred and one points.
void TranscriptOfAChart(benchmark::State& state) {
  replay::ScriptedRun run(" b{enter}2{enter}1250{enter}");
  run.Run("lindor");
  for (auto _ : state) benchmark::DoNotOptimize(frame::Transcript(run.Screen()));
}
BENCHMARK(TranscriptOfAChart)->Unit(benchmark::kMicrosecond);

void DataOfAChart(benchmark::State& state) {
  replay::ScriptedRun run(" b{enter}2{enter}1250{enter}");
  run.Run("lindor");
  for (auto _ : state) benchmark::DoNotOptimize(frame::DataCsv(run.Screen()));
}
BENCHMARK(DataOfAChart)->Unit(benchmark::kMicrosecond);

// Drawing a results row of labels, as a program does, with the lettering kept for reading.
void LetteringAResultsRow(benchmark::State& state) {
  replay::ScriptedRun run("");
  frame::ScreenServices& screen = run.Screen();
  screen.RecordLettering(false);
  const frame::Label row = frame::Spell("800.0 Alpha 100.0Fe-0.0C 33.4%");
  for (auto _ : state) {
    frame::LetterAt(screen, 325.0f, 46.0f, row);
    frame::LetterAt(screen, 325.0f, 46.0f, row, frame::kBackground);
  }
}
BENCHMARK(LetteringAResultsRow)->Unit(benchmark::kMicrosecond);

// The same strokes drawn raw, kept by nobody: what the keeping above adds to.
void StrokingAResultsRow(benchmark::State& state) {
  replay::ScriptedRun run("");
  frame::ScreenServices& screen = run.Screen();
  const frame::Label row = frame::Spell("800.0 Alpha 100.0Fe-0.0C 33.4%");
  for (auto _ : state) {
    screen.PlotPoint(325.0f, 23.0f);
    screen.DrawStrokes(std::string_view(row.strokes));
    screen.PlotPoint(325.0f, 23.0f, frame::kBackground);
    screen.DrawStrokes(std::string_view(row.strokes));
  }
}
BENCHMARK(StrokingAResultsRow)->Unit(benchmark::kMicrosecond);

}  // namespace
