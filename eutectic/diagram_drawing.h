#pragma once

#include <vector>

#include "eutectic/catalogue.h"
#include "eutectic/eutectic.h"
#include "frame/screen/point.h"

namespace eutectic {

// The grid, the degree sign, the composition numbers and the axis title of the chosen view;
// sets up the diagram scale.
void DrawDiagramFrame(Eutectic& eutectic);

// Draws diagram `letter` into the frame: region labels, temperature labels, the traced
// boundaries and the eutectic isotherm; leaves the range and the eutectic constants in the run
// state.
void DrawDiagram(Eutectic& eutectic, char letter);

// Traces one pass of a diagram; `isotherm` is drawn when the pass reaches the eutectic
// temperature (null when the isotherm is not drawn inside this pass). Returns the last point
// of each boundary.
std::vector<frame::Point> TraceBoundaries(Eutectic& eutectic, const TracePass& pass,
                                          const EutecticLine* isotherm);

}  // namespace eutectic
