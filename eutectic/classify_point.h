#pragma once

#include "frame/lettering/label.h"

namespace eutectic {

// The phases of a eutectic diagram; `none` marks an absent second phase (lettered as the blank
// glyph).
enum class Phase { none, liquid, alpha, beta };

// The phase name as lettered in the results table ("Liquid", "Alpha", "Beta"; blank for none).
frame::Label PhaseName(Phase phase);
// The phase symbol of the charts: L, alpha, beta (blank for none).
frame::Label PhaseSymbol(Phase phase);

// What is stable at a point: one phase, or two with the compositions at the ends of the tie
// line, `bound1` on the side of phase 1. For one phase the bounds mean nothing.
struct PhaseState {
  Phase phase1 = Phase::none;
  Phase phase2 = Phase::none;
  float bound1 = 0.0f;
  float bound2 = 0.0f;
};

// The phases of diagram `diagramLetter` (a to h, or j) at temperature `t` (degrees) and
// composition `c` (weight percent of the right-hand element). Points outside the diagram are
// classified by the same rules.
PhaseState ClassifyPoint(char diagramLetter, float t, float c);

// The lever rule: the amount of phase 2 in percent.
inline float PhaseTwoAmount(const PhaseState& state, float c) {
  return (state.bound1 - c) / (state.bound1 - state.bound2) * 100.0f;
}

}  // namespace eutectic
