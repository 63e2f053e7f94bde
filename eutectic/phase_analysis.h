#pragma once

#include "eutectic/eutectic.h"

namespace eutectic {

// View 1: the student types temperatures and compositions; each point is marked on the
// diagram and its phases, their compositions and amounts are lettered into the results table.
// Returns when the student types e or the table is full.
void PhaseAnalysisView(Eutectic& eutectic);

}  // namespace eutectic
