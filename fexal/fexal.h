#pragma once

#include <array>
#include <string>

#include "frame/lettering/label.h"
#include "frame/lettering/stroke_font.h"
#include "frame/screen/drawing_space.h"
#include "frame/screen/point.h"
#include "frame/services/screen_services.h"

namespace fexal {

// The screen values every simulation reads, fixed at start-up.
inline constexpr float pi = 3.1415927f;
// The aspect passed to `DrawCircle` for shapes that are to look round on the screen.
inline constexpr float circleAspect =
    frame::screenHeight / (400.0f * frame::screenWidth) * 581.8175659f;

// The phase-diagram grid, in pixels: ten columns for the alloy of precipitation hardening,
// nine for the steel (0 to 1.5 % carbon).
inline constexpr float gridRightWide = 330.0f;  // ScaleX(330)
inline constexpr float gridLeft = 80.0f;        // ScaleX(80)
inline constexpr float columnStep = (gridRightWide - gridLeft) / 10.0f;
inline constexpr float gridRightNarrow = gridRightWide - columnStep;
inline constexpr float gridBottom = 92.5f;  // ScaleY(185)
inline constexpr float gridTop = 7.5f;      // ScaleY(15)
inline constexpr float rowStep = (gridBottom - gridTop) / 10.0f;

// The text row under the pictures: the pause hint of a simulation and the menu's request for
// a valid choice.
inline constexpr int messageRow = 21;

// Size factors of the martensite needles.
inline constexpr float yScale = frame::screenHeight / 400.0f;
inline constexpr float xScale = frame::screenWidth / 640.0f;
inline constexpr float areaScale = xScale * yScale;

// A bainite stroke of the microstructure window: from a random start one virtual unit on.
struct BainiteStroke {
  float startX = 0.0f;
  float startY = 0.0f;
  float endX = 0.0f;
  float endY = 0.0f;
};

// The program's run state: everything lives for the whole run of the program.
struct Fexal {
  explicit Fexal(frame::ScreenServices& screen_) : screen(screen_) {}

  frame::ScreenServices& screen;
  frame::ScaledMoves moves;  // `left40` is the pen move put in front of temperature numbers

  // Set by the menu before each simulation and read by the simulations.
  std::string menuChoice;
  int boundaryColour = frame::kForeground;  // grain boundaries: light on steel, dark on the alloy
  float gridRight = gridRightNarrow;

  // Scale values of the simulation frame.
  float percentPerColumn = 0.0f;
  float xOrigin = 0.0f;
  float pixelsPerPercent = 0.0f;
  float yBase = 0.0f;
  float pixelsPerDegree = 0.0f;
  float labelX = 0.0f;
  float labelY = 0.0f;
  float curveLeft = 0.0f;
  float curveBottom = 0.0f;
  float pixelsPerTimeUnit = 0.0f;
  float temperatureOffset = 0.0f;  // the temperature at the bottom of the phase diagram

  // The treatment path on the transformation-curve diagram, and the temperature arrow.
  float pathX = 0.0f;
  float pathY = 0.0f;
  float pathT = 0.0f;
  bool pathStarted = false;  // the first point of a run's path is a lone dot
  float arrowY = 0.0f;

  // Steel runs.
  float temperingTemperature = 0.0f;
  int temperingHold = 0;
  int spheroidSize = 0;
  std::array<BainiteStroke, 250> bainite{};

  // Precipitation hardening: the profile pen and the boundary particles.
  float profileX = 0.0f;
  float profileStep = 0.0f;
  int particleSize = 0;
};

// The microstructure window and its labels are laid out in virtual points.
using frame::Point;
using frame::Segment;

}  // namespace fexal
