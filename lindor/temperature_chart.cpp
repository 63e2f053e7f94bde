// View 3: beside the diagram and on its temperature scale, the amount of a phase of one typed
// alloy, swept from the top temperature down. The symbols of the phases are lettered outside
// the chart where they change, with a lead line from its border and an arrow to the field they
// name; at an invariant temperature the curve jumps sideways as the alloy passes through the
// reaction. The turn-over rules keep the curve continuous across each diagram's fields.

#include "frame/lettering/stroke_font.h"
#include "frame/program/diagram_view.h"
#include "frame/program/plot_geometry.h"
#include "frame/screen/drawing_space.h"
#include "lindor/fraction_charts.h"
#include "lindor/region_rules.h"

namespace lindor {
namespace {

using frame::AmountColumns;
using frame::Label;
using frame::ScaleX;
using frame::ScaleY;
namespace glyph = frame::glyph;

// What the sweep carries from one temperature to the next.
struct TemperatureSweep {
  float amount = 0.0f;
  int row = 1;  // the invariant row the alloy meets next
  int changeCount = 1;
  int seenPair = 0;
  int labelDone = 0;
  int secondBlankSeen = 0;
  int turned = 0;
  int rowThreeSet = 0;
  int pendingUp = 0;
  int pendingDown = 0;
  Label labelArrow = glyph::upArrow;
  Label lastSymbol1;
  Label lastSymbol2;
  Label swapSymbol;  // phase 1's symbol before the last swap
  Label savedSymbol;
  float curveX = 0.0f;
};

class Sweeper {
 public:
  Sweeper(Lindor& lindor, const AmountColumns& columns, float c)
      : lindor_(lindor),
        screen_(lindor.screen),
        columns_(columns),
        c_(c),
        letter_(lindor.diagramLetter[0]),
        other_(lindor.isOther == 1) {}

  void Run() {
    TemperatureSweep& s = sweep_;
    // Alloys outside the reach of the first invariant meet the second one first.
    if ((letter_ == 'h' && c_ > 70.6f) || (letter_ == 'g' && c_ >= 55.0f) ||
        (letter_ == 'e' && c_ > 0.5f)) {
      s.row = 2;
    }
    const float tMax = lindor_.scale.tMax;
    float y = 0.0f;
    for (float t = tMax; t >= lindor_.scale.tMin; t -= 5.0f) {
      y = Step(t);
    }
    LetterLastLabel(y);
  }

 private:
  const InvariantRow& Row(int number) const { return InvariantRowAt(lindor_, number); }
  float InvComposition(int number) const { return Row(number).invComposition; }
  float InvTemperature(int number) const { return Row(number).invTemperature; }

  bool UpArrowCurrent() const { return sweep_.labelArrow == Label(glyph::upArrow); }

