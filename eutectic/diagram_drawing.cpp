/*
 * Draws a eutectic phase diagram in two stages that share the scale held in the run state. The
 * frame comes first, because it replaces that scale as a whole; the diagram then sets the
 * temperature range, stretches the scale and plots through it. Curves are traced pass by pass with
 * rising temperature, and the isotherm goes in during or after the pass the data names.
 */
#include "eutectic/diagram_drawing.h"

#include "frame/program/diagram_view.h"
#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace eutectic {
namespace {

using frame::LetterAt;
namespace glyph = frame::glyph;

// The branch changes at upperFrom itself: with upperFrom 500, a t of 499 uses formula and 500
// already uses upper.
float Composition(const TracedBoundary& boundary, float t) {
  return CompositionAt(t < boundary.upperFrom ? boundary.formula : boundary.upper, t);
}

void DrawIsotherm(Eutectic& eutectic, const EutecticLine& line) {
  const frame::DiagramScale& scale = eutectic.scale;
  const float y = frame::TemperatureToY(scale, eutectic.eutecticTemperature);
  eutectic.screen.DrawLine(frame::CompositionToX(scale, line.alphaEnd), y,
                           frame::CompositionToX(scale, line.betaEnd), y);
}

void LetterTemperatureLabels(Eutectic& eutectic, const DiagramData& data) {
  frame::DiagramScale& scale = eutectic.scale;
  // This moves the position in the shared scale, not in a copy. With an advance of 5 and a spacing
  // of 20, three labels sit at offsets 5, 25 and 45, and the position ends at 65.
  scale.tempLabelY += data.firstLabelAdvance;
  for (std::string_view text : data.tempLabels) {
    frame::LetterTemperatureLabel(eutectic.screen, scale, eutectic.moves.left40, text);
    scale.tempLabelY += data.labelSpacing;
  }
}

}  // namespace

void DrawDiagramFrame(Eutectic& eutectic) {
  frame::ScreenServices& screen = eutectic.screen;
  const frame::ViewGeometry& view = eutectic.view;
  frame::FreshGraphicsScreen(screen);
  frame::DrawHorizontalGridLines(screen, view);
  // A raised small o before a C: degrees Celsius at the top left of the screen.
  LetterAt(screen, 0.0f, 75.0f, glyph::o);
  LetterAt(screen, 8.0f, 85.0f, glyph::Cnarrow);
  frame::DrawVerticalGridLines(screen, view);
  frame::LetterLeftSymbol(screen, view, eutectic.names);
  frame::LetterPercentNumbers(screen, view, eutectic.names);
  // DrawDiagram shifts tempLabelY and multiplies pxPerDegree in place, so without a new scale here
  // the previous diagram's changes would add up.
  eutectic.scale = frame::FramedScale(view, eutectic.viewChoice, 10.0f);
  frame::LetterAxisTitle(screen, view, eutectic.names);
}

std::vector<frame::Point> TraceBoundaries(Eutectic& eutectic, const TracePass& pass,
                                          const EutecticLine* isotherm) {
  const frame::DiagramScale& scale = eutectic.scale;
  const std::size_t count = pass.boundaries.size();
  std::vector<frame::Point> previous(count);
  std::vector<frame::Point> current(count);
  for (float t = pass.tFrom; t <= pass.tTo; t += pass.step) {
    // The comparison is exact: adding step repeatedly to tFrom has to land precisely on the
    // eutectic temperature, or this pass draws no isotherm.
    const bool atEutectic = isotherm != nullptr && t == eutectic.eutecticTemperature;
    if (atEutectic && isotherm->timing == IsothermTiming::beforeSegments) {
      DrawIsotherm(eutectic, *isotherm);
    }
    const float y = frame::TemperatureToY(scale, t);
    for (std::size_t i = 0; i < count; ++i) {
      const TracedBoundary& boundary = pass.boundaries[i];
      // The first point of a pass is its own previous point: a dot per boundary.
      if (t == pass.tFrom) {
        current[i] = {frame::CompositionToX(scale, Composition(boundary, t)), y};
        previous[i] = current[i];
      } else if (t < boundary.onlyBelow) {
        previous[i] = current[i];
        current[i] = {frame::CompositionToX(scale, Composition(boundary, t)), y};
      }
      // A boundary stops short of onlyBelow and keeps its last point in current. With steps of 10
      // from 580 and a limit of 600, it is drawn at 580 and 590, and the 590 point is returned.
      if (t < boundary.onlyBelow) {
        eutectic.screen.DrawLine(previous[i].x, previous[i].y, current[i].x, current[i].y);
      }
    }
    if (atEutectic && isotherm->timing == IsothermTiming::afterSegments) {
      DrawIsotherm(eutectic, *isotherm);
    }
  }
  return current;
}

void DrawDiagram(Eutectic& eutectic, char letter) {
  const DiagramData& data = *DiagramOf(letter).data;
  frame::DiagramScale& scale = eutectic.scale;
  scale.tMax = data.tMax;
  scale.tMin = data.tMin;
  // The views read the eutectic from the run state; the isotherm is drawn at it.
  eutectic.eutecticTemperature = data.eutecticTemperature;
  eutectic.eutecticComposition = data.eutecticComposition;
  eutectic.eutecticBetaFraction = data.eutecticBetaFraction;

  for (const RegionLabel& label : data.regionLabels) {
    LetterAt(eutectic.screen, label.x - eutectic.view.labelShift, label.y + scale.tempLabelShift,
             label.glyph);
  }
  LetterTemperatureLabels(eutectic, data);
  // The stretched value stays in the run state, where the chart against temperature reads it for
  // its own heights.
  scale.pxPerDegree = scale.pxPerDegree * data.degreeFactor;

  const EutecticLine& line = data.eutecticLine;
  for (std::size_t i = 0; i < data.passes.size(); ++i) {
    // The data counts passes from 1, so index 0 is pass 1; a line.pass that matches no pass leaves
    // the isotherm undrawn.
    const int pass = static_cast<int>(i) + 1;
    const bool inside = line.pass == pass && line.timing != IsothermTiming::afterPass;
    TraceBoundaries(eutectic, data.passes[i], inside ? &line : nullptr);
    if (line.pass == pass && line.timing == IsothermTiming::afterPass) DrawIsotherm(eutectic, line);
  }
  for (const VerticalLine& extra : data.extraLines) {
    const float x = frame::CompositionToX(scale, extra.composition);
    eutectic.screen.DrawLine(x, frame::TemperatureToY(scale, extra.tFrom), x,
                             frame::TemperatureToY(scale, extra.tTo));
  }
}

}  // namespace eutectic
