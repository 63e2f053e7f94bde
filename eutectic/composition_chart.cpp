// View 2: under the diagram and on its composition axis, the amount of a phase at one typed
// temperature, swept from 0 to 100 % in steps of 2. The amount scale is turned over at chosen
// counts of second-phase changes, so that the curve runs on without a break across the
// alpha, liquid and beta fields, and each two-phase stretch is lettered with the symbol of its
// first phase over an arrow.

#include "eutectic/classify_point.h"
#include "eutectic/fraction_charts.h"
#include "frame/lettering/stroke_font.h"
#include "frame/program/diagram_view.h"
#include "frame/program/plot_geometry.h"
#include "frame/screen/drawing_space.h"

namespace eutectic {
namespace {

using frame::AmountRows;
using frame::Label;
using frame::ScaleX;
namespace glyph = frame::glyph;

// What the sweep carries from one composition to the next.
struct CompositionSweep {
  bool twoPhaseSeen = false;
  int changeCount = 0;
  Label lastSymbol2 = glyph::E;  // no phase symbol is an E, so the first step counts
  bool labelTaken = false;
  float labelX = 0.0f;
  float labelY = 0.0f;
  float labelC = 0.0f;
  Label labelSymbol;
  Label arrow = glyph::leftArrow;
};

// Whole multiples, tested as the quotient equal to its whole part.
bool IsMultiple(int n, float of) {
  const float quotient = static_cast<float>(n) / of;
  return quotient == static_cast<float>(static_cast<int>(quotient));
}

// The next label stands halfway between the last label's composition and `c`, at 50 %.
void TakeLabelPosition(const Eutectic& eutectic, const AmountRows& rows, CompositionSweep& sweep,
                       float c) {
  sweep.labelY = rows.bottom - 50.0f * rows.pxPerAmount;
  sweep.labelX = ((c - sweep.labelC) * 0.5f + sweep.labelC) * eutectic.scale.pxPerPercent +
                 eutectic.view.plotLeft;
  sweep.labelC = c;
}

// The symbol over its arrow on a cleared patch of the chart; the next label gets the other
// arrow.
void LetterFieldLabel(frame::ScreenServices& screen, CompositionSweep& sweep) {
  screen.PlotPoint(sweep.labelX - ScaleX(6.0f), sweep.labelY, frame::kBackground);
  screen.DrawStrokes(glyph::tallBlock);
  screen.PlotPoint(sweep.labelX, sweep.labelY, frame::kForeground);
  screen.DrawStrokes(sweep.labelSymbol);
  screen.PlotPoint(sweep.labelX, sweep.labelY + 12.0f, frame::kForeground);
  screen.DrawStrokes(sweep.arrow);
  sweep.arrow =
      sweep.arrow == Label(glyph::leftArrow) ? Label(glyph::rightArrow) : Label(glyph::leftArrow);
}

}  // namespace

std::vector<SweepStep> SweepCompositions(Eutectic& eutectic, const AmountRows& rows, float t) {
  frame::ScreenServices& screen = eutectic.screen;
  const char letter = eutectic.diagramLetter[0];
  CompositionSweep sweep;
  std::vector<SweepStep> steps;
  float c = 0.0f;
  for (; c <= 100.0f; c += 2.0f) {
    const float x = c * eutectic.scale.pxPerPercent + eutectic.view.plotLeft;
    const PhaseState state = ClassifyPoint(letter, t, c);
    const Label symbol1 = PhaseSymbol(state.phase1);
    const Label symbol2 = PhaseSymbol(state.phase2);

    float a2 = 0.0f;
    if (state.phase2 != Phase::none) {
      sweep.twoPhaseSeen = true;
      a2 = PhaseTwoAmount(state, c);
    }
    frame::AddChartAmounts(screen, c, PhaseName(state.phase1), PhaseName(state.phase2), a2);
    if (state.phase2 == Phase::none) {
      // One-phase stretches run one percent inside the chart frame.
      sweep.labelTaken = false;
      a2 = sweep.twoPhaseSeen ? 99.0f : 1.0f;
    }
    if (symbol2 != sweep.lastSymbol2) {
      ++sweep.changeCount;
      sweep.lastSymbol2 = symbol2;
    }
    // Across alpha, alpha + liquid, liquid, liquid + beta and beta the fourth and fifth
    // changes fall on liquid + beta and beta: turned over there, the curve runs on unbroken.
    if (IsMultiple(sweep.changeCount, 5.0f) || IsMultiple(sweep.changeCount, 4.0f)) {
      a2 = 100.0f - a2;
    }
    const float curveY = rows.bottom - (100.0f - a2) * rows.pxPerAmount;

    if (!sweep.labelTaken && 25.0f <= a2 && a2 <= 75.0f) {
      TakeLabelPosition(eutectic, rows, sweep, c);
      sweep.labelTaken = true;
    }
    if (c == 0.0f) {
      sweep.labelSymbol = symbol1;
      screen.PlotPoint(x, curveY, frame::kForeground);
    } else {
      screen.DrawLineTo(x, curveY);
    }
    // A new first phase begins: the stretch behind it gets its label.
    if (sweep.labelC != 0.0f && sweep.labelSymbol != symbol1) {
      LetterFieldLabel(screen, sweep);
      sweep.labelSymbol = symbol1;
    }
    screen.PlotPoint(x, curveY, frame::kForeground);
    steps.push_back({c, x, curveY, x});
  }
  // The last stretch is labelled halfway between its label position and the first
  // composition past the end.
  TakeLabelPosition(eutectic, rows, sweep, c);
  LetterFieldLabel(screen, sweep);
  return steps;
}

void FractionVsCompositionView(Eutectic& eutectic) {
  frame::ScreenServices& screen = eutectic.screen;
  const AmountRows rows;
  frame::DrawAmountRowsFrame(screen, eutectic.view, eutectic.scale, eutectic.moves, rows);

  frame::StartCompositionChartData(screen, eutectic.view, eutectic.scale, eutectic.names);
  const float t = frame::AskChartTemperature(screen, eutectic.view, eutectic.scale,
                                             eutectic.names.rightSymbol.text);
  SweepCompositions(eutectic, rows, t);
}

}  // namespace eutectic
