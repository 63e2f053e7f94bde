#pragma once

#include "solidify/solidify.h"

namespace solidify {

// The solid alpha alloy cools from 90 to 0 degrees while beta precipitates: particles grow in
// four stages at grain-boundary junctions, the boundaries thicken in three, and the cooling
// curve catches up with the temperature.
void PrecipitateBeta(Solidify& solidify);

}  // namespace solidify
