#include "lindor/fraction_charts.h"

namespace lindor {

// The charts are not drawn yet: these views show the diagram and go on to the end-of-view
// prompt.
void FractionChartByComposition(Lindor& /*lindor*/) {}

void FractionChartByTemperature(Lindor& /*lindor*/) {}

}  // namespace lindor
