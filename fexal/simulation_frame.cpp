/*
 * Draws the still picture a simulation starts from, then the parts that move over it: the
 * temperature arrow and the treatment path. PrepareSimulation has to come first, because
 * DrawSimulationFrame rules the grid as far as gridRight. The frame in turn stores the origins and
 * scales through which DiagramX, DiagramY, CurveX and CurveY turn percent, degrees and time into
 * pixels. GoTo and the arrow functions keep their last position in Fexal, so a call continues or
 * erases what the one before it left.
 */
#include "fexal/simulation_frame.h"

#include <array>

#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace fexal {

using frame::ComposeLabel;
using frame::LetterAt;
using frame::Move;
using frame::ScaleX;
using frame::ScaleY;
using frame::Spell;
namespace glyph = frame::glyph;

namespace {

bool IsPrecipitationHardening(const Fexal& fexal) { return fexal.menuChoice == "1"; }

frame::Label Word(std::string_view text) { return Spell(text, glyph::Cnarrow); }

// The reading regions of every simulation, in pixels and reading order: the phase diagram
// with its axes, the time-temperature diagram beside it, the caption under the diagram (the
// treatment's name and the keys) and the microstructure window with its legends.
// clang-format off
constexpr std::array<frame::ReadingRegion, 4> kSimulationRegions{{
    {"Diagram",                  {0,   0,   339, 119}},
    {"Time-temperature diagram", {340, 0,   639, 109}},
    {"Caption",                  {0,   120, 339, 175}},
    {"Microstructure",           {340, 110, 639, 175}},
}};
// clang-format on

// The element names and the numbers under the grid; sets the percent a column stands for.
void DrawCompositionAxis(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  if (IsPrecipitationHardening(fexal)) {
    LetterAt(screen, 80.0f, 198.0f, Word("A "));
    screen.DrawStrokes(ComposeLabel(
        {Word("10"), Move("BR12"), Word("20"), Move("BR10"), Word("30"), Move("BR8")}));
    screen.DrawStrokes(
        ComposeLabel({Word("40"), Move("BR8"), Word("50"), Move("BR9"), Word("60"), Move("BR10")}));
    screen.DrawStrokes(Word("70 80 90") + Move("BR15"));
    screen.DrawStrokes(Word("B"));
    fexal.percentPerColumn = 10.0f;
  } else {
    LetterAt(screen, 80.0f, 198.0f, Word("Fe "));
    screen.DrawStrokes(ComposeLabel(
        {Move("BR45"), Word(".5"), Move("BR62"), Word("1"), Move("BR60"), Word("1.5 ")}));
    screen.DrawStrokes(glyph::Cnarrow);
    // A column is a sixth of a percent: three columns make 0.5, and 1.5 falls on the ninth.
    fexal.percentPerColumn = 0.1666667f;
  }
}

}  // namespace

void PrepareSimulation(Fexal& fexal) {
  const bool alloy = IsPrecipitationHardening(fexal);
  fexal.boundaryColour = alloy ? frame::kBackground : frame::kForeground;
  fexal.gridRight = alloy ? gridRightWide : gridRightNarrow;
}

float DiagramX(const Fexal& fexal, float w) { return w * fexal.pixelsPerPercent + fexal.xOrigin; }

// Pixel y grows downwards, so the height is subtracted from the bottom grid line, which stands for
// temperatureOffset. With an offset of 400, 500 degrees lies one rowStep above that line.
float DiagramY(const Fexal& fexal, float t) {
  return fexal.yBase - (t - fexal.temperatureOffset) * fexal.pixelsPerDegree;
}

float CurveX(const Fexal& fexal, float u) { return u * fexal.pixelsPerTimeUnit + fexal.curveLeft; }

// Shares pixelsPerDegree with the phase diagram but takes no offset: 0 degrees lies on
// curveBottom.
float CurveY(const Fexal& fexal, float t) { return fexal.curveBottom - t * fexal.pixelsPerDegree; }

