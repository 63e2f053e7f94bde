#pragma once

#include "frame/lettering/label.h"

namespace lindor {

// The phases of the eight diagrams; `none` marks an absent second phase (lettered as the
// blank glyph).
enum class Phase { none, liquid, alpha, beta, gamma, delta, carbide };

// The phase name as lettered in the results table ("Liquid", "Alpha", ...; blank for none).
frame::Label PhaseName(Phase phase);
// The phase symbol of the charts: L, alpha, beta, gamma, delta, or C for carbide (blank for
// none).
frame::Label PhaseSymbol(Phase phase);

// What is stable at a point of a diagram. Fields a rule does not set keep their previous
// values, so one result lives for the whole run.
struct RegionResult {
  Phase phase1 = Phase::none;
  Phase phase2 = Phase::none;
  // For a pair, the compositions of phase 1 and phase 2 at the ends of the tie line.
  float leftComposition = 0.0f;
  float rightComposition = 0.0f;
  // Set by the one Au-Sb rule that makes the composition chart letter its label.
  int forceLabel = 0;
};

// The region of diagram `diagramLetter` ("a" to "h") at temperature `t` (degrees) and
// composition `c` (weight percent of the diagram's right-hand element).
void FindRegion(char diagramLetter, float t, float c, RegionResult& result);

}  // namespace lindor
