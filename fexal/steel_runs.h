#pragma once

#include "fexal/fexal.h"

namespace fexal {

// The treatments of the 1080 steel, each from a fresh screen to its finished picture.
void RunFurnaceAnneal(Fexal& fexal);
void RunNormalize(Fexal& fexal);
void RunMartemper(Fexal& fexal);
void RunAustemper(Fexal& fexal);
// Quench and temper ("4") or spheroidizing ("7"), by `menuChoice`.
void RunQuenchAndTemper(Fexal& fexal);

// Cooling and quench curves: the time, in units of the transformation diagram, at which the
// steel reaches `t` degrees.
float FurnaceCooling(float t);
float NormalizeCooling(float t);
float QuenchLowCooling(float t);
float MartempCooling(float t);

}  // namespace fexal
