#pragma once

#include "eutectic/eutectic.h"

namespace eutectic {

// View 2: the amounts of the phases across the composition range at a typed temperature,
// charted under the diagram.
void FractionVsCompositionView(Eutectic& eutectic);

// View 3: the amounts of the phases of a typed alloy against temperature, charted beside the
// diagram.
void FractionVsTemperatureView(Eutectic& eutectic);

}  // namespace eutectic
