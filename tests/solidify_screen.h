#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/lettering/stroke_font.h"
#include "frame/program/program_frame.h"
#include "replay/scripted_run.h"
#include "solidify/solidify.h"
#include "solidify/solidify_profile.h"

namespace solidify {

// A solidify run state on a headless screen, with the start-up values the program sets, for
// playing single routines or whole animations as the menu plays them.
class SolidifyScreen {
 public:
  explicit SolidifyScreen(std::string_view keys = "", frame::HeadlessOptions options = {})
      : run_(keys, std::move(options)), solidify_(run_.Screen()) {
    solidify_.moves = frame::BuildScaledMoves(kProfile.scaledMoves);
    SetStartUpValues(solidify_);
    SetGridValues(solidify_);
  }

  replay::RunResult Play(const std::function<void(Solidify&)>& body) {
    return run_.Run([&](frame::ScreenServices&) { body(solidify_); });
  }
  // An animation as the menu starts it for `choice`.
  replay::RunResult Animate(std::string_view choice, void (*animation)(Solidify&)) {
    solidify_.menuChoice = std::string(choice);
    return Play(animation);
  }

  Solidify& state() { return solidify_; }
  const frame::Raster& Picture() const { return run_.Screen().Picture(); }
  bool Lit(int x, int y) const { return Picture().Pixel(x, y); }
  const std::vector<frame::LetteringEntry>& Lettering() const { return run_.Screen().Lettering(); }
  // The pixel rows at which the temperature arrow was drawn (not erased), in order.
  std::vector<long> ArrowRows() const {
    std::vector<long> rows;
    for (const frame::LetteringEntry& entry : Lettering()) {
      if (entry.text == "←" && entry.drawn && entry.x == 340)
        rows.push_back(static_cast<long>(entry.y));
    }
    return rows;
  }

 private:
  replay::ScriptedRun run_;
  Solidify solidify_;
};

// The pixel a virtual or pixel coordinate falls on: halves go up.
inline int PixelOf(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

}  // namespace solidify
