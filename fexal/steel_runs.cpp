// The six treatments of the 1080 steel: each draws its screen, plots its path on the
// transformation-curve diagram step by step with the temperature arrow following, and hands
// over to the microstructure animations where the steel transforms.

#include "fexal/steel_runs.h"

#include <cstdint>
#include <string_view>

#include "fexal/iron_carbon_diagrams.h"
#include "fexal/microstructure.h"
#include "fexal/simulation_frame.h"
#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace fexal {

using frame::ComposeLabel;
using frame::LetterAt;
using frame::Move;
using frame::PixelStep;
namespace glyph = frame::glyph;

float FurnaceCooling(float t) { return (0.42684001f - 0.00044883299f * t) * t - 60.432598f; }
float NormalizeCooling(float t) { return (0.036343899f - 0.000099377197f * t) * t + 35.094299f; }
float QuenchLowCooling(float t) { return (0.00183368f * t - 1.0538f) * t + 158.715f; }
float MartempCooling(float t) { return 38.278702f - 0.0516393f * t; }

namespace {

// How a run begins: its title (at pixel x `gridLeft`), the text row of the pause hint, where
// the pointer to the window's gamma label starts and the starting temperature.
struct RunOpening {
  std::string_view titleMove;
  std::string_view title;
  float titleY;
  int hintRow;
  float pointerEnd;
  float startT;
};

// Quench and temper and spheroidizing have their title and hint one text row higher.
// clang-format off
constexpr RunOpening kMartemper       {"", "martempering of 1080 steel",      300, messageRow,     430, 800};
constexpr RunOpening kQuenchAndTemper {"", "quench and temper of 1080 steel", 280, messageRow - 1, 430, 800};
constexpr RunOpening kSpheroidize     {"", "spheroidizing of 1080 steel",     280, messageRow - 1, 430, 800};
constexpr RunOpening kAustemper       {"", "austempering of 1080 steel",      300, messageRow,     440, 800};
// clang-format on

// A stretch of the path along a run's cooling curve: from `from` down to `to` degrees by
// `step`, each step followed by `delay` units.
struct CoolingLeg {
  float from;
  float to;
  float step;
  std::int64_t delay;
};

// The two anneals: the path follows the cooling curve to where pearlite starts, the pearlite
// grows as the cooling goes on, is named by its size, and the path goes on down.
struct PearliteRun {
  RunOpening opening;
  float (*cooling)(float t);
  CoolingLeg toPearlite;  // from the opening's start temperature
  std::string_view sizeMove;
  std::string_view size;
  CoolingLeg afterLabel;
};

// clang-format off
constexpr PearliteRun kFurnaceAnneal{
    {"BL1BD1", "furnace anneal of 1080 steel",   300, messageRow, 440, 775}, FurnaceCooling,
    {775, 685, 3, 700},  "",       "coarse", {650, 600, 2, 1000}};
constexpr PearliteRun kNormalize{
    {"",       "normalize anneal of 1080 steel", 300, messageRow, 440, 800}, NormalizeCooling,
    {800, 655, 3, 500},  "BL1BD1", "fine",   {600, 550, 2, 1000}};
// clang-format on

// The quench of quench and temper has no delay; each step gets a short pause to be seen.
constexpr int kQuenchStepPauses = 2;

// A label of words after a pen move, lettered in one piece.
void Letter(Fexal& fexal, float x, float y, std::string_view move, std::string_view text) {
  LetterAt(fexal.screen, x, y, Move(move) + frame::Spell(text, glyph::Cnarrow));
}

void OpenRun(Fexal& fexal, const RunOpening& opening) {
  frame::ScreenServices& screen = fexal.screen;
  DrawSimulationFrame(fexal);
  DrawIronCarbonDiagrams(fexal);
  DrawWindowGrains(fexal);
  LetterTextAtPixel(fexal, gridLeft, frame::ScaleY(opening.titleY), opening.title,
                    Move(opening.titleMove));
  screen.MoveCursor(opening.hintRow, 1, false);
  screen.PrintText(frame::pauseHint, true);
  DrawVirtualLine(fexal, {{460, 300}, {opening.pointerEnd, 300}}, frame::kForeground);
  LetterWindowPhase(fexal, glyph::gammaNoAdvance, frame::kForeground);
  PlaceTemperatureArrow(fexal, opening.startT);
  StartPath(fexal);
}

void Pause(Fexal& fexal, int pauses) {
  for (int pause = 0; pause < pauses; ++pause) fexal.screen.PacedPause();
}

// A hold: `count` horizontal pieces of one pixel, each followed by `delay`.
void Hold(Fexal& fexal, int count, std::int64_t delay) {
  for (int i = 0; i < count; ++i) {
    ShiftBy(fexal, 1.0f);
    Delay(fexal, delay);
  }
}

// From growth step 4 on the transforming window is unlabelled.
void EraseGammaPointer(Fexal& fexal) {
  DrawVirtualLine(fexal, {{440, 300}, {448, 300}}, frame::kBackground);
  DrawVirtualLine(fexal, {{451, 300}, {460, 300}}, frame::kBackground);
  LetterWindowPhase(fexal, glyph::gammaNoAdvance, frame::kBackground);
}

void DotAtPath(Fexal& fexal) {
  fexal.screen.PlotPoint(fexal.pathX, fexal.pathY, frame::kForeground);
}

// The path along the cooling curve, arrow following; returns the first temperature below the
// leg, where the cooling goes on.
float Cool(Fexal& fexal, float (*cooling)(float t), const CoolingLeg& leg) {
  float t = leg.from;
  for (; t >= leg.to; t -= leg.step) {
    GoTo(fexal, CurveX(fexal, cooling(t)), t, true);
    Delay(fexal, leg.delay);
  }
  return t;
}

// The cooling goes on during the growth of pearlite: five degrees every fifth step.
void CoolingGrowthStep(Fexal& fexal, int s, float (*cooling)(float t)) {
  if (s == 4) EraseGammaPointer(fexal);
  DotAtPath(fexal);
  if (s % 5 == 0) {
    fexal.pathT = fexal.pathT - 5.0f;
    GoTo(fexal, CurveX(fexal, cooling(fexal.pathT)), fexal.pathT, true);
  }
}

void AustemperGrowthStep(Fexal& fexal, int s) {
  if (s == 4) EraseGammaPointer(fexal);
  DotAtPath(fexal);
  ShiftBy(fexal, 1.8f);
}

void TemperingGrowthStep(Fexal& fexal, int s) {
  const bool spheroidizing = fexal.menuChoice == "7";
  DotAtPath(fexal);
  if (s % 2 == 0) ShiftBy(fexal, 1.0f);
  if (s == 17) {
    if (spheroidizing) {
      LetterWindowPhase(fexal, glyph::M, frame::kBackground);
      LetterWindowPhase(fexal, Move("BD2BL2") + glyph::alphaEndsHigh);
    }
    DrawVirtualLine(fexal, {{450, 300}, {460, 300}}, frame::kBackground);
  }
  if (s == 30 && !spheroidizing) {
    LetterWindowPhase(fexal, glyph::M, frame::kBackground);
    Letter(fexal, 345.0f, 295.0f, "BL2", "tempered");
    Letter(fexal, 345.0f, 295.0f + PixelStep(16.0f), "", "martensite");
  }
}

void MartempStep(Fexal& fexal, float t) { GoTo(fexal, CurveX(fexal, MartempCooling(t)), t, true); }

void QuenchedMartensiteStep(Fexal& fexal, float t) { GoTo(fexal, fexal.pathX + 1.0f, t, true); }

// Pearlite: the pointer from the light window to its name and its phases.
void LabelPearlite(Fexal& fexal, std::string_view move, std::string_view size) {
  DrawVirtualLine(fexal, {{449, 300}, {465, 300}}, frame::kBackground);
  DrawVirtualLine(fexal, {{448, 300}, {430, 300}}, frame::kForeground);
  Letter(fexal, 380.0f, 300.0f, move, size);
  Letter(fexal, 380.0f, 300.0f + PixelStep(10.0f), "", "pearlite");
  LetterAt(fexal.screen, 394.0f, 300.0f + PixelStep(25.0f),
           ComposeLabel({glyph::alphaEndsHigh, glyph::plus, Move("BR2BU1"), glyph::Cnarrow}));
}

// Cools from 800 degrees almost vertically to 300 and then along the quench curve to 240.
void QuenchTo240(Fexal& fexal) {
  fexal.pathX = frame::ScaleX(370.0f);
  for (int t = 800; t >= 240; t -= 5) {
    const auto temperature = static_cast<float>(t);
    if (t % 20 == 0) fexal.pathX = fexal.pathX + 1.0f;
    if (t < 300) fexal.pathX = CurveX(fexal, QuenchLowCooling(temperature));
    GoTo(fexal, fexal.pathX, temperature, true);
    Delay(fexal, 75);
  }
}

void RunPearlite(Fexal& fexal, const PearliteRun& run) {
  OpenRun(fexal, run.opening);
  fexal.pathT = Cool(fexal, run.cooling, run.toPearlite);  // the growth goes on cooling from here
  GrowNodules(fexal, [&run](Fexal& growing, int s) { CoolingGrowthStep(growing, s, run.cooling); });
  LabelPearlite(fexal, run.sizeMove, run.size);
  Cool(fexal, run.cooling, run.afterLabel);
}

}  // namespace

