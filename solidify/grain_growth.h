#pragma once

#include <span>

#include "solidify/solidify.h"

namespace solidify {

// Lamella steps run 0, 4, ..., 24.
inline constexpr int kLastLamellaStep = 24;

// A lamella: one line in the background colour whose ends slide with the lamella step s
// (each coordinate is its value at s = 0 plus its change per step times s), drawn for the
// steps from `firstStep` to `lastStep`.
struct Lamella {
  int firstStep;
  int lastStep;
  float x1, x1PerStep, y1, y1PerStep;
  float x2, x2PerStep, y2, y2PerStep;
};

// Draws the lamellae of `table` that belong to lamella step s, in table order.
void DrawLamellaeOfStep(Solidify& solidify, std::span<const Lamella> table, float s);

// One of the thirteen grain nuclei at growth step r: a disc, or the arcs of it that stay
// inside the microstructure frame (nothing while it is still beyond the frame).
void DrawNucleus(Solidify& solidify, int nucleus, int r);

// The grain boundaries, in the background colour: black where solid covers them.
void DrawGrainBoundaries(Solidify& solidify);

// The lamellae of the eutectic colonies, with the flat pieces of the cooling curve between
// their steps.
void DrawEutecticLamellae(Solidify& solidify);

// Twenty-seven growth steps of the nuclei until the solid fills the microstructure frame,
// with the diagram marks, the arrow and the cooling curve of the animation in `menuChoice`.
void GrowGrains(Solidify& solidify);

// The short pause after a growth step that has no delay of its own, so that it is seen.
void PaceGrowthStep(Solidify& solidify);

}  // namespace solidify
