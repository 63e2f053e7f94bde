// A whole run of one program (FUZZ_PROGRAM: lindor, eutectic, fexal, solidify or menu) on the
// headless backend, its keys the input in the runner's key notation ({enter}, {f1}, {at N}
// and the rest), its lettering recorded. Any run ends (waiting for a key, at the time limit,
// or by leaving) without a crash, and the same keys give the same run twice: the same
// ending and clock, picture, text grid and lettering record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/headless_display.h"
#include "frame/backend/key_notation.h"
#include "frame/screen/raster.h"
#include "frame/screen/text_grid.h"
#include "frame/services/screen_services.h"
#include "fuzz/fuzz_check.h"
#include "replay/scripted_run.h"

#ifndef FUZZ_PROGRAM
#error "FUZZ_PROGRAM names the program to run"
#endif

namespace {

// Ten times the longest animation of the suite: a run that gets here has stopped looking
// for keys, and the limit ends it.
constexpr std::int64_t kMaxUnits = 1000000;

std::optional<frame::ScriptedKeys> ReadKeys(std::string_view text) {
  frame::KeyScript script = frame::ParseKeyScript(text);
  if (!script.error.empty()) return std::nullopt;
  return std::move(script.keys);
}

struct Outcome {
  replay::RunResult result;
  frame::Raster picture;
  std::vector<std::string> lines;
  std::vector<frame::LetteringEntry> lettering;
};

bool Same(const Outcome& a, const Outcome& b) {
  return a.result.ending == b.result.ending && a.result.nextProgram == b.result.nextProgram &&
         a.result.units == b.result.units && a.result.paced == b.result.paced &&
         a.picture == b.picture && a.lines == b.lines && a.lettering == b.lettering;
}

Outcome RunOnce(const replay::ProgramBody& body, const frame::ScriptedKeys& keys) {
  frame::HeadlessOptions options;
  options.maxUnits = kMaxUnits;
  replay::ScriptedRun run(keys, options);
  run.Screen().RecordLettering(true);
  Outcome outcome{run.Run(body), run.Screen().Picture(), {}, run.Screen().Lettering()};
  for (int row = 1; row <= frame::kTextRows; ++row)
    outcome.lines.push_back(run.Screen().Text().Line(row));
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<frame::ScriptedKeys> keys =
      ReadKeys(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!keys) return -1;  // not a script: not worth keeping
  static const std::optional<replay::ProgramBody> body = replay::ProgramBodyNamed(FUZZ_PROGRAM);
  fuzz::Require(body.has_value(), "the program is one of the suite's");
  const Outcome first = RunOnce(*body, *keys);
  const Outcome second = RunOnce(*body, *keys);
  fuzz::Require(Same(first, second), "the same keys give the same run");
  return 0;
}
