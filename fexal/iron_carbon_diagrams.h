#pragma once

#include "fexal/fexal.h"

namespace fexal {

// The steel corner of the iron-carbon diagram with its labels and temperature numbers, and the
// transformation-curve diagram of the 1080 steel with its martensite lines and the dashed
// eutectoid line; sets the diagram's temperature offset to 0.
void DrawIronCarbonDiagrams(Fexal& fexal);

}  // namespace fexal
