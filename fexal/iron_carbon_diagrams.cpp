// The phase diagram and the transformation curves of the steel runs. The polynomials give
// weight percent of carbon (phase diagram) or time units (transformation diagram) at t
// degrees, evaluated in single precision as written.

#include "fexal/iron_carbon_diagrams.h"

#include <array>
#include <string_view>

#include "fexal/polyline.h"
#include "fexal/simulation_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace fexal {

using frame::ComposeLabel;
using frame::LetterAt;
using frame::Move;
using frame::ScaleX;
using frame::ScaleY;
namespace glyph = frame::glyph;

namespace {

// Rises from about 0.0003 at 500 degrees to 0.018 at 727. Below roughly 498 it turns negative, so
// the curve cannot start much lower than 500.
float FerriteSolvus(float t) { return ((0.000167391f - 0.0000000714547f * t) * t) - 0.0655801f; }
float AusteniteSolvus(float t) { return ((0.00000205643f * t - 0.000691832f) * t + 0.152654f); }
float AusteniteIronSide(float t) { return ((0.0000161617f * t - 0.030546f) * t + 14.4185f); }

// The minimum lies at 550 degrees with about 17.7 time units. The second range uses this branch
// above 500 degrees, and FinishNearTheNose falls back on it.
float FinishUpperBranch(float t) { return (0.00054897001f * t - 0.60387897f) * t + 183.76401f; }

// The finish curve between 553 and 680 degrees, pieced together from three polynomials.
float FinishNearTheNose(float t) {
  if (t >= 623.0f && t <= 665.0f) return (0.0021141099f * t - 2.3809299f) * t + 683.08301f;
  if (t > 665.0f && t < 675.0f) return (0.0069533898f * t - 8.6366301f) * t + 2700.8601f;
  // Reached below 623 and from 675 up. At 675 it gives 26.3 after the 38.5 of 674, a jump back to
  // shorter times that kFinishDrawnBelow keeps off the screen.
  return FinishUpperBranch(t);
}

// A range of the transformation diagram: one pass of the polyline rule over the start curve
// and the finish curve (time units at t degrees).
struct CurveRange {
  int firstT;
  int lastT;
  float (*start)(float t);
  // Null when the range has no finish curve, so it must be tested before the call.
  float (*finish)(float t);
};

// clang-format off
constexpr std::array<CurveRange, 4> kCurveRanges{{
    {225, 360, [](float t) { return (0.23804399f - 0.00056556601f * t) * t + 7.5873499f; },
               [](float t) { return (0.000113969f * t - 0.200461f) * t + 91.985199f; }},
    {360, 550, [](float t) { return (0.00036018499f * t - 0.38610601f) * t + 112.275f; },
               [](float t) { return t <= 500.0f ? (0.000069510097f * t - 0.17241f) * t + 87.745903f
                                                : FinishUpperBranch(t); }},
    {553, 680, [](float t) { return (0.000943675f * t - 1.06786f) * t + 310.88199f; },
               FinishNearTheNose},
    {680, 705, [](float t) { return (0.0117784f * t - 15.7341f) * t + 5273.87988f; },
               nullptr},
}};
// clang-format on

// The finish curve of the range 553 to 680 is drawn only below 675 degrees.
constexpr float kFinishDrawnBelow = 675.0f;

void DrawPhaseLabels(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  LetterAt(screen, 60.0f, 68.0f,
           ComposeLabel({glyph::alphaEndsHigh, Move("BR5BD1"), glyph::rightArrow}));
  screen.DrawLine(ScaleX(233.0f), ScaleY(139.0f), ScaleX(278.0f), ScaleY(157.0f),
                  frame::kBackground, frame::BoxStyle::filled);
  LetterAt(
      screen, 242.0f, 153.0f,
      ComposeLabel({glyph::alphaEndsHigh, Move("BR3"), glyph::plus, Move("BR5"), glyph::Cnarrow}));
  LetterAt(screen, 165.0f, 38.0f, glyph::gammaNoAdvance);
  screen.DrawLine(ScaleX(263.0f), ScaleY(36.0f), ScaleX(303.0f), ScaleY(54.0f), frame::kBackground,
                  frame::BoxStyle::filled);
  LetterAt(screen, 268.0f, 46.0f,
           ComposeLabel(
               {glyph::gammaNoAdvance, Move("BR4BD3"), glyph::plus, Move("BR5"), glyph::Cnarrow}));
}

void DrawTemperatureNumbers(Fexal& fexal) {
  constexpr std::array<std::string_view, 6> kNumbers{"1000", " 800", " 600",
                                                     " 400", " 200", "   0"};
  float y = fexal.labelY;
  for (std::string_view number : kNumbers) {
    // labelX is already in pixels, while y is virtual and scaled here. The numbers are padded to
    // four characters, and 34 units stand for 200 degrees, so the 0 lands 170 units below the
    // 1000.
    LetterAtPixel(fexal, fexal.labelX, ScaleY(y), fexal.moves.left40 + frame::Spell(number));
    y += 34.0f;
  }
}

void DrawPhaseBoundaries(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  Polyline ferrite(screen);
  for (int t = 500; t <= 727; ++t) {
    const auto temperature = static_cast<float>(t);
    ferrite.To(DiagramX(fexal, FerriteSolvus(temperature)), DiagramY(fexal, temperature));
  }
  Polyline solvus(screen);
  Polyline ironSide(screen);
  for (int t = 727; t <= 995; ++t) {
    const auto temperature = static_cast<float>(t);
    // The two straight edges are needed once, so the first pass draws them: the horizontal at 727
    // degrees, and the line from 0 percent at 803 down to 0.02 percent at 727, near the 0.018
    // where the ferrite curve ended.
    if (t == 727) {
      screen.DrawLine(DiagramX(fexal, 0.02f), DiagramY(fexal, 727.0f), DiagramX(fexal, 1.5f),
                      DiagramY(fexal, 727.0f), frame::kForeground);
      screen.DrawLine(DiagramX(fexal, 0.0f), DiagramY(fexal, 803.0f), DiagramX(fexal, 0.02f),
                      DiagramY(fexal, 727.0f), frame::kForeground);
    }
    const float y = DiagramY(fexal, temperature);
    solvus.To(DiagramX(fexal, AusteniteSolvus(temperature)), y);
    if (t < 912) ironSide.To(DiagramX(fexal, AusteniteIronSide(temperature)), y);
  }
}

void DrawMartensiteLines(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  screen.DrawLine(fexal.curveLeft, CurveY(fexal, 130.0f), CurveX(fexal, 60.0f),
                  CurveY(fexal, 130.0f), frame::kForeground);
  // Ends at 32 time units because the start curve begins at this temperature with about 32.5.
  screen.DrawLine(fexal.curveLeft, CurveY(fexal, 225.0f), CurveX(fexal, 32.0f),
                  CurveY(fexal, 225.0f), frame::kForeground);
  LetterAtPixel(fexal, ScaleX(350.0f), CurveY(fexal, 225.0f) - 5.0f,
                ComposeLabel({glyph::M, Move("BD4"), glyph::s}));
  LetterAtPixel(fexal, ScaleX(350.0f), CurveY(fexal, 130.0f) + 5.0f,
                ComposeLabel({glyph::M, Move("BD4"), glyph::f}));
}

void DrawTransformationCurves(Fexal& fexal) {
  for (const CurveRange& range : kCurveRanges) {
    // New polylines for each range keep the ranges unconnected. The start curve has a gap between
    // 550 and 553 degrees, and at 360 both neighbours plot their own point, 19.99 and 19.96.
    Polyline start(fexal.screen);
    Polyline finish(fexal.screen);
    for (int t = range.firstT; t <= range.lastT; ++t) {
      const auto temperature = static_cast<float>(t);
      const float y = CurveY(fexal, temperature);
      start.To(CurveX(fexal, range.start(temperature)), y);
      if (range.finish != nullptr) {
        finish.To(CurveX(fexal, range.finish(temperature)), y, temperature < kFinishDrawnBelow);
      }
    }
  }
}

// Dashes of 10 pixels with gaps of 10 at 727 degrees, from the phase diagram across the
// transformation diagram.
void DrawDashedEutectoid(Fexal& fexal) {
  const float y = CurveY(fexal, 727.0f);
  float x = CurveX(fexal, -20.0f);
  for (int k = 1; k <= 28; ++k) {
    // Only even k draw, so the line opens with a gap and the 28 steps give 14 dashes.
    if (k % 2 == 0) fexal.screen.DrawLine(x, y, x + ScaleX(10.0f), y, frame::kForeground);
    x = x + ScaleX(10.0f);
  }
}

}  // namespace

void DrawIronCarbonDiagrams(Fexal& fexal) {
  // Set before any drawing, since DrawBinaryDiagram leaves 400 in this shared field.
  fexal.temperatureOffset = 0.0f;
  // Labels come before the curves, because their filled background boxes would blank any line
  // already running through them.
  DrawPhaseLabels(fexal);
  DrawTemperatureNumbers(fexal);
  DrawPhaseBoundaries(fexal);
  DrawMartensiteLines(fexal);
  DrawTransformationCurves(fexal);
  DrawDashedEutectoid(fexal);
}

}  // namespace fexal