void DrawSimulationFrame(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  const bool alloy = IsPrecipitationHardening(fexal);
  frame::FreshGraphicsScreen(screen);
  screen.DeclareRegions(kSimulationRegions);

  for (float y = gridTop; y <= gridBottom; y += rowStep) {
    screen.DrawLine(gridLeft, y, fexal.gridRight, y, frame::kForeground);
  }
  if (!alloy) {
    LetterAt(screen, 2.0f, 75.0f, glyph::o);
    LetterAt(screen, 10.0f, 85.0f, glyph::Cnarrow);
  }
  for (float x = gridLeft; x <= fexal.gridRight; x += columnStep) {
    screen.DrawLine(x, gridTop, x, gridBottom, frame::kForeground);
  }
  DrawCompositionAxis(fexal);

  fexal.xOrigin = gridLeft;
  fexal.yBase = gridBottom;
  // Needs the percentPerColumn that DrawCompositionAxis has just set; the steel's value gives six
  // columns to a percent. The scales must be stored before the steel bar below, which is placed
  // through DiagramX.
  fexal.pixelsPerPercent = columnStep / fexal.percentPerColumn;
  fexal.pixelsPerDegree = rowStep / 100.0f;
  fexal.labelY = 15.0f;
  fexal.labelX = ScaleX(80.0f);
  fexal.profileX = 370.0f;

  LetterText(fexal, 113.0f, 198.0f + frame::PixelStep(12.0f),
             alloy ? "Weight Percentage B" : "Weight Percentage Carbon");

  if (!alloy) {
    // The 1080 steel: a bar about 3 pixels wide over the whole height of the grid.
    screen.DrawLine(DiagramX(fexal, 0.74f), fexal.yBase - 1000.0f * fexal.pixelsPerDegree,
                    DiagramX(fexal, 0.755f), fexal.yBase, frame::kForeground,
                    frame::BoxStyle::filled);
  }

  const float secondTitleLine = 15.0f + frame::PixelStep(12.0f);
  if (alloy) {
    LetterText(fexal, 440.0f, 15.0f, "Time-Temperature", Move("BL3"));
    LetterText(fexal, 466.0f, secondTitleLine, "Profile");
  } else {
    LetterText(fexal, 412.0f, 15.0f, "Time-Temperature", Move("BL3"));
    LetterText(fexal, 402.0f, secondTitleLine, "Transformation Curve", Move("BL3"));
  }

  if (alloy) {
    // An upright axis and a time axis to the right edge of the screen.
    screen.PlotPoint(ScaleX(370.0f), ScaleY(15.0f), frame::kForeground);
    // Goes on from the point plotted above, which fixes the top of the upright axis.
    screen.DrawLineTo(ScaleX(370.0f), ScaleY(185.0f), frame::kForeground);
    screen.DrawLineTo(ScaleX(640.0f), ScaleY(185.0f), frame::kForeground);
  } else {
    // A box whose top edge is open where the title stands.
    screen.DrawLine(ScaleX(385.0f), ScaleY(15.0f), ScaleX(370.0f), ScaleY(15.0f),
                    frame::kForeground);
    // The line above ends at (370, 15), and the corners carry on from there: down the left side,
    // along the bottom, up the right side and back to 565, so the top stays open from 385 to 565.
    for (Point corner : {Point{370, 185}, Point{580, 185}, Point{580, 15}, Point{565, 15}}) {
      screen.DrawLineTo(ScaleX(corner.x), ScaleY(corner.y), frame::kForeground);
    }
  }
  LetterAt(screen, 453.0f, 200.0f,
           Move("BL3") + Word(alloy ? "Time  " : "Time  (log) ") + glyph::rightArrow);

  screen.DrawLine(ScaleX(450.0f), ScaleY(250.0f), ScaleX(550.0f), ScaleY(335.0f),
                  frame::kForeground, frame::BoxStyle::outline);
  screen.DrawLine(ScaleX(449.0f), ScaleY(249.0f), ScaleX(551.0f), ScaleY(336.0f),
                  frame::kForeground, frame::BoxStyle::outline);

  fexal.curveLeft = ScaleX(370.0f);
  fexal.curveBottom = ScaleY(185.0f);
  // Sixty time units span the steel's box from 370 to 580, so CurveX of 60 is its right edge.
  fexal.pixelsPerTimeUnit = (ScaleX(580.0f) - fexal.curveLeft) / 60.0f;
}

void DrawVirtualLine(Fexal& fexal, Segment segment, int colour) {
  fexal.screen.DrawLine(ScaleX(segment.from.x), ScaleY(segment.from.y), ScaleX(segment.to.x),
                        ScaleY(segment.to.y), colour);
}

// The plotted point places the pen and carries the colour; DrawStrokes is given none.
// MoveTemperatureArrow erases this way, by lettering in the background colour.
void LetterAtPixel(Fexal& fexal, float x, float y, const frame::Label& label, int colour) {
  fexal.screen.PlotPoint(x, y, colour);
  fexal.screen.DrawStrokes(label);
}

void LetterText(Fexal& fexal, float x, float y, std::string_view text, const frame::Label& lead) {
  LetterAt(fexal.screen, x, y, lead);
  frame::DrawSpelledText(fexal.screen, text, glyph::Cnarrow);
}

void LetterTextAtPixel(Fexal& fexal, float x, float y, std::string_view text,
                       const frame::Label& lead) {
  LetterAtPixel(fexal, x, y, lead);
  frame::DrawSpelledText(fexal.screen, text, glyph::Cnarrow);
}

// Erasing repeats the arrow at arrowY, so PlaceTemperatureArrow must have run before the first
// move and arrowY must not change in between.
void MoveTemperatureArrow(Fexal& fexal, float t) {
  LetterAtPixel(fexal, ScaleX(310.0f), fexal.arrowY, glyph::leftArrowLow, frame::kBackground);
  PlaceTemperatureArrow(fexal, t);
}

void PlaceTemperatureArrow(Fexal& fexal, float t) {
  fexal.arrowY = DiagramY(fexal, t);
  LetterAtPixel(fexal, ScaleX(310.0f), fexal.arrowY, glyph::leftArrowLow, frame::kForeground);
}

// Clears only the flag: pathX, pathY and pathT keep their old values until the next GoTo or until
// a run sets them itself.
void StartPath(Fexal& fexal) { fexal.pathStarted = false; }

// The joining line starts at the stored pathX and pathY. A caller that changes pathX first, as
// QuenchTo240 does, therefore gets an upright piece at the new x, from the old height to the new
// one. With withArrow set, the arrow must already have been placed.
void GoTo(Fexal& fexal, float x, float t, bool withArrow) {
  frame::ScreenServices& screen = fexal.screen;
  const float y = CurveY(fexal, t);
  if (fexal.pathStarted) {
    screen.PlotPoint(fexal.pathX, fexal.pathY, frame::kForeground);
    screen.DrawLine(fexal.pathX, fexal.pathY, x, y, frame::kForeground);
  } else {
    screen.PlotPoint(x, y, frame::kForeground);
    fexal.pathStarted = true;
  }
  fexal.pathX = x;
  fexal.pathT = t;
  fexal.pathY = y;
  if (withArrow) MoveTemperatureArrow(fexal, t);
}

// Repeating pathT keeps the height, so the piece is level; pathX and pathT must already be set.
void ShiftBy(Fexal& fexal, float d) { GoTo(fexal, fexal.pathX + d, fexal.pathT); }

void Delay(Fexal& fexal, std::int64_t n) { fexal.screen.Delay(n); }

}  // namespace fexal
