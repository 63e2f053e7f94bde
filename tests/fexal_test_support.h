#pragma once

// Helpers of the fexal tests: a screen to draw pieces of the program on, and a run that keeps
// pictures of chosen moments of program time.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fexal/fexal.h"
#include "fexal/fexal_profile.h"
#include "fexal/simulation_frame.h"
#include "frame/lettering/stroke_font.h"
#include "frame/screen/raster.h"
#include "frame/services/screen_services.h"
#include "replay/scripted_run.h"

namespace fexal_test {

// A screen with the program's run state, for drawing single routines as the program does.
class FexalScreen {
 public:
  explicit FexalScreen(std::string choice) : fexal_(run_.Screen()) {
    fexal_.moves = frame::BuildScaledMoves(fexal::kProfile.scaledMoves);
    fexal_.menuChoice = std::move(choice);
    fexal::PrepareSimulation(fexal_);
  }
  fexal::Fexal& fexal() { return fexal_; }
  frame::ScreenServices& screen() { return run_.Screen(); }
  bool Lit(int x, int y) const { return run_.Screen().Picture().Pixel(x, y); }
  const frame::Raster& Picture() const { return run_.Screen().Picture(); }

 private:
  replay::ScriptedRun run_{""};
  fexal::Fexal fexal_;
};

// What the screen showed at one moment of program time.
struct Snapshot {
  frame::Raster picture;
  std::size_t labels = 0;  // entries of the lettering record by then
};

// The whole program run with scripted keys; keeps the picture at each requested program time
// (the picture while the program pauses at that moment).
class ProbedRun {
 public:
  ProbedRun(std::string_view keys, const std::vector<std::int64_t>& times)
      : run_(keys, frame::HeadlessOptions{
                       100000000, 1, [this](const frame::Raster& picture) { Tick(picture); }}) {
    for (std::int64_t time : times) snapshots_[time];
    result_ = run_.Run("fexal");
  }
  const replay::RunResult& Result() const { return result_; }
  const Snapshot& At(std::int64_t time) const { return snapshots_.at(time); }
  const std::vector<frame::LetteringEntry>& Lettering() const { return run_.Screen().Lettering(); }
  const frame::Raster& Picture() const { return run_.Screen().Picture(); }

 private:
  void Tick(const frame::Raster& picture) {
    ++time_;
    auto found = snapshots_.find(time_);
    if (found != snapshots_.end()) found->second = {picture, run_.Screen().Lettering().size()};
  }

  std::int64_t time_ = 0;
  std::map<std::int64_t, Snapshot> snapshots_;
  replay::ScriptedRun run_;
  replay::RunResult result_;
};

inline std::int64_t Pixel(float v) { return static_cast<std::int64_t>(std::floor(v + 0.5f)); }

inline bool Has(const std::vector<frame::LetteringEntry>& lettering, std::size_t count,
                const frame::LetteringEntry& entry) {
  for (std::size_t i = 0; i < count && i < lettering.size(); ++i) {
    if (lettering[i] == entry) return true;
  }
  return false;
}

}  // namespace fexal_test
