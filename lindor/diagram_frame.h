#pragma once

#include <array>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "frame/lettering/label.h"
#include "frame/screen/point.h"
#include "lindor/lindor.h"

namespace lindor {

// The grid, the degree sign, the composition labels and the axis title of the chosen view;
// sets the diagram scale.
void DrawDiagramFrame(Lindor& lindor);

// Letters a region label at a virtual position of the diagram, shifted as the view shifts it.
void PlaceLabel(Lindor& lindor, float x, float y, const frame::Label& label);

// The six temperature labels from the top of the diagram down, each four glyphs wide.
void DrawTemperatureLabels(Lindor& lindor, const std::array<std::string_view, 6>& labels);

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// A phase boundary traced in a pass: its composition (weight percent) at a temperature.
struct Curve {
  float (*composition)(float t);
  // From this temperature on the curve is no longer evaluated and keeps its last point.
  float evaluatedBelow = kNoLimit;
  // From this temperature on the curve is still evaluated but no longer drawn.
  float drawnBelow = kNoLimit;
  // Where the pass's first point comes from when it is not the curve itself.
  float (*firstComposition)(float t) = nullptr;
};

// A horizontal line at `temperature` drawn when a pass reaches it, from `leftComposition` to
// `rightComposition`, or to the right edge of the plot.
struct Isotherm {
  float temperature;
  float leftComposition;
  float rightComposition;
  bool toRightEdge = false;
};

// Boundaries traced together, one segment per curve and step, from `firstT` to `lastT`.
struct TracePassSpec {
  float firstT;
  float lastT;
  float step;
  std::span<const Curve> curves;
  std::span<const Isotherm> isotherms = {};
};

// Traces a pass; returns the last point of each curve.
std::vector<frame::Point> TracePass(Lindor& lindor, const TracePassSpec& pass);

// Draws diagram `letter` ("a" to "h") into the frame: labels, curves, isotherms, and the
// invariant rows of the diagrams with invariant reactions.
void DrawDiagram(Lindor& lindor, char letter);

}  // namespace lindor
