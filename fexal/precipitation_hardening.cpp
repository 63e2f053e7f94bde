// Precipitation hardening of an alloy of 97 % B. Points are virtual unless named as pixels;
// the profile shares the phase diagram's temperature scale (400 to 1400 degrees).

#include "fexal/precipitation_hardening.h"

#include <array>
#include <cmath>
#include <string_view>

#include "fexal/microstructure.h"
#include "fexal/polyline.h"
#include "fexal/simulation_frame.h"
#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace fexal {

using frame::LetterAt;
using frame::Move;
using frame::PixelStep;
using frame::ScaleX;
using frame::ScaleY;
namespace glyph = frame::glyph;

namespace {

// Weight percent B of the diagram's boundaries at t degrees.
float AlphaSolvus(float t) { return (0.000017336f * t - 0.00205995f) * t - 0.89039099f; }
// Gives 98.4 at 520 degrees and 91.2 at 780, passing 97 near 600. The 97 percent alloy is
// therefore a single phase above about 600 degrees, which fits a run that dissolves particles on
// the way to 780 and forms precipitates at 520.
float BetaSolvus(float t) { return (0.048148502f - 0.000058256599f * t) * t + 89.0728f; }
float BetaSolidus(float t) { return 0.048048802f * t + 53.6595f; }
// Gives 99.93 at 962 degrees and 100.02 at 963, so kBetaLiquidBelow stops the curve just before it
// would pass 100 percent.
float LiquidusBSide(float t) { return (0.78119397f - 0.00036262401f * t) * t - 315.987f; }
// Two fits joined at 941 degrees: the straight line gives 30.2 at 940, the parabola 29.5 at 941
// and about 0 at 1085, where the curve ends.
float LiquidusASide(float t) {
  if (t < 941.0f) return 276.20099f - 0.26168001f * t;
  return (0.00056426699f * t - 1.34829f) * t + 798.58301f;
}
float AlphaSolidus(float t) { return (0.194584f - 0.000117733f * t) * t - 72.354301f; }

// The beta solidus and the B-side liquidus end where they meet the B axis.
constexpr float kBetaLiquidBelow = 963.0f;

// A boundary particle at distance d from its junction: a triangle with a corner on each of
// the three boundaries that meet there.
struct Junction {
  Point at;
  // Returns the corners of ring d. The long products are boundary lines solved for x: at the first
  // junction, d = 5 gives y = 298 and x = 727.05 - 298 * 0.85 = 473.75, on the line towards {461,
  // 313}.
  std::array<Point, 3> (*corners)(float d);
};

// clang-format off
constexpr std::array<Junction, 4> kJunctions{{
    {{478, 293}, [](float d) { return std::array<Point, 3>{{{478 + d, 293}, {478 - d, 293 - d}, {727.04999f - (d + 293) * 0.85f, 293 + d}}}; }},
    {{461, 313}, [](float d) { return std::array<Point, 3>{{{727.04999f - (313 - d) * 0.85f, 313 - d}, {(d + 313) * 0.441176f + 322.91208f, 313 + d}, {461 - 1.5f * d, 313}}}; }},
    {{509, 267}, [](float d) { return std::array<Point, 3>{{{(267 - d) * 0.772727f + 302.68143f, 267 - d}, {704.11572f - (d + 267) * 0.730769f, 267 + d}, {509 + d, 267}}}; }},
    {{516, 317}, [](float d) { return std::array<Point, 3>{{{(317 - d) * 1.083333f + 172.58339f, 317 - d}, {1593.8f - (317 - d) * 3.4f, 317 - d}, {604.0553f - (d + 317) * 0.277778f, 317 + d}}}; }},
}};
// clang-format on

frame::Label Word(std::string_view text) { return frame::Spell(text, glyph::Cnarrow); }

// The arrow beside the alloy's grid, just right of its edge at 330.
void MoveArrow(Fexal& fexal, float t) {
  // Erases at the stored height before moving, so arrowY must still hold the place where the arrow
  // was last drawn; otherwise a stale arrow stays behind.
  LetterAtPixel(fexal, ScaleX(335.0f), fexal.arrowY, glyph::leftArrowLow, frame::kBackground);
  fexal.arrowY = DiagramY(fexal, t);
  LetterAtPixel(fexal, ScaleX(335.0f), fexal.arrowY, glyph::leftArrowLow, frame::kForeground);
}

// Plots at the current profileX and only then advances it, so the caller sets the slope beforehand
// through profileStep.
void ProfilePoint(Fexal& fexal, float t) {
  fexal.screen.PlotPoint(ScaleX(fexal.profileX), DiagramY(fexal, t), frame::kForeground);
  fexal.profileX = fexal.profileX + fexal.profileStep;
}

// One ring of each particle goes; the pointer into the window and the grains it crossed are
// drawn again.
void ShrinkParticles(Fexal& fexal) {
  // Decrementing first makes particleSize name the ring being removed: starting from 6, five calls
  // remove rings 5, 4, 3, 2 and 1. The foreground colour hides a ring against the light window.
  fexal.particleSize = fexal.particleSize - 1;
  DrawBoundaryParticles(fexal, fexal.particleSize, fexal.particleSize, frame::kForeground);
  DrawVirtualLine(fexal, {{520, 316}, {551, 316}}, frame::kBackground);
  DrawWindowGrains(fexal);
}

// With the particles gone, their pointer and label vanish.
void RemoveParticleLabel(Fexal& fexal) {
  // The pointer needs two colours to vanish, as its inner part lies on the light window and the
  // rest on the dark screen.
  DrawVirtualLine(fexal, {{520, 316}, {551, 316}}, frame::kForeground);
  DrawVirtualLine(fexal, {{552, 316}, {580, 316}}, frame::kBackground);
  LetterAt(fexal.screen, 590.0f, 318.0f, glyph::alphaEndsHigh, frame::kBackground);
  // The erased pointer crossed this grain boundary near x = 520, so the line is drawn again to
  // close the hole.
  DrawVirtualLine(fexal, {{516, 317}, {549, 307}}, frame::kBackground);
}

// Heating or cooling in steps of 2 degrees, the arrow following every 10 degrees.
void Ramp(Fexal& fexal, int from, int to, std::int64_t delay) {
  const int step = to > from ? 2 : -2;
  // Both ends are included, and from and to must differ by an even number for the ramp to end
  // exactly on to; 432 to 520 gives 45 points. Cooling to 432 leaves the arrow at 440, the last
  // multiple of 10.
  for (int t = from; step > 0 ? t <= to : t >= to; t += step) {
    const auto temperature = static_cast<float>(t);
    if (t % 10 == 0) MoveArrow(fexal, temperature);
    ProfilePoint(fexal, temperature);
    Delay(fexal, delay);
  }
}

}  // namespace

