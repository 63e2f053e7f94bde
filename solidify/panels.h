#pragma once

#include "solidify/solidify.h"

namespace solidify {

// A blank screen with the diagram grid and its axis lettering; sets the scale values.
void DrawAnimationGrid(Solidify& solidify);

// The lens-shaped diagram from 0 to 1000 degrees and the cooling-curve axes.
void DrawIsomorphousPanels(Solidify& solidify);

// The eutectic diagram from 0 to 500 degrees (the degree scale doubled), the cooling-curve
// axes and the microstructure frame.
void DrawEutecticPanels(Solidify& solidify);

// The double frame of the microstructure panel; its inside stays background, the liquid.
void DrawMicrostructureFrame(Solidify& solidify);

}  // namespace solidify
