#pragma once

#include "fexal/fexal.h"

namespace fexal {

// Simulation 1: an alloy of 97 % B is heated to 780 degrees, solution treated, quenched to
// 432, heated to 520 and aged there, then cooled; the time-temperature profile is plotted point
// by point while the microstructure window shows the alpha particles dissolving and the fine
// precipitates of the aging.
void RunPrecipitationHardening(Fexal& fexal);

// The eutectic A-B diagram from 400 to 1400 degrees; sets the temperature offset to 400.
void DrawBinaryDiagram(Fexal& fexal);

// The alpha particles at four grain-boundary junctions of the window: one triangle ring for
// each distance from `first` to `last` (1 to 5 fills them), in `colour`.
void DrawBoundaryParticles(Fexal& fexal, int first, int last, int colour);

// The aging at 520 degrees, with precipitates at random places of the window.
void AgeAlloy(Fexal& fexal);

// The pauses of a quench step, which no delay paces.
inline constexpr int kQuenchPiecePauses = 5;

}  // namespace fexal