  // One temperature of the sweep; `t` may be moved onto the invariant and the sweep goes on
  // from there. Returns the pixel y of the step.
  float Step(float& t) {
    TemperatureSweep& s = sweep_;
    RegionResult& region = lindor_.region;
    const float tMax = lindor_.scale.tMax;
    const float c = c_;
    FindRegion(letter_, t, c, region);
    Label symbol1 = PhaseSymbol(region.phase1);
    Label symbol2 = PhaseSymbol(region.phase2);
    const bool pair = region.phase2 != Phase::none;
    frame::AddChartAmounts(screen_, t, PhaseName(region.phase1), PhaseName(region.phase2),
                           pair ? (region.leftComposition - c) /
                                      (region.leftComposition - region.rightComposition) * 100.0f
                                : 0.0f);

    // Below Fe-C's eutectic the alloy heads for the eutectoid.
    if (letter_ == 'e' && s.rowThreeSet == 0 && t < 1140.0f) {
      s.row = 3;
      s.labelDone = 0;
      s.rowThreeSet = 1;
      s.pendingDown = 1;
      if (symbol2 != blank_ && c >= InvComposition(3)) {
        s.lastSymbol2 = symbol1;
        s.lastSymbol1 = symbol2;
      }
    }

    // The step that first passes an invariant temperature is drawn on it.
    if (other_ && s.labelDone == 0 && InvTemperature(s.row) >= t) {
      const InvariantRow& row = Row(s.row);
      if (row.invLeft <= c && c <= row.invRight) {
        t = row.invTemperature;
        s.labelDone = 1;
      } else if (c > row.invRight) {
        ++s.changeCount;
        s.labelDone = 1;
      }
    }

    const float y = frame::TemperatureToY(lindor_.scale, t);
    if (t == tMax) {
      s.lastSymbol1 = symbol1;
      s.lastSymbol2 = symbol2;
    }
    // Beyond the invariant point the phase on the right of the tie line is charted first.
    if (other_ && symbol2 != blank_ && c >= InvComposition(s.row)) {
      s.swapSymbol = symbol1;
      std::swap(symbol1, symbol2);
    }

    if (pair) {
      s.seenPair = 1;
      s.amount = (region.leftComposition - c) / (region.leftComposition - region.rightComposition) *
                 100.0f;
    } else {
      s.amount = s.seenPair == 0 ? 100.0f : 0.0f;
    }
    if (other_ && (s.lastSymbol1 != symbol1 || s.lastSymbol2 != symbol2)) ++s.changeCount;
    if (other_ && s.secondBlankSeen == 0 && s.lastSymbol2 == blank_) {
      s.secondBlankSeen = 1;
      s.turned = 0;
    }
    TurnOver(t, symbol1, symbol2, pair);

    s.curveX = other_ || symbol2 == blank_
                   ? (100.0f - s.amount) * columns_.pxPerAmount + columns_.left
                   : s.amount * columns_.pxPerAmount + columns_.left;
    if (t == tMax) {
      screen_.PlotPoint(s.curveX, y, frame::kForeground);
    } else {
      screen_.DrawLineTo(s.curveX, y);
    }
    if (!other_ && t == tMax) {
      s.lastSymbol2 = glyph::E;  // matches no symbol
      s.lastSymbol1 = symbol1;
    }
    // Ag-Pt, and Fe-C above its peritectic: a second phase appearing above the invariant is
    // labelled by its own symbol, which the swap had moved away.
    if (((letter_ == 'e' && s.row == 1) || letter_ == 'f') && symbol2 != s.lastSymbol2 &&
        InvTemperature(s.row) < t && c >= InvComposition(s.row)) {
      s.pendingUp = 1;
      s.savedSymbol = symbol1;
      symbol1 = s.swapSymbol;
    }

    if (s.labelDone == 1 && t == InvTemperature(s.row)) JumpAcrossInvariant(c, y);

    const bool labelHere = !(s.row == 3 && t == InvTemperature(3) && c >= InvComposition(2));
    if (labelHere) {
      if (s.pendingDown == 1 && c >= InvComposition(2) && s.row == 3) {
        s.savedSymbol = symbol1;
        symbol1 = s.swapSymbol;
      }
      if (s.row == 3 && c < InvComposition(2)) s.pendingDown = 0;

      const float labelY = (symbol1 == Label(glyph::delta) && letter_ == 'e') ||
                                   (60.0f < c && c <= 66.5f && letter_ == 'f')
                               ? y
                               : y + ScaleY(5.0f);
      if (s.pendingDown == 1 || (s.changeCount < 5 && t == InvTemperature(s.row) && s.row == 3) ||
          s.pendingUp == 1 || t == tMax || symbol1 != s.lastSymbol1) {
        LetterPhaseLabel(labelY, symbol1);
      }
    }

    s.lastSymbol1 = symbol1;
    if (symbol2 != s.lastSymbol2) {
      s.lastSymbol2 = symbol2;
      s.secondBlankSeen = 0;
    }
    region.phase1 = Phase::none;
    region.phase2 = Phase::none;
    screen_.PlotPoint(s.curveX, y, frame::kForeground);
    return y;
  }