void DrawBinaryDiagram(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  // Has to precede the first DiagramY call and stay in force afterwards, since MoveArrow and
  // ProfilePoint use the same scale for the rest of the run.
  fexal.temperatureOffset = 400.0f;
  LetterAt(screen, 192.0f, 60.0f, glyph::cornerMark);
  LetterAt(screen, 90.0f, 112.0f, glyph::alphaEndsHigh);
  LetterAt(screen, 333.0f, 107.0f, glyph::leftArrowLow);
  LetterAt(screen, 345.0f, 107.0f, glyph::betaRaised);

  Polyline alphaSolvus(screen);
  Polyline betaSolvus(screen);
  for (int t = 400; t <= 780; ++t) {
    const auto temperature = static_cast<float>(t);
    const float y = DiagramY(fexal, temperature);
    // The horizontal spans 7.9 to 91.2 percent, close to where the solvus curves end at 780
    // degrees (8.05 and 91.19).
    if (t == 780) {
      screen.DrawLine(DiagramX(fexal, 7.9f), DiagramY(fexal, 780.0f), DiagramX(fexal, 91.2f),
                      DiagramY(fexal, 780.0f), frame::kForeground);
    }
    alphaSolvus.To(DiagramX(fexal, AlphaSolvus(temperature)), y);
    betaSolvus.To(DiagramX(fexal, BetaSolvus(temperature)), y);
  }

  Polyline betaSolidus(screen);
  Polyline liquidusB(screen);
  Polyline liquidusA(screen);
  Polyline alphaSolidus(screen);
  for (int t = 780; t <= 1085; ++t) {
    const auto temperature = static_cast<float>(t);
    const float y = DiagramY(fexal, temperature);
    if (temperature < kBetaLiquidBelow) {
      betaSolidus.To(DiagramX(fexal, BetaSolidus(temperature)), y);
      liquidusB.To(DiagramX(fexal, LiquidusBSide(temperature)), y);
    }
    liquidusA.To(DiagramX(fexal, LiquidusASide(temperature)), y);
    alphaSolidus.To(DiagramX(fexal, AlphaSolidus(temperature)), y);
  }
}

