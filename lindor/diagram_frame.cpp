#include "lindor/diagram_frame.h"

#include "frame/drawing_space.h"
#include "frame/program_frame.h"
#include "frame/stroke_font.h"

namespace lindor {

using frame::LetterAt;
using frame::ScaleY;

void DrawDiagramFrame(Lindor& lindor) {
  frame::ScreenServices& screen = lindor.screen;
  const frame::ViewGeometry& view = lindor.view;
  frame::FreshGraphicsScreen(screen);

  for (float y = view.plotTop; y <= view.plotBottom; y += view.gridStepY) {
    screen.DrawLine(view.plotLeft, y, view.plotRight, y, frame::kForeground);
  }
  LetterAt(screen, 2.0f, 75.0f, frame::glyph::o);
  LetterAt(screen, 10.0f, 85.0f, frame::glyph::C);
  for (float x = view.plotLeft; x <= view.plotRight; x += view.gridStepX) {
    screen.DrawLine(x, view.plotTop, x, view.plotBottom, frame::kForeground);
  }

  const ElementNames& names = lindor.names;
  float xDivisor = 10.0f;
  LetterAt(screen, 80.0f - view.labelShift, view.axisLabelY, names.leftSymbol + frame::glyph::space);
  if (lindor.diagramLetter == "e") {
    // Fe-C's axis runs to 5 %, one label a percent.
    using namespace frame::glyph;
    screen.DrawStrokes(frame::ComposeLabel({frame::Move("BR24"), one, frame::Move("BR40"), two,
                                            frame::Move("BR40"), three, frame::Move("BR40"),
                                            four, space, frame::Move("BR32")}) +
                       names.rightSymbol);
    xDivisor = 1.0f;
  } else {
    // Two digits and a blank each: the labels advance 24 pixels while the grid advances 25.
    LetterAt(screen, 103.0f - view.labelShift, view.axisLabelY, frame::Spell("10 20 30 "));
    screen.DrawStrokes(frame::Spell("40 50 60 "));
    screen.DrawStrokes(frame::Spell("70 80 90 ") + names.rightSymbol);
  }

  frame::DiagramScale& scale = lindor.scale;
  scale.originX = view.plotLeft;
  scale.originY = view.plotBottom;
  scale.pxPerPercent = view.gridStepX / xDivisor;
  scale.pxPerDegree = view.gridStepY / 100.0f;
  scale.tempLabelY = 15.0f;
  scale.tempLabelShift = lindor.viewChoice == "3" ? 10.0f : 0.0f;
  scale.tempLabelX = frame::ScaleX(80.0f - view.labelShift);

  LetterAt(screen, 113.0f - view.labelShift, view.axisLabelY + frame::PixelStep(12.0f),
           frame::Spell("Weight "));
  screen.DrawStrokes(frame::Spell("Percentage "));
  screen.DrawStrokes(names.rightName);
}

void PlaceLabel(Lindor& lindor, float x, float y, const frame::Label& label) {
  LetterAt(lindor.screen, x - lindor.view.labelShift, y + lindor.scale.tempLabelShift, label);
}

void DrawTemperatureLabels(Lindor& lindor, const std::array<std::string_view, 6>& labels) {
  frame::DiagramScale& scale = lindor.scale;
  for (std::string_view label : labels) {
    lindor.screen.PlotPoint(scale.tempLabelX, ScaleY(scale.tempLabelShift + scale.tempLabelY),
                            frame::kForeground);
    lindor.screen.DrawStrokes(lindor.moves.left40 + frame::Spell(label));
    scale.tempLabelY += 34.0f;
  }
}

std::vector<PixelPoint> TracePass(Lindor& lindor, const TracePassSpec& pass) {
  const frame::DiagramScale& scale = lindor.scale;
  const auto pointAt = [&](float (*composition)(float), float t) {
    return PixelPoint{frame::CompositionToX(scale, composition(t)),
                      frame::TemperatureToY(scale, t)};
  };
  std::vector<PixelPoint> previous(pass.curves.size());
  std::vector<PixelPoint> current(pass.curves.size());
  for (float t = pass.firstT; t <= pass.lastT; t += pass.step) {
    for (std::size_t i = 0; i < pass.curves.size(); ++i) {
      const Curve& curve = pass.curves[i];
      // The first segment of every curve is a single point (or joins the point that the
      // curve's own first formula gives).
      if (t == pass.firstT) {
        previous[i] = pointAt(curve.firstComposition ? curve.firstComposition : curve.composition, t);
        current[i] = previous[i];
      }
      if (t < curve.evaluatedBelow) current[i] = pointAt(curve.composition, t);
      if (t < curve.evaluatedBelow && t < curve.drawnBelow) {
        lindor.screen.DrawLine(previous[i].x, previous[i].y, current[i].x, current[i].y);
      }
    }
    for (const Isotherm& isotherm : pass.isotherms) {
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