  // Each rule mirrors the amount, and they are taken in this order: a field may be turned
  // by one rule and back by another.
  void TurnOver(float t, const Label& symbol1, const Label& symbol2, bool pair) {
    TemperatureSweep& s = sweep_;
    const float c = c_;
    const auto turn = [&s] { s.amount = 100.0f - s.amount; };
    if (s.row == 3 && c >= InvComposition(2)) turn();
    if (other_ && s.row != 3 && c >= InvComposition(s.row) &&
        ((s.lastSymbol2 == blank_ && symbol2 == blank_ && symbol1 != s.lastSymbol1) ||
         s.turned == 1 || s.changeCount == 5 ||
         (symbol1 != Label(glyph::alpha) && symbol2 == s.lastSymbol1))) {
      turn();
      s.turned = 1;
    }
    if (symbol2 != blank_ && c < InvComposition(s.row) && s.row == 3) turn();
    if (!other_ && pair && letter_ == 'd') turn();
    if (letter_ == 'e' && c < InvComposition(1) && (s.row == 3 || symbol1 == Label(glyph::gamma))) {
      turn();
    }
    if (letter_ == 'f' && InvTemperature(s.row) > t && c < 46.0f && c >= InvComposition(s.row) &&
        symbol2 == Label(glyph::alpha) && symbol1 == Label(glyph::beta)) {
      turn();
    }
  }

  // At the invariant temperature the curve runs to one border of the chart; the sweep goes on
  // from the amount the reaction leaves, that fraction of the way to the border.
  void JumpAcrossInvariant(float c, float y) {
    TemperatureSweep& s = sweep_;
    const bool toRight = (s.row == 3 && (c < InvComposition(1) || c >= InvComposition(2))) ||
                         (s.row != 3 && (c == InvComposition(s.row) || UpArrowCurrent()));
    const float edge = toRight ? 555.0f : 385.0f;
    screen_.DrawLineTo(ScaleX(edge), y);
    s.curveX = (edge - s.curveX) * Row(s.row).invFraction + s.curveX;
  }

  // A lead line from the chart's border, then the symbol and its arrow: right of the chart with
  // the up arrow, left of it with the down arrow.
  void LetterPhaseLabel(float labelY, Label& symbol1) {
    TemperatureSweep& s = sweep_;
    if (UpArrowCurrent()) {
      screen_.DrawLine(ScaleX(555.0f), labelY, ScaleX(565.0f), labelY);
      screen_.PlotPoint(ScaleX(575.0f), labelY, frame::kForeground);
    } else {
      screen_.DrawLine(ScaleX(385.0f), labelY, ScaleX(375.0f), labelY);
      screen_.PlotPoint(ScaleX(360.0f), labelY, frame::kForeground);
    }
    screen_.DrawStrokes(symbol1 + s.labelArrow);
    if (s.pendingUp == 1) {
      s.labelArrow = glyph::upArrow;
      s.pendingUp = 0;
      symbol1 = s.savedSymbol;
    }
    if (s.pendingDown == 1) {
      s.labelArrow = glyph::downArrow;
      s.pendingDown = 0;
      symbol1 = s.savedSymbol;
    }
    s.labelArrow = UpArrowCurrent() ? Label(glyph::downArrow) : Label(glyph::upArrow);
  }

  // The phases the alloy ends in, when there are two, name the field below the last step.
  void LetterLastLabel(float y) {
    const TemperatureSweep& s = sweep_;
    if (s.lastSymbol1 == blank_ || s.lastSymbol2 == blank_) return;
    if (UpArrowCurrent()) {
      screen_.DrawLine(ScaleX(550.0f), y, ScaleX(565.0f), y);
      screen_.PlotPoint(ScaleX(575.0f), y);
    } else {
      screen_.DrawLine(ScaleX(390.0f), y, ScaleX(375.0f), y);
      screen_.PlotPoint(ScaleX(360.0f), y);
    }
    screen_.DrawStrokes(s.lastSymbol2);
    screen_.DrawStrokes(s.labelArrow);
  }

  Lindor& lindor_;
  frame::ScreenServices& screen_;
  const AmountColumns& columns_;
  const float c_;
  const char letter_;
  const bool other_;
  const Label blank_ = glyph::space;
  TemperatureSweep sweep_;
};

}  // namespace

void FractionChartByTemperature(Lindor& lindor) {
  const AmountColumns columns;
  frame::DrawAmountColumnsFrame(
      lindor.screen, lindor.view, columns,
      {.bottomScaleX = 380.0f, .topScaleX = 380.0f, .topScaleY = 12.0f, .titleX = 428.0f});

  frame::StartTemperatureChartData(lindor.screen, lindor.view, lindor.scale);
  const float c = frame::AskChartComposition(lindor.screen, lindor.view, lindor.scale,
                                             lindor.names.rightSymbol.text);
  Sweeper(lindor, columns, c).Run();
}

}  // namespace lindor
