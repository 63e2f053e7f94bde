// The static parts of the animation screen: the diagram grid and its lettering, the two phase
// diagrams, the cooling-curve axes and the microstructure frame.

#include "solidify/panels.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/screen/point.h"
#include "frame/services/screen_lettering.h"
#include "solidify/cooling.h"
#include "solidify/lettering.h"

namespace solidify {
namespace {

namespace glyph = frame::glyph;
using frame::ScaleX;
using frame::ScaleY;

// Weight percent B of one boundary of a diagram at T degrees, evaluated as written.
using Boundary = float (*)(float t);

// One pass over a range of temperatures that draws two boundaries as chains of lines.
struct BoundaryPass {
  float from;
  float to;
  float step;
  Boundary first;
  Boundary second;
};

// clang-format off
constexpr std::array<BoundaryPass, 1> kIsomorphousPasses{{
    // from    to      step  boundaries
    {270.0f,   631.0f, 1.0f,
     // liquidus
     [](float t) { return (0.0005924f * t - 0.2587f) * t + 26.77f; },
     // solidus
     [](float t) { return t < 451.0f ? (1.57107f - 0.00160042f * t) * t - 308.173f
                                     : (0.489244f - 0.000324792f * t) * t - 79.5825f; }},
}};

constexpr std::array<BoundaryPass, 3> kEutecticPasses{{
    // solvus lines: alpha, beta
    {0.0f,     138.5f, 0.5f,
     [](float t) { return (0.0005233f * t + 0.0646f) * t + 0.1231f; },
     [](float t) { return 99.82f - 0.011f * t; }},
    // B-rich side: beta liquidus, beta solidus
    {138.5f,   271.0f, 0.5f,
     [](float t) { return 0.3014f * t + 18.15f; },
     [](float t) { return (0.000192f * t - 0.0662f) * t + 103.84f; }},
    // A-rich side: alpha liquidus, alpha solidus
    {138.5f,   232.0f, 0.5f,
     [](float t) { return (-0.2367f - 0.00107f * t) * t + 113.0f; },
     [](float t) { return 47.49f - 0.2062f * t; }},
}};
// clang-format on

frame::Point BoundaryPoint(const Solidify& solidify, Boundary boundary, float t) {
  return {boundary(t) * solidify.pixelsPerPercent + solidify.xOrigin, TemperatureY(solidify, t)};
}

// Each step draws a line from the previous temperature's point to this one's; the first
// temperature of a pass has no previous point and draws a single pixel.
void TracePass(Solidify& solidify, const BoundaryPass& pass) {
  frame::ScreenServices& screen = solidify.screen;
  frame::Point previousFirst = BoundaryPoint(solidify, pass.first, pass.from);
  frame::Point previousSecond = BoundaryPoint(solidify, pass.second, pass.from);
  for (float t = pass.from; t <= pass.to; t += pass.step) {
    const frame::Point first = BoundaryPoint(solidify, pass.first, t);
    const frame::Point second = BoundaryPoint(solidify, pass.second, t);
    screen.DrawLine(previousFirst.x, previousFirst.y, first.x, first.y, frame::kForeground);
    screen.DrawLine(previousSecond.x, previousSecond.y, second.x, second.y, frame::kForeground);
    previousFirst = first;
    previousSecond = second;
  }
}

// The numbers of every second grid line, four glyph cells wide, from the top down.
void DrawTemperatureNumbers(Solidify& solidify, std::initializer_list<std::string_view> texts) {
  frame::ScreenServices& screen = solidify.screen;
  bool first = true;
  for (std::string_view text : texts) {
    if (!first) solidify.labelY += 34.0f;
    first = false;
    screen.PlotPoint(solidify.labelX, ScaleY(solidify.labelY), frame::kForeground);
    screen.DrawStrokes(solidify.numberPrefix + SpellNarrow(text));
  }
}

void DrawCoolingCurveAxes(Solidify& solidify) {
  frame::ScreenServices& screen = solidify.screen;
  LetterText(screen, 420.0f, 15.0f, "Cooling Curve");
  screen.DrawLine(ScaleX(370.0f), ScaleY(15.0f), ScaleX(370.0f), ScaleY(185.0f),
                  frame::kForeground);
  // The time axis runs to the screen's edge; its last pixel is clipped.
  screen.DrawLineTo(ScaleX(640.0f), ScaleY(185.0f), frame::kForeground);
  frame::LetterAt(screen, 453.0f, 200.0f,
                  frame::Move("BL3") + SpellNarrow("Time  ") + frame::Label(glyph::rightArrow));
}

}  // namespace

// The reading regions of every alloy's screen, in pixels and reading order: the phase diagram
// with its axes, the cooling curve beside it, the caption under the diagram (the alloy and the
// keys) and the microstructure window with its legends.
// clang-format off
constexpr std::array<frame::ReadingRegion, 4> kPanelRegions{{
    {"Diagram",        {0,   0,   347, 119}},
    {"Cooling curve",  {348, 0,   639, 109}},
    {"Caption",        {0,   120, 349, 175}},
    {"Microstructure", {350, 110, 639, 175}},
}};
// clang-format on

void DrawAnimationGrid(Solidify& solidify) {
  frame::ScreenServices& screen = solidify.screen;
  frame::FreshGraphicsScreen(screen);
  screen.DeclareRegions(kPanelRegions);
  for (float y = solidify.gridTop; y <= solidify.gridBottom; y += solidify.rowStep) {
    screen.DrawLine(solidify.gridLeft, y, solidify.gridRight, y, frame::kForeground);
  }
  // The degree sign and unit of the temperature axis.
  frame::LetterAt(screen, 0.0f, 75.0f, glyph::o);
  frame::LetterAt(screen, 8.0f, 85.0f, glyph::Cnarrow);
  for (float x = solidify.gridLeft; x <= solidify.gridRight; x += solidify.columnStep) {
    screen.DrawLine(x, solidify.gridTop, x, solidify.gridBottom, frame::kForeground);
  }
  frame::LetterAt(screen, 80.0f, 198.0f, SpellNarrow("A "));
  frame::LetterAt(screen, 103.0f, 198.0f, SpellNarrow("10 20 30 "));
  screen.DrawStrokes(SpellNarrow("40 50 60 "));
  screen.DrawStrokes(SpellNarrow("70 80 90 B"));
  LetterText(screen, 113.0f, 218.0f, "Weight Percentage B");

  solidify.xOrigin = solidify.gridLeft;
  solidify.yBase = solidify.gridBottom;
  solidify.pixelsPerPercent = solidify.columnStep / 10.0f;
  solidify.pixelsPerDegree = solidify.rowStep / 100.0f;
  solidify.labelY = 15.0f;
  solidify.labelX = ScaleX(80.0f);
  solidify.curveX = 370.0f;
}

void DrawIsomorphousPanels(Solidify& solidify) {
  frame::ScreenServices& screen = solidify.screen;
  frame::LetterAt(screen, 192.0f, 60.0f, glyph::cornerMark);  // liquid
  frame::LetterAt(screen, 243.0f, 163.0f, glyph::alphaEndsHigh);
  DrawTemperatureNumbers(solidify, {"1000", " 800", " 600", " 400", " 200", "   0"});
  for (const BoundaryPass& pass : kIsomorphousPasses) TracePass(solidify, pass);
  DrawCoolingCurveAxes(solidify);
}

void DrawEutecticPanels(Solidify& solidify) {
  frame::ScreenServices& screen = solidify.screen;
  frame::LetterAt(screen, 192.0f, 60.0f, glyph::cornerMark);  // liquid
  frame::LetterAt(screen, 90.0f, 145.0f, glyph::alphaEndsHigh);
  // The beta label points at the narrow beta field along the right edge.
  frame::LetterAt(screen, 310.0f, 129.0f, glyph::betaRaised);
  frame::LetterAt(screen, 322.0f, 129.0f, glyph::rightArrow);
  DrawTemperatureNumbers(solidify, {" 500", " 400", " 300", " 200", " 100", "   0"});
  // 500 degrees span the grid from here until the next animation screen.
  solidify.pixelsPerDegree = solidify.pixelsPerDegree * 2.0f;
  for (const BoundaryPass& pass : kEutecticPasses) TracePass(solidify, pass);
  const float eutecticY = solidify.yBase - 138.5f * solidify.pixelsPerDegree;
  screen.DrawLine(19.4f * solidify.pixelsPerPercent + solidify.xOrigin, eutecticY,
                  98.4f * solidify.pixelsPerPercent + solidify.xOrigin, eutecticY,
                  frame::kForeground);
  DrawCoolingCurveAxes(solidify);
  DrawMicrostructureFrame(solidify);
}

void DrawMicrostructureFrame(Solidify& solidify) {
  frame::ScreenServices& screen = solidify.screen;
  screen.DrawLine(ScaleX(450.0f), ScaleY(250.0f), ScaleX(550.0f), ScaleY(335.0f),
                  frame::kForeground, frame::BoxStyle::outline);
  screen.DrawLine(ScaleX(449.0f), ScaleY(249.0f), ScaleX(551.0f), ScaleY(336.0f),
                  frame::kForeground, frame::BoxStyle::outline);
}

}  // namespace solidify
