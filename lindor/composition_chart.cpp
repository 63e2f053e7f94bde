// View 2: under the diagram and on its composition axis, the amount of a phase at one typed
// temperature, traced from 0 to the axis end as one polyline. Where a diagram has several
// two-phase fields the amount scale is turned over at chosen moments, so that the curve runs on
// without a break, and the fields it crosses are lettered with their phase symbols and arrows.

#include <cmath>

#include "frame/lettering/stroke_font.h"
#include "frame/program/diagram_view.h"
#include "frame/program/plot_geometry.h"
#include "frame/screen/drawing_space.h"
#include "lindor/fraction_charts.h"
#include "lindor/region_rules.h"

namespace lindor {
namespace {

using frame::AmountRows;
using frame::Label;
using frame::ScaleX;
using frame::ScaleY;
namespace glyph = frame::glyph;

// What the trace carries from one composition to the next.
struct CompositionTrace {
  float amount = 0.0f;
  int seenPair = 0;   // 1 once a two-phase composition has been met
  int labelDone = 0;  // 1 after a label, until the next one-phase composition
  float labelLevel = 25.0f;
  Label labelArrow = glyph::leftArrow;
  float lastLabelComposition = 0.0f;
  int changeCount = 0;
  Label lastPhase2Symbol = glyph::E;  // no phase symbol is an E, so the first step counts
};

// A phase symbol over its arrow, on a cleared patch of the chart, halfway between the last
// label's composition and this one.
void LetterFieldLabel(Lindor& lindor, const AmountRows& rows, CompositionTrace& trace, float c,
                      const Label& symbol) {
  frame::ScreenServices& screen = lindor.screen;
  lindor.region.forceLabel = 0;
  const float labelY = rows.bottom - trace.labelLevel * rows.pxPerAmount;
  const float labelX = frame::CompositionToX(
      lindor.scale, (c - trace.lastLabelComposition) * 0.5f + trace.lastLabelComposition);
  trace.lastLabelComposition = c;
  trace.labelDone = 1;

  screen.PlotPoint(labelX - ScaleX(6.0f), labelY, frame::kBackground);
  screen.DrawStrokes(glyph::tallBlock);
  screen.PlotPoint(labelX, labelY, frame::kForeground);
  screen.DrawStrokes(symbol);
  screen.PlotPoint(labelX, labelY + 12.0f, frame::kForeground);
  screen.DrawStrokes(trace.labelArrow);

  // The next label stands at the mirrored height with the other arrow, so that neighbours do
  // not collide.
  trace.labelLevel = std::fabs(100.0f - trace.labelLevel);
  trace.labelArrow = trace.labelArrow == Label(glyph::leftArrow) ? Label(glyph::rightArrow)
                                                                 : Label(glyph::leftArrow);
}

void TraceAmounts(Lindor& lindor, const AmountRows& rows, float t) {
  frame::ScreenServices& screen = lindor.screen;
  RegionResult& region = lindor.region;
  const char letter = lindor.diagramLetter[0];
  const bool other = lindor.isOther == 1;
  const Label blank = glyph::space;
  const Label liquid = glyph::L;
  const Label carbide = glyph::C;

  const float amountMax = letter == 'e' ? 5.0f : 100.0f;
  const float step = letter == 'e' ? 0.1f : 1.0f;
  // At exactly 360 Au-Sb would be read on its eutectic line; the curve is taken just above.
  if (letter == 'g' && t == 360.0f) t = 365.0f;
  CompositionTrace trace;
  region.forceLabel = 0;

  for (float c = 0.0f; c <= amountMax; c += step) {
    // Mg-Sn's compound stands at 70.6 %, which the whole-percent steps would miss.
    if (letter == 'h' && c == 70.0f) c = 70.6f;
    const float x = frame::CompositionToX(lindor.scale, c);
    FindRegion(letter, t, c, region);
    Label symbol1 = PhaseSymbol(region.phase1);
    const Label symbol2 = PhaseSymbol(region.phase2);

    if (region.phase2 != Phase::none) {
      trace.seenPair = 1;
      trace.amount = (region.leftComposition - c) /
                     (region.leftComposition - region.rightComposition) * 100.0f;
    }
    // The lever rule's amount, before the curve turns it over or keeps it clear of the frame.
    frame::AddChartAmounts(screen, c, PhaseName(region.phase1), PhaseName(region.phase2),
                           region.phase2 != Phase::none ? trace.amount : 0.0f);
    if (region.phase2 == Phase::none) {
      // Just under the chart's top line, where the curve stays clear of it, until a pair is met.
      trace.amount = trace.seenPair == 0 ? 400.0f / frame::screenHeight : 99.0f;
      trace.labelDone = 0;
    }
    if (other && c == 70.6f) c = 70.0f;

    const bool lastStep = amountMax - step < c;
    // Fe-C just above the eutectic: liquid + carbide is a sliver at the axis end in which the
    // carbide amount never reaches 25 %, so the field is labelled at its second step.
    if (letter == 'e' && other && trace.labelDone == 0 && symbol2 == trace.lastPhase2Symbol &&
        symbol2 != blank && symbol1 == liquid && 1148.0f < t && t <= 1181.0f) {
      region.forceLabel = 1;
    }
    if (other && symbol2 != trace.lastPhase2Symbol) {
      ++trace.changeCount;
      trace.lastPhase2Symbol = symbol2;
    }
    if (letter == 'e' && symbol2 == carbide && symbol1 == liquid && lastStep) {
      region.forceLabel = 1;
      if (trace.amount < 25.0f) trace.labelLevel = 0.0f;
      if (trace.amount > 75.0f) trace.labelLevel = 100.0f;
    }
    if (other && lastStep) {
      region.forceLabel = 1;
      // The label at the axis end names the phase the curve ends in.
      if (symbol2 != blank) symbol1 = symbol2;
    }
    // Turning the scale over at these counts of second-phase changes keeps the curve
    // continuous across the fields of the diagrams with invariant reactions.
    if (other && (trace.changeCount % 5 == 0 || trace.changeCount % 4 == 0)) {
      trace.amount = 100.0f - trace.amount;
    }

    const float y = rows.bottom - (100.0f - trace.amount) * rows.pxPerAmount;
    if (c == 0.0f) {
      screen.PlotPoint(x, y, frame::kForeground);
    } else {
      screen.DrawLineTo(x, y);
    }
    if (c == 100.0f && !other) region.forceLabel = 1;

    if (region.forceLabel == 1 ||
        (trace.labelDone == 0 && 25.0f <= trace.amount && trace.amount <= 75.0f)) {
      LetterFieldLabel(lindor, rows, trace, c, symbol1);
    }

    region.phase1 = Phase::none;
    region.phase2 = Phase::none;
    screen.PlotPoint(x, y, frame::kForeground);
  }
}

}  // namespace

void FractionChartByComposition(Lindor& lindor) {
  const AmountRows rows;
  frame::DrawAmountRowsFrame(lindor.screen, lindor.view, lindor.scale, lindor.moves, rows);

  frame::StartCompositionChartData(lindor.screen, lindor.view, lindor.scale, lindor.names);
  const float t = frame::AskChartTemperature(lindor.screen, lindor.view, lindor.scale,
                                             lindor.names.rightSymbol.text);
  TraceAmounts(lindor, rows, t);
}

}  // namespace lindor