// Both bounds are included. Passing the window's own colour erases, and equal bounds touch a
// single ring, which is how ShrinkParticles peels off the outermost one.
void DrawBoundaryParticles(Fexal& fexal, int first, int last, int colour) {
  for (int d = first; d <= last; ++d) {
    for (const Junction& junction : kJunctions) {
      const std::array<Point, 3> c = junction.corners(static_cast<float>(d));
      DrawVirtualLine(fexal, {c[0], c[1]}, colour);
      DrawVirtualLine(fexal, {c[0], c[2]}, colour);
      DrawVirtualLine(fexal, {c[1], c[2]}, colour);
    }
  }
}

// Expects profileStep to be 1: the two loops plot 15 and 33 points at 520 degrees, moving the
// profile 48 units to the right. Only the second loop scatters precipitate dots.
void AgeAlloy(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  LetterAt(screen, 507.0f, 145.0f, Move("BL1") + Word("aging"));
  for (int j = 1; j <= 75; ++j) {
    if (j % 5 == 0) ProfilePoint(fexal, 520.0f);
    Delay(fexal, 250);
  }
  DrawVirtualLine(fexal, {{530, 300}, {551, 300}}, frame::kBackground);
  DrawVirtualLine(fexal, {{552, 300}, {580, 300}}, frame::kForeground);
  LetterAt(screen, 590.0f, 302.0f, glyph::alphaEndsHigh);
  LetterAt(screen, 585.0f, 302.0f + PixelStep(10.0f), Word("ppts"));
  for (int j = 1; j <= 200; ++j) {
    if (j % 6 == 0) ProfilePoint(fexal, 520.0f);
    float x = 0.0f;
    do {
      x = std::floor(100.0f * screen.NextRandom()) + 450.0f;
    } while (x > 549.0f);
    float y = 0.0f;
    // Drawing again instead of clamping avoids a pile of dots on the edge: a random 0.9 gives 340,
    // below the window's bottom at 335, and is discarded.
    do {
      y = std::floor(100.0f * screen.NextRandom()) + 250.0f;
    } while (y > 335.0f);
    screen.PlotPoint(ScaleX(x), ScaleY(y), frame::kBackground);
    Delay(fexal, 250);
  }
}

