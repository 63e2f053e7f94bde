#include "eutectic/fraction_charts.h"

namespace eutectic {

// The chart itself comes with the fraction charts; for now the view shows its diagram.
void FractionVsTemperatureView(Eutectic&) {}

}  // namespace eutectic
