#pragma once

#include <vector>

#include "eutectic/eutectic.h"
#include "frame/program/diagram_view.h"

namespace eutectic {

// View 2: the amounts of the phases across the composition range at a typed temperature,
// charted under the diagram.
void FractionVsCompositionView(Eutectic& eutectic);

// View 3: the amounts of the phases of a typed alloy against temperature, charted beside the
// diagram.
void FractionVsTemperatureView(Eutectic& eutectic);

// One step of a chart's sweep: the composition or temperature it was taken at, the pixel the
// curve was drawn to, and where the pen was left for the next segment (apart from the step
// onto the eutectic, the same point).
struct SweepStep {
  float at;
  float x;
  float y;
  float penX;
};

// The sweeps of the two charts at temperature `t` or composition `c`, drawn onto the chart;
// the steps as they were drawn.
std::vector<SweepStep> SweepCompositions(Eutectic& eutectic, const frame::AmountRows& rows,
                                         float t);
std::vector<SweepStep> SweepTemperatures(Eutectic& eutectic, const frame::AmountColumns& columns,
                                         float c);

}  // namespace eutectic
