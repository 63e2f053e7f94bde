// View 3: beside the diagram and on its temperature scale, the amount of a phase of one typed
// alloy as it cools from the top of the diagram in steps of 2 degrees. The first step at or
// below the eutectic temperature that follows a step with liquid is set onto the eutectic
// itself, where the curve runs across the chart as the remaining liquid freezes. The phases met
// on the way are lettered outside the chart: the first ones on its left, later second phases
// on its right, each with a lead line and an arrow.

#include "eutectic/classify_point.h"
#include "eutectic/fraction_charts.h"
#include "frame/lettering/stroke_font.h"
#include "frame/program/diagram_view.h"
#include "frame/program/plot_geometry.h"
#include "frame/screen/drawing_space.h"

namespace eutectic {
namespace {

using frame::AmountColumns;
using frame::Label;
using frame::ScaleX;
namespace glyph = frame::glyph;

// What the sweep carries from one temperature to the next.
struct TemperatureSweep {
  bool snapped = false;
  bool twoPhaseSeen = false;
  Label prevFirst = glyph::space;
  Label prevSecond = glyph::space;
  Label lastFirst = glyph::space;
  Label lastSecond = glyph::space;
  bool rightLabelsStarted = false;
  float curveX = 0.0f;
  float labelY = 0.0f;
  Label arrow = glyph::upArrow;
};

class Sweeper {
 public:
  Sweeper(Eutectic& eutectic, const AmountColumns& columns, float c)
      : eutectic_(eutectic), screen_(eutectic.screen), columns_(columns), c_(c) {}

  std::vector<SweepStep> Run() {
    const frame::DiagramScale& scale = eutectic_.scale;
    std::vector<SweepStep> steps;
    for (float t = scale.tMax; t >= scale.tMin; t -= 2.0f) steps.push_back(Step(t));
    return steps;
  }

 private:
  // One temperature; `t` may be set onto the eutectic and the sweep goes on from there.
  SweepStep Step(float& t) {
    TemperatureSweep& s = sweep_;
    const frame::DiagramScale& scale = eutectic_.scale;
    const float tMax = scale.tMax;
    const float c = c_;
    const PhaseState state = ClassifyPoint(eutectic_.diagramLetter[0], t, c);
    const Label symbol1 = PhaseSymbol(state.phase1);
    const Label symbol2 = PhaseSymbol(state.phase2);
    const Label liquid = glyph::L;
    frame::AddChartAmounts(screen_, t, PhaseName(state.phase1), PhaseName(state.phase2),
                           state.phase2 != Phase::none ? PhaseTwoAmount(state, c) : 0.0f);

    // The step that first reaches the eutectic with liquid just above it is drawn on the
    // eutectic; its phases stay those of the step as it came.
    if (!s.snapped && t <= eutectic_.eutecticTemperature &&
        (s.prevFirst == liquid || s.prevSecond == liquid)) {
      t = eutectic_.eutecticTemperature;
      s.snapped = true;
    }
    const float y = scale.originY - (t - scale.tMin) * scale.pxPerDegree;

    // Right of the eutectic composition the solid beta is named first.
    Label first = symbol1;
    Label second = symbol2;
    if (!(state.phase2 == Phase::none || c <= eutectic_.eutecticComposition)) {
      first = symbol2;
      second = symbol1;
    }
    if (t == tMax) {
      s.lastFirst = first;
      s.lastSecond = second;
    }

    float a2 = 0.0f;
    if (state.phase2 != Phase::none) {
      s.twoPhaseSeen = true;
      a2 = PhaseTwoAmount(state, c);
    } else {
      a2 = s.twoPhaseSeen ? 0.0f : 100.0f;
    }
    if (c > eutectic_.eutecticComposition && second != Label(glyph::space) && first != liquid) {
      a2 = 100.0f - a2;
    }
    s.curveX = (100.0f - a2) * columns_.pxPerAmount + columns_.left;
    const float drawnX = s.curveX;
    if (t == tMax) {
      screen_.PlotPoint(s.curveX, y, frame::kForeground);
    } else {
      screen_.DrawLineTo(s.curveX, y);
    }

    // The eutectic reaction: across to the right edge, then on from the stored fraction of
    // the way there (the same fraction on both sides of the eutectic composition).
    if (s.snapped && t == eutectic_.eutecticTemperature) {
      screen_.DrawLineTo(ScaleX(555.0f), y);
      s.curveX = (555.0f - s.curveX) * eutectic_.eutecticBetaFraction + s.curveX;
    }

    LetterLabels(t == tMax, y, first, second);

    s.lastFirst = first;
    s.lastSecond = second;
    s.prevFirst = first;
    s.prevSecond = second;
    screen_.PlotPoint(s.curveX, y, frame::kForeground);
    return {t, drawnX, y, s.curveX};
  }

  // The phase symbols where they change: the top one and the first new second phase on the
  // left, later second phases on the right; each is followed by the current arrow, and at the
  // eutectic composition the first new second phase is lettered on both sides.
  void LetterLabels(bool atTop, float y, const Label& first, const Label& second) {
    TemperatureSweep& s = sweep_;
    if (atTop) {
      LetterLeft(y, first);
      FollowWithArrow();
      return;
    }
    for (;;) {
      if (second == Label(glyph::space) || second == s.lastSecond) return;
      s.labelY = y + ScaleX(10.0f);
      if (!s.rightLabelsStarted) {
        s.rightLabelsStarted = true;
        LetterLeft(y, first);
      } else {
        screen_.DrawLine(ScaleX(555.0f), s.labelY, ScaleX(565.0f), s.labelY);
        screen_.PlotPoint(ScaleX(575.0f), s.labelY, frame::kForeground);
        screen_.DrawStrokes(second);
      }
      FollowWithArrow();
      if (!(s.arrow == Label(glyph::upArrow) && c_ == eutectic_.eutecticComposition)) return;
    }
  }

  void LetterLeft(float y, const Label& symbol) {
    TemperatureSweep& s = sweep_;
    s.labelY = y + ScaleX(10.0f);
    screen_.DrawLine(ScaleX(385.0f), s.labelY, ScaleX(375.0f), s.labelY);
    screen_.PlotPoint(ScaleX(360.0f), s.labelY, frame::kForeground);
    screen_.DrawStrokes(symbol);
  }

  void FollowWithArrow() {
    TemperatureSweep& s = sweep_;
    screen_.DrawStrokes(s.arrow);
    s.arrow = s.arrow == Label(glyph::downArrow) ? Label(glyph::upArrow) : Label(glyph::downArrow);
  }

  Eutectic& eutectic_;
  frame::ScreenServices& screen_;
  const AmountColumns& columns_;
  const float c_;
  TemperatureSweep sweep_;
};

}  // namespace

std::vector<SweepStep> SweepTemperatures(Eutectic& eutectic, const AmountColumns& columns,
                                         float c) {
  return Sweeper(eutectic, columns, c).Run();
}

void FractionVsTemperatureView(Eutectic& eutectic) {
  frame::ScreenServices& screen = eutectic.screen;
  const AmountColumns columns;
  frame::DrawAmountColumnsFrame(
      screen, eutectic.view, columns,
      {.bottomScaleX = 375.0f, .topScaleX = 370.0f, .topScaleY = 7.0f, .titleX = 415.0f});

  frame::StartTemperatureChartData(screen, eutectic.view, eutectic.scale);
  const float c = frame::AskChartComposition(screen, eutectic.view, eutectic.scale,
                                             eutectic.names.rightSymbol.text);
  SweepTemperatures(eutectic, columns, c);
}

}  // namespace eutectic