void RunPrecipitationHardening(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  frame::FreshGraphicsScreen(screen);
  DrawSimulationFrame(fexal);
  DrawBinaryDiagram(fexal);
  screen.DrawLine(DiagramX(fexal, 96.7f), ScaleY(15.0f), DiagramX(fexal, 97.3f), ScaleY(185.0f),
                  frame::kForeground, frame::BoxStyle::filled);
  LetterTextAtPixel(fexal, gridLeft, ScaleY(300.0f), "precipitation hardening");
  screen.MoveCursor(messageRow, 1, false);
  screen.PrintText(frame::pauseHint, true);

  // The light alloy with dark grain boundaries and four dark alpha particles.
  screen.DrawLine(ScaleX(450.0f), ScaleY(250.0f), ScaleX(550.0f), ScaleY(335.0f),
                  frame::kForeground, frame::BoxStyle::filled);
  DrawWindowGrains(fexal);
  DrawBoundaryParticles(fexal, 1, 5, frame::kBackground);
  // One more than the largest ring drawn above, since ShrinkParticles decrements before it erases.
  fexal.particleSize = 6;
  fexal.arrowY = fexal.yBase;
  fexal.profileX = 380.0f;
  fexal.profileStep = 0.05f;

  DrawVirtualLine(fexal, {{449, 300}, {465, 300}}, frame::kBackground);
  DrawVirtualLine(fexal, {{448, 300}, {430, 300}}, frame::kForeground);
  LetterAt(screen, 420.0f, 304.0f, glyph::betaRaised);
  DrawVirtualLine(fexal, {{520, 316}, {551, 316}}, frame::kBackground);
  DrawVirtualLine(fexal, {{552, 316}, {580, 316}}, frame::kForeground);
  LetterAt(screen, 590.0f, 318.0f, glyph::alphaEndsHigh);

  // Heating to 780: the particles lose a ring at 680, 720 and 760 degrees.
  for (int t = 432; t <= 780; t += 2) {
    const auto temperature = static_cast<float>(t);
    if (t % 10 == 0) MoveArrow(fexal, temperature);
    if (t % 40 == 0 && t > 650) ShrinkParticles(fexal);
    ProfilePoint(fexal, temperature);
    Delay(fexal, 170);
  }

  LetterAt(screen, 387.0f, 80.0f, Move("BL1") + Word("solution"));
  LetterAt(screen, 387.0f, 80.0f + PixelStep(12.0f), Move("BL2") + Word("treatment"));
  fexal.profileStep = 1.0f;
  for (int j = 32; j <= 480; ++j) {
    if (j % 8 == 0) ProfilePoint(fexal, 780.0f);
    // Takes the last two rings, 2 at j = 100 and 1 at j = 200. RemoveParticleLabel must come after
    // it, because ShrinkParticles redraws the pointer.
    if (j == 100 || j == 200) ShrinkParticles(fexal);
    if (j == 200) RemoveParticleLabel(fexal);
    Delay(fexal, 200);
  }

  // The quench: 20 pieces straight down from 780 to 432, without a pause between them.
  LetterAt(screen, 457.0f, 125.0f, Word("quench"));
  // The 20 pieces of 17.4 degrees make 348, which is 780 - 432. profileX stays put, so the line is
  // vertical, and the arrow rests at 449.4 until the next ramp reaches 440.
  for (int k = 0; k <= 19; ++k) {
    const float t = 780.0f - 17.4f * static_cast<float>(k);
    MoveArrow(fexal, t);
    screen.DrawLine(ScaleX(fexal.profileX), DiagramY(fexal, t - 17.4f), ScaleX(fexal.profileX),
                    DiagramY(fexal, t), frame::kForeground);
    for (int pause = 0; pause < kQuenchPiecePauses; ++pause) screen.PacedPause();
  }

  fexal.profileStep = 1.0f;
  for (int j = 32; j <= 400; ++j) {
    if (j % 16 == 0) ProfilePoint(fexal, 432.0f);
    Delay(fexal, 150);
  }

  fexal.profileStep = 0.1f;
  Ramp(fexal, 432, 520, 210);
  fexal.profileStep = 1.0f;
  AgeAlloy(fexal);
  // With the step of 1 left from aging, the 45 cooling points would spread over 45 units instead
  // of 4.5.
  fexal.profileStep = 0.1f;
  Ramp(fexal, 520, 432, 210);
}

}  // namespace fexal
