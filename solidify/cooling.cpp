/*
 * Cools the alloy on screen, keeping its composition line, the temperature arrow and the cooling
 * curve in step. The position lives in the Solidify object: the curve functions and CoolingRun all
 * advance curveX, so each continues where the last one stopped. CoolingRun takes its temperature
 * from its own loop and leaves curveT alone.
 */
#include "solidify/cooling.h"

#include <cmath>

#include "frame/lettering/stroke_font.h"
#include "frame/screen/drawing_space.h"

namespace solidify {
namespace {

// A zero `of` gives NaN, which compares unequal, so the answer is then false.
bool IsMultiple(float value, float of) { return std::fmod(value, of) == 0.0f; }

bool MarksAt(const MarkerRule& rule, float t) {
  return t == rule.exactly || (rule.multipleOf > 0.0f && NearestIsMultiple(t, rule.multipleOf));
}

bool IsWholeEven(float t) { return t == std::floor(t) && IsMultiple(t, 2.0f); }

}  // namespace

float NearestDegree(float t) { return std::floor(t + 0.5f); }

bool NearestIsMultiple(float t, float degrees) { return IsMultiple(NearestDegree(t), degrees); }

void MarkAlloyLine(Solidify& solidify, float y) {
  solidify.screen.PlotPoint(solidify.alloyX, y, frame::kForeground);
  solidify.screen.DrawStrokes("NF4 NE4 NG4 NH4");
}

void MoveTemperatureArrow(Solidify& solidify, float y) {
  frame::ScreenServices& screen = solidify.screen;
  const float arrowX = frame::ScaleX(340.0f);
  // The old arrow is erased first, at the row kept in arrowY, so arrowY must match what is on
  // screen.
  screen.PlotPoint(arrowX, solidify.arrowY, frame::kBackground);
  screen.DrawStrokes(frame::Label(frame::glyph::leftArrowLow));
  screen.PlotPoint(arrowX, y, frame::kForeground);
  screen.DrawStrokes(frame::Label(frame::glyph::leftArrowLow));
  solidify.arrowY = y;
}

void CurveSegment(Solidify& solidify) {
  solidify.screen.DrawLine(frame::ScaleX(solidify.curveX), TemperatureY(solidify, solidify.curveT),
                           frame::ScaleX(solidify.curveX + solidify.curveAdvance),
                           TemperatureY(solidify, solidify.curveT - solidify.curveDrop),
                           frame::kForeground);
  // Moves on after drawing, so the next piece joins this one: from time 10 and 50 degrees, a drop
  // of 2 and an advance of 3 leave 13 and 48.
  solidify.curveT -= solidify.curveDrop;
  solidify.curveX += solidify.curveAdvance;
}

void CurvePoint(Solidify& solidify) {
  solidify.screen.PlotPoint(frame::ScaleX(solidify.curveX), TemperatureY(solidify, solidify.curveT),
                            frame::kForeground);
  solidify.curveT -= solidify.curveDrop;
  solidify.curveX += solidify.curveAdvance;
}

void CoolingRun(Solidify& solidify, const CoolingRunSteps& run) {
  frame::ScreenServices& screen = solidify.screen;
  // Both ends are included: 20 to 19 gives 20, 19.5 and 19. Half degrees are exact in a float, so
  // the equality tests on t hold when the start is a multiple of a half.
  for (float t = run.from; t >= run.to; t -= 0.5f) {
    const float y = TemperatureY(solidify, t);
    if (MarksAt(run.marker, t)) MarkAlloyLine(solidify, y);
    // Rounding lets two steps match: with a multiple of 5, both 20 and 19.5 move the arrow.
    if (NearestIsMultiple(t, run.arrowEvery)) MoveTemperatureArrow(solidify, y);
    if (IsWholeEven(t)) {
      screen.PlotPoint(frame::ScaleX(solidify.curveX), y, frame::kForeground);
      solidify.curveX += run.pointStep;
    }
    // Waits on every half degree, drawn or not, which keeps the pace even.
    screen.Delay(run.delay);
  }
}

}  // namespace solidify
