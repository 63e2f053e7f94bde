#pragma once

#include "solidify/solidify.h"

namespace solidify {

// Primary beta crystals grow from eight nuclei while the arrow runs down through the primary
// range; at the eutectic temperature the rest freezes as eutectic (`GrowEutecticColonies`).
void GrowPrimaryBeta(Solidify& solidify);

// Eutectic colonies grow between the primary crystals, with their lamellae and boundaries, and
// the primary crystals are outlined against them; the cooling curve stays flat.
void GrowEutecticColonies(Solidify& solidify);

}  // namespace solidify
