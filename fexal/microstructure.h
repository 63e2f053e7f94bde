#pragma once

#include <functional>

#include "fexal/fexal.h"
#include "frame/lettering/label.h"

namespace fexal {

// Where the name of the window's phase stands, left of the window at the end of its pointer.
inline constexpr Point phaseLabelAt{418, 300};

// Letters the phase's name (gamma, M, alpha) at `phaseLabelAt`, or erases it in the background
// colour.
void LetterWindowPhase(Fexal& fexal, const frame::Label& name, int colour = frame::kDefaultColour);

// The 13 grain-boundary lines of the microstructure window, in `boundaryColour`.
void DrawWindowGrains(Fexal& fexal);

// What a steel run does to its path at the start of growth step s (1 to 35).
using GrowthStepAction = std::function<void(Fexal& fexal, int s)>;
// What a steel run does to its path at martensite temperature step t.
using MartensiteStepAction = void (*)(Fexal& fexal, float t);

// Eleven nodules grow from the grain boundaries over 35 steps until they fill the window,
// with dark boundaries where they meet; pearlite gets its lamellae, bainite its strokes and
// spheroidizing its carbide spheroids.
void GrowNodules(Fexal& fexal, const GrowthStepAction& stepAction);

// 64 martensite needles appear in the window and thicken over six temperature steps, from 224
// down to 144 degrees; the gamma label becomes "M" at 192 degrees.
void GrowMartensite(Fexal& fexal, MartensiteStepAction stepAction);

// Carbide spheroids of spheroidizing at growth step s (21 to 35), growing every third step.
void GrowSpheroids(Fexal& fexal, int s);

// The bainite strokes at growth step s: made at random places at step 1, drawn dark at every
// step.
void ScatterBainite(Fexal& fexal, int s);

// The pauses of a growth step and of a martensite step, which no delay of the run paces.
inline constexpr int kGrowthStepPauses = 20;
inline constexpr int kMartensiteStepPauses = 40;

}  // namespace fexal
