// The runner's animated GIFs, in process: a whole run with its pauses turned into frames and
// encoded, as `replay --gif` does before it writes the file. The longest run of the suite, the
// precipitation hardening, should take well under 2 s and give well under 2 MB at zoom 1x1.

#include <benchmark/benchmark.h>

#include <string>

#include "replay/animation_timing.h"
#include "replay/gif_file.h"
#include "replay/scripted_run.h"

namespace {

void RunAsGif(benchmark::State& state, const char* program, const std::string& keys,
              replay::Zoom zoom) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    replay::GifAnimation gif(replay::PictureLook{zoom, replay::Ink::whiteOnBlack});
    replay::FrameTimeline timeline(replay::AnimationPace{},
                                   [&gif](const frame::Raster& picture, std::int64_t hundredths) {
                                     gif.AddFrame(picture, hundredths);
                                   });
    replay::ScriptedRun run(keys);
    run.Backend().WatchPauses(
        [&timeline](const frame::Raster& picture, std::int64_t units, std::int64_t paced) {
          timeline.Pause(picture, units, paced);
        });
    benchmark::DoNotOptimize(run.Run(program));
    timeline.Finish(run.Screen().Picture());
    if (!gif.Finish()) state.SkipWithError("the GIF could not be encoded");
    bytes = gif.Bytes().size();
  }
  state.counters["gif_bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(RunAsGif, FexalPrecipitationHardening, "fexal", std::string(" 1{enter}"),
                  replay::Zoom{1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunAsGif, FexalPrecipitationHardeningZoomed2x4, "fexal", std::string(" 1{enter}"),
                  replay::Zoom{2, 4})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunAsGif, SolidifyEutecticAlloy, "solidify", std::string(" 3{enter}"),
                  replay::Zoom{1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
