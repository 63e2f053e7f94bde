// The scripts of the four animations: the opening they share, their cooling runs, the growth
// routines they hand over to and the legends of their microstructures.

#include "solidify/scripts.h"

#include <array>
#include <cstddef>

#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"
#include "solidify/cooling.h"
#include "solidify/grain_growth.h"
#include "solidify/lettering.h"
#include "solidify/panels.h"
#include "solidify/precipitation.h"
#include "solidify/primary_beta.h"

namespace solidify {
namespace {

namespace glyph = frame::glyph;
using frame::ScaleX;
using frame::ScaleY;

struct Opening {
  float composition;  // weight percent B
  float barX;         // virtual x of the composition bar
  float titleX;
  float titleY;
  std::string_view titleLead;  // pen move before the title
  std::string_view title;
  float firstRunFrom;  // where the arrow stands before it first moves
};

// clang-format off
constexpr std::array<Opening, 4> kOpenings{{
    // percent B  bar     title place      lead   title                                        first run from
    {50.0f,      205.0f, 35.0f, 300.0f,  "",    "solidification of an isomorphous alloy",    1000.0f},
    {10.0f,      105.0f, 35.0f, 300.0f,  "BL1", "solidification followed by precipitation",  500.0f},
    {60.0f,      230.0f, 35.0f, 300.0f,  "",    "solidification of a eutectic alloy",        500.0f},
    {90.0f,      305.0f, 25.0f, 300.0f,  "",    "solidification of a hypereutectic alloy",   500.0f},
}};

// The alloy line is marked where the nearest whole degree is a multiple of `multipleOf`, or at
// exactly `exactly` degrees.
//                                             from     to      marks                                        arrow  point  delay
constexpr CoolingRunSteps kIsomorphousLiquid  {1000.0f, 500.0f, {.multipleOf = 200.0f},                      25.0f, 0.25f, 25};
constexpr CoolingRunSteps kIsomorphousSolid   {350.0f,  0.0f,   {.multipleOf = 200.0f},                      25.0f, 0.25f, 25};
constexpr CoolingRunSteps kNonEutecticLiquid  {500.0f,  220.0f, {.multipleOf = 100.0f},                      13.0f, 0.5f,  75};
constexpr CoolingRunSteps kNonEutecticAlpha   {180.0f,  95.0f,  {.exactly = 95.0f},                          15.0f, 0.5f,  75};
constexpr CoolingRunSteps kEutecticLiquid     {500.0f,  140.0f, {.multipleOf = 100.0f},                      13.0f, 0.5f,  75};
constexpr CoolingRunSteps kEutecticSolid      {139.0f,  0.0f,   {.multipleOf = 100.0f},                      13.0f, 0.5f,  75};
constexpr CoolingRunSteps kHypereutecticLiquid{500.0f,  233.0f, {.multipleOf = 100.0f, .exactly = 240.0f},   13.0f, 0.5f,  75};
constexpr CoolingRunSteps kHypereutecticSolid {128.0f,  0.0f,   {.multipleOf = 100.0f},                      13.0f, 0.5f,  75};
// clang-format on

const Opening& OpeningOf(Alloy alloy) { return kOpenings[static_cast<std::size_t>(alloy)]; }

// A pointer from inside the microstructure out to its label: black within the white solid
// from x 449 to `insideTo`, white outside from 448 to 430.
void DrawPointer(Solidify& solidify, float y, float insideTo) {
  frame::ScreenServices& screen = solidify.screen;
  screen.DrawLine(ScaleX(449.0f), ScaleY(y), ScaleX(insideTo), ScaleY(y), frame::kBackground);
  screen.DrawLine(ScaleX(448.0f), ScaleY(y), ScaleX(430.0f), ScaleY(y), frame::kForeground);
}

// The phase pair alpha+beta of a eutectic.
frame::Label AlphaPlusBeta() {
  return frame::Label(glyph::alphaEndsHigh) + frame::Label(glyph::plus) + frame::Move("BR3") +
         frame::Label(glyph::betaRaised);
}

}  // namespace

void ScriptOpening(Solidify& solidify, Alloy alloy) {
  frame::ScreenServices& screen = solidify.screen;
  const Opening& opening = OpeningOf(alloy);
  if (alloy == Alloy::isomorphous) screen.ClearScreen();
  if (alloy == Alloy::nonEutectic) frame::FreshGraphicsScreen(screen);
  DrawAnimationGrid(solidify);
  screen.DrawLine(ScaleX(opening.barX - 1.0f), ScaleY(15.0f), ScaleX(opening.barX + 1.0f),
                  ScaleY(185.0f), frame::kForeground, frame::BoxStyle::filled);
  if (alloy == Alloy::isomorphous) {
    DrawIsomorphousPanels(solidify);
    DrawMicrostructureFrame(solidify);
  } else {
    DrawEutecticPanels(solidify);
  }
  LetterText(screen, opening.titleX, opening.titleY, opening.title, frame::Move(opening.titleLead));
  screen.MoveCursor(21, 1, false);
  screen.PrintText(frame::pauseHint, true);
  solidify.alloyX = opening.composition * solidify.pixelsPerPercent + solidify.xOrigin;
  solidify.arrowY = TemperatureY(solidify, opening.firstRunFrom);
  if (alloy == Alloy::isomorphous) solidify.curveX = 370.0f;
}

void AnimateIsomorphous(Solidify& solidify) {
  ScriptOpening(solidify, Alloy::isomorphous);
  CoolingRun(solidify, kIsomorphousLiquid);
  solidify.curveT = 500.0f;
  solidify.curveDrop = 5.6f;
  solidify.curveAdvance = 4.0f;
  GrowGrains(solidify);
  CoolingRun(solidify, kIsomorphousSolid);
  DrawPointer(solidify, 295.0f, 462.0f);
  frame::LetterAt(solidify.screen, 420.0f, 299.0f, glyph::alphaEndsHigh);
}

void AnimateNonEutectic(Solidify& solidify) {
  ScriptOpening(solidify, Alloy::nonEutectic);
  CoolingRun(solidify, kNonEutecticLiquid);
  solidify.curveT = 220.0f;
  solidify.curveDrop = 2.8f;
  solidify.curveAdvance = 5.5f;
  MarkAlloyLine(solidify, TemperatureY(solidify, 220.0f));
  // The arrow's fall while alpha freezes starts half a degree below the liquid run's end.
  solidify.grainArrowStart = 219.5f;
  GrowGrains(solidify);
  CoolingRun(solidify, kNonEutecticAlpha);
  solidify.curveT = 95.0f;
  solidify.curveDrop = 1.5f;
  solidify.curveAdvance = 0.8f;
  PrecipitateBeta(solidify);
  DrawPointer(solidify, 255.0f, 462.0f);
  frame::LetterAt(solidify.screen, 420.0f, 259.0f, glyph::alphaEndsHigh);
  DrawPointer(solidify, 305.0f, 470.0f);
  frame::LetterAt(solidify.screen, 420.0f, 305.0f, glyph::betaRaised);
}

void AnimateEutectic(Solidify& solidify) {
  ScriptOpening(solidify, Alloy::eutectic);
  CoolingRun(solidify, kEutecticLiquid);
  solidify.curveT = 140.0f;
  solidify.curveDrop = 0.0f;
  solidify.curveAdvance = 2.0f;
  solidify.curveX -= 0.5f;
  MarkAlloyLine(solidify, TemperatureY(solidify, 140.0f));
  GrowGrains(solidify);
  CoolingRun(solidify, kEutecticSolid);
  DrawPointer(solidify, 265.0f, 462.0f);
  frame::LetterAt(solidify.screen, 360.0f, 265.0f, SpellNarrow("eutectic"));
  frame::LetterAt(solidify.screen, 378.0f, 285.0f, AlphaPlusBeta());
}

void AnimateHypereutectic(Solidify& solidify) {
  ScriptOpening(solidify, Alloy::hypereutectic);
  CoolingRun(solidify, kHypereutecticLiquid);
  solidify.curveT = 233.0f;
  solidify.curveDrop = 6.5f;
  solidify.curveAdvance = 3.5f;
  GrowPrimaryBeta(solidify);
  CoolingRun(solidify, kHypereutecticSolid);
  DrawPointer(solidify, 265.0f, 468.0f);
  frame::LetterAt(solidify.screen, 420.0f, 265.0f, glyph::betaRaised);
  DrawPointer(solidify, 310.0f, 468.0f);
  frame::LetterAt(solidify.screen, 360.0f, 310.0f, SpellNarrow("eutectic"));
  frame::LetterAt(solidify.screen, 378.0f, 330.0f, AlphaPlusBeta());
}

}  // namespace solidify
