/*
 * Draws what the diagrams have in common: the frame with its grid and axis lettering, the
 * temperature labels, and curves traced as short line segments. DrawDiagramFrame must come first,
 * since it starts a fresh screen and stores a new scale in lindor.scale, which the other functions
 * use to place their output. A diagram may adjust that scale between calls, and the change stays
 * until the frame is drawn again. TracePass keeps nothing between calls but hands the last points
 * back to its caller.
 */
#include "lindor/diagram_frame.h"

#include "frame/program/diagram_view.h"
#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace lindor {

using frame::LetterAt;

void DrawDiagramFrame(Lindor& lindor) {
  frame::ScreenServices& screen = lindor.screen;
  const frame::ViewGeometry& view = lindor.view;
  frame::FreshGraphicsScreen(screen);

  frame::DrawHorizontalGridLines(screen, view);
  LetterAt(screen, 2.0f, 75.0f, frame::glyph::o);
  LetterAt(screen, 10.0f, 85.0f, frame::glyph::C);
  frame::DrawVerticalGridLines(screen, view);

  const frame::ElementNames& names = lindor.names;
  float xDivisor = 10.0f;
  frame::LetterLeftSymbol(screen, view, names);
  if (lindor.diagramLetter == "e") {
    // Fe-C's axis runs to 5 %, one label a percent.
    using namespace frame::glyph;
    screen.DrawStrokes(frame::ComposeLabel({frame::Move("BR24"), one, frame::Move("BR40"), two,
                                            frame::Move("BR40"), three, frame::Move("BR40"), four,
                                            space, frame::Move("BR32")}) +
                       names.rightSymbol);
    xDivisor = 1.0f;
  } else {
    frame::LetterPercentNumbers(screen, view, names);
  }
  lindor.scale = frame::FramedScale(view, lindor.viewChoice, xDivisor);
  frame::LetterAxisTitle(screen, view, names);
}

void PlaceLabel(Lindor& lindor, float x, float y, const frame::Label& label) {
  LetterAt(lindor.screen, x - lindor.view.labelShift, y + lindor.scale.tempLabelShift, label);
}

void DrawTemperatureLabels(Lindor& lindor, const std::array<std::string_view, 6>& labels) {
  frame::DiagramScale& scale = lindor.scale;
  for (std::string_view label : labels) {
    frame::LetterTemperatureLabel(lindor.screen, scale, lindor.moves.left40, label);
    // The advance stays in the scale: after six labels tempLabelY is 204 larger, so a second call
    // on the same scale would go on from there.
    scale.tempLabelY += 34.0f;
  }
}

std::vector<frame::Point> TracePass(Lindor& lindor, const TracePassSpec& pass) {
  const frame::DiagramScale& scale = lindor.scale;
  const auto pointAt = [&](float (*composition)(float), float t) {
    return frame::Point{frame::CompositionToX(scale, composition(t)),
                        frame::TemperatureToY(scale, t)};
  };
  std::vector<frame::Point> previous(pass.curves.size());
  std::vector<frame::Point> current(pass.curves.size());
  for (float t = pass.firstT; t <= pass.lastT; t += pass.step) {
    for (std::size_t i = 0; i < pass.curves.size(); ++i) {
      const Curve& curve = pass.curves[i];
      // The first segment of every curve is a single point (or joins the point that the
      // curve's own first formula gives).
      if (t == pass.firstT) {
        // With a firstComposition the first segment has some length: at 1148 degrees Fe-C's
        // carbon-rich liquidus is joined from 4.30 % to 4.31 %.
        previous[i] =
            pointAt(curve.firstComposition ? curve.firstComposition : curve.composition, t);
        current[i] = previous[i];
      }
      // From evaluatedBelow on, current[i] is left alone, so the curve's last point survives to
      // the return. The limit is strict: 912 with steps of 1 makes 911 the last temperature
      // evaluated.
      if (t < curve.evaluatedBelow) current[i] = pointAt(curve.composition, t);
      if (t < curve.evaluatedBelow && t < curve.drawnBelow) {
        lindor.screen.DrawLine(previous[i].x, previous[i].y, current[i].x, current[i].y);
      }
    }
    for (const Isotherm& isotherm : pass.isotherms) {
      // The match is exact, so an isotherm whose temperature is not one of the pass's steps is not
      // drawn. Whole degrees in steps of 1 are exact in a float.
      if (isotherm.temperature != t) continue;
      const float y = frame::TemperatureToY(scale, t);
      const float right = isotherm.toRightEdge
                              ? scale.originX + 250.0f
                              : frame::CompositionToX(scale, isotherm.rightComposition);
      lindor.screen.DrawLine(frame::CompositionToX(scale, isotherm.leftComposition), y, right, y);
    }
    previous = current;
  }
  return current;
}

}  // namespace lindor
