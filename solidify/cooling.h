#pragma once

#include <cstdint>

#include "solidify/solidify.h"

namespace solidify {

// Pixel y of a temperature, in the diagram and on the cooling curve alike.
inline float TemperatureY(const Solidify& solidify, float t) {
  return solidify.yBase - t * solidify.pixelsPerDegree;
}

// The whole number nearest to a temperature; a half degree goes up.
float NearestDegree(float t);

// Whether the whole number nearest to a temperature is a multiple of `degrees`.
bool NearestIsMultiple(float t, float degrees);

// When a cooling run marks the alloy line: where the nearest whole degree is a multiple of
// `multipleOf`, or at exactly `exactly` degrees (either may be absent).
struct MarkerRule {
  float multipleOf = 0.0f;  // 0: never by multiples
  float exactly = -1.0f;    // below 0: no exact temperature
};

// The arguments of one cooling run: from and to in degrees, half a degree a step.
struct CoolingRunSteps {
  float from;
  float to;
  MarkerRule marker;
  float arrowEvery;  // the arrow moves where the nearest whole degree is a multiple of this
  float pointStep;   // time advance of the cooling curve per point (one point per 2 degrees)
  std::int64_t delay;
};

// An X on the alloy's composition line at pixel row y.
void MarkAlloyLine(Solidify& solidify, float y);

// Erases the temperature arrow where it stands and draws it at pixel row y.
void MoveTemperatureArrow(Solidify& solidify, float y);

// One straight piece of the cooling curve while a growth routine runs.
void CurveSegment(Solidify& solidify);

// One point of the cooling curve while a growth routine runs.
void CurvePoint(Solidify& solidify);

// The alloy cools in half-degree steps while the marks, the arrow and the dotted cooling
// curve follow.
void CoolingRun(Solidify& solidify, const CoolingRunSteps& run);

}  // namespace solidify
