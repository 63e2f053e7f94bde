#pragma once

#include "lindor/lindor.h"

namespace lindor {

// View 2: the amounts of the phases across the composition range at a typed temperature,
// charted under the diagram.
void FractionChartByComposition(Lindor& lindor);

// View 3: the amounts of the phases of a typed alloy against temperature, charted beside the
// diagram.
void FractionChartByTemperature(Lindor& lindor);

}  // namespace lindor
