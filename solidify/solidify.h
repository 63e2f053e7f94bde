#pragma once

#include <string>

#include "frame/lettering/label.h"
#include "frame/lettering/stroke_font.h"
#include "frame/services/screen_services.h"

namespace solidify {

// The program's run state: everything lives for the whole run. The scale values are set
// afresh by every animation screen, the moving state by every script.
struct Solidify {
  explicit Solidify(frame::ScreenServices& screen_) : screen(screen_) {}

  frame::ScreenServices& screen;
  frame::ScaledMoves moves;

  // Start-up values.
  float pi = 0.0f;
  float circleAspect = 0.0f;  // vertical / horizontal radius of every circle and arc
  frame::Label numberPrefix;  // pen move in front of the temperature numbers
  float gridLeft = 0.0f;      // pixel edges of the diagram grid and the size of its cells
  float gridRight = 0.0f;
  float columnStep = 0.0f;
  float gridTop = 0.0f;
  float gridBottom = 0.0f;
  float rowStep = 0.0f;

  std::string menuChoice;  // the line typed at the menu, kept while its animation runs

  // Scale values of the animation screen.
  float xOrigin = 0.0f;  // pixel x of 0 % B
  float yBase = 0.0f;    // pixel y of 0 degrees
  float pixelsPerPercent = 0.0f;
  float pixelsPerDegree = 0.0f;
  float labelX = 0.0f;  // pixel x of a temperature number, before its prefix move
  float labelY = 0.0f;  // virtual y of the next temperature number

  // Moving state.
  float curveX = 0.0f;     // virtual x (time) of the cooling-curve pen
  float alloyX = 0.0f;     // pixel x of the alloy's composition line
  float arrowY = 0.0f;     // pixel y of the temperature arrow
  float curveT = 0.0f;     // temperature of the cooling-curve pen during a growth
  float curveDrop = 0.0f;  // fall and advance of one cooling-curve step of a growth
  float curveAdvance = 0.0f;
  float grainArrowStart = 0.0f;  // where the arrow's fixed fall starts while alpha grains grow
};

// The values built at start-up with the stroke font: pi, the circle aspect, the number prefix.
void SetStartUpValues(Solidify& solidify);

// The pixel edges and cell sizes of the diagram grid.
void SetGridValues(Solidify& solidify);

}  // namespace solidify
