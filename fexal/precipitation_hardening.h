#pragma once

#include "fexal/fexal.h"

namespace fexal {

// Simulation 1: solution treatment, quench and aging of an alloy of 97 % B.
void RunPrecipitationHardening(Fexal& fexal);

}  // namespace fexal
