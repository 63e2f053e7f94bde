#pragma once

#include <array>
#include <string>

#include "frame/lettering/label.h"
#include "frame/lettering/stroke_font.h"
#include "frame/program/diagram_view.h"
#include "frame/program/plot_geometry.h"
#include "frame/services/screen_services.h"
#include "lindor/region_rules.h"

namespace lindor {

// A row of the invariant table that the diagrams with invariant reactions fill and the
// fraction charts read. Rows a diagram does not write keep what the diagram before wrote.
struct InvariantRow {
  float invComposition = 0.0f;
  float invTemperature = 0.0f;
  float invFraction = 0.0f;
  float invLeft = 0.0f;
  float invRight = 0.0f;
};

// The program's run state: everything lives for the whole run.
struct Lindor {
  explicit Lindor(frame::ScreenServices& screen_) : screen(screen_) {}

  frame::ScreenServices& screen;
  frame::ScaledMoves moves;

  std::string diagramLetter = "a";
  std::string viewChoice = "1";
  int isOther = 0;  // 1 for the diagrams with invariant reactions, "e" to "h"
  frame::ElementNames names;

  frame::ViewGeometry view;
  frame::DiagramScale scale;
  std::array<InvariantRow, 4> invariants{};  // rows 1 to 4
  RegionResult region;
};

// The invariant table's row `number`, counted from 1 as the diagrams name them.
inline InvariantRow& InvariantRowAt(Lindor& lindor, int number) {
  return lindor.invariants[static_cast<std::size_t>(number - 1)];
}

}  // namespace lindor