void RunFurnaceAnneal(Fexal& fexal) { RunPearlite(fexal, kFurnaceAnneal); }
void RunNormalize(Fexal& fexal) { RunPearlite(fexal, kNormalize); }

void RunMartemper(Fexal& fexal) {
  OpenRun(fexal, kMartemper);
  QuenchTo240(fexal);
  Hold(fexal, 50, 100);
  GrowMartensite(fexal, MartempStep);
  for (int t = 130; t >= 95; t -= 5) {
    const auto temperature = static_cast<float>(t);
    GoTo(fexal, CurveX(fexal, MartempCooling(temperature)), temperature, true);
    Delay(fexal, 350);
  }
}

void RunQuenchAndTemper(Fexal& fexal) {
  const bool spheroidizing = fexal.menuChoice == "7";
  fexal.temperingTemperature = spheroidizing ? 700.0f : 400.0f;
  fexal.temperingHold = spheroidizing ? 65 : 75;
  OpenRun(fexal, spheroidizing ? kSpheroidize : kQuenchAndTemper);

  fexal.pathX = frame::ScaleX(370.0f);
  for (int t = 800; t >= 225; t -= 5) {
    if (t % 15 == 0) fexal.pathX = fexal.pathX + 1.0f;
    GoTo(fexal, fexal.pathX, static_cast<float>(t), true);
    Pause(fexal, kQuenchStepPauses);
  }
  GrowMartensite(fexal, QuenchedMartensiteStep);
  for (int t = 130; t >= 90; t -= 5) {
    if (t % 15 == 0) fexal.pathX = fexal.pathX + 1.0f;
    GoTo(fexal, fexal.pathX, static_cast<float>(t), true);
    Delay(fexal, 75);
  }
  Hold(fexal, fexal.temperingHold, 400);

  // Heating to the tempering temperature: the path climbs almost straight up.
  const auto tempering = static_cast<int>(fexal.temperingTemperature);
  for (int t = 90; t <= tempering; t += 5) {
    const auto temperature = static_cast<float>(t);
    if (t % 25 == 0) fexal.pathX = fexal.pathX + 1.0f;
    DotAtPath(fexal);
    fexal.pathY = CurveY(fexal, temperature);
    fexal.pathT = temperature;
    fexal.screen.DrawLineTo(fexal.pathX, fexal.pathY, frame::kForeground);
    MoveTemperatureArrow(fexal, temperature);
    Delay(fexal, 75);
  }
  Hold(fexal, 10, 75);
  fexal.spheroidSize = 0;
  GrowNodules(fexal, TemperingGrowthStep);
  Hold(fexal, 5, 75);
  for (int t = tempering; t >= 225; t -= 5) {
    if (t % 25 == 0) fexal.pathX = fexal.pathX + 1.0f;
    GoTo(fexal, fexal.pathX, static_cast<float>(t), true);
    Delay(fexal, 75);
  }
}

void RunAustemper(Fexal& fexal) {
  OpenRun(fexal, kAustemper);
  QuenchTo240(fexal);
  Hold(fexal, 70, 100);
  GrowNodules(fexal, AustemperGrowthStep);
  DrawVirtualLine(fexal, {{440, 300}, {448, 300}}, frame::kForeground);
  DrawVirtualLine(fexal, {{451, 300}, {460, 300}}, frame::kBackground);
  Letter(fexal, 375.0f, 300.0f, "", "bainite");
  LetterAt(fexal.screen, 400.0f, 300.0f + PixelStep(16.0f),
           ComposeLabel({Move("BD2BL2"), glyph::alphaEndsHigh, glyph::plus, glyph::Cnarrow}));
  Hold(fexal, 10, 100);
}

}  // namespace fexal
