#pragma once

#include <span>

#include "solidify/solidify.h"

namespace solidify {

// Lamella steps run 0, 4, ..., 24.
inline constexpr int kLastLamellaStep = 24;

// A line between two virtual points.
struct FixedLine {
  float x1, y1, x2, y2;
};

// A line whose ends slide with a step k: each coordinate is its value at k = 0 plus its change
// per step times k.
struct SlidingLine {
  float x1, x1PerStep, y1, y1PerStep;
  float x2, x2PerStep, y2, y2PerStep;
};

// A lamella: a sliding line of the lamella step s, drawn for the steps from `firstStep` to
// `lastStep`.
struct Lamella {
  int firstStep;
  int lastStep;
  SlidingLine line;
};

// Lines in the background colour: black where solid covers them, invisible in the liquid.
void DrawFixedLines(Solidify& solidify, std::span<const FixedLine> lines);
void DrawSlidingLines(Solidify& solidify, std::span<const SlidingLine> lines, float step);

// Draws the lamellae of `table` that belong to lamella step s, in table order.
void DrawLamellaeOfStep(Solidify& solidify, std::span<const Lamella> table, float s);

enum class Shape { circle, arc };

// An end angle of an arc: `piTimes` pi, plus (`sign` +1) or minus (-1) ArcCos(`distance` / r),
// the angle at which a circle of radius r meets a frame edge `distance` from its centre.
struct ArcEnd {
  float piTimes;
  int sign = 0;
  float distance = 0.0f;
};

// What a nucleus draws for the radii from `fromRadius` to `toRadius`; for radii that no row
// covers it draws nothing.
struct NucleusShape {
  int nucleus;
  float x;
  float y;
  int fromRadius;
  int toRadius;
  Shape shape;
  ArcEnd start = {};
  ArcEnd end = {};
};

// A radius beyond any growth.
inline constexpr int kEver = 1000;

// Draws the nucleus shapes of `table` that belong to `nucleus` at radius r, in the foreground.
void DrawNucleusShapes(Solidify& solidify, std::span<const NucleusShape> table, int nucleus, int r);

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
