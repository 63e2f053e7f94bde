#include "eutectic/phase_analysis.h"

#include <optional>

#include "eutectic/classify_point.h"
#include "frame/program/diagram_view.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace eutectic {
namespace {

using frame::LetterAt;
using frame::PixelStep;
namespace glyph = frame::glyph;

constexpr float kTableTop = 45.0f;

void LetterHeader(Eutectic& eutectic) {
  frame::ScreenServices& screen = eutectic.screen;
  LetterAt(screen, 325.0f, 22.0f, frame::Move("BL3") + SpellNarrow("Temp"));
  screen.DrawStrokes(frame::Move("BR32") + SpellNarrow("Phase"));
  screen.DrawStrokes(frame::Move("BR22") + SpellNarrow("Compos"));
  screen.DrawStrokes(SpellNarrow("ition"));
  screen.DrawStrokes(frame::Move("BR40") + SpellNarrow("Amount"));
  // The rule runs off the right edge of the screen.
  LetterAt(screen, 325.0f, 22.0f, frame::Label{});
  screen.DrawStrokes(frame::RepeatedGlyph(glyph::underscore, 45));
}

void LetterRow(Eutectic& eutectic, float y, Phase phase, float composition, float amount) {
  frame::LetterTableRow(eutectic.screen, y, PhaseName(phase), composition, amount, eutectic.names,
                        {eutectic.moves.right62, eutectic.moves.right187});
}

// Marks the point on the diagram and letters its rows from `tableY`, which moves on below them.
void LetterResult(Eutectic& eutectic, const frame::TypedPoint& point, float& tableY) {
  frame::ScreenServices& screen = eutectic.screen;
  const frame::DiagramScale& scale = eutectic.scale;

  screen.PlotPoint(frame::CompositionToX(scale, point.c), frame::TemperatureToY(scale, point.t),
                   frame::kForeground);
  screen.DrawStrokes("NF4 NE4 NG4 NH4");

  PhaseState state = ClassifyPoint(eutectic.diagramLetter[0], point.t, point.c);

  LetterAt(screen, 310.0f, tableY, eutectic.moves.right15);
  frame::DrawNumberLabel(screen, point.temperatureText);
  // From here down the composition lettering of the plot reaches into the table.
  if (tableY > 185.0f) {
    LetterAt(screen, 310.0f, tableY, glyph::tallBlock, frame::kBackground);
  }

  float amount2 = 0.0f;
  if (state.phase2 == Phase::none) {
    state.bound1 = point.c;
  } else {
    amount2 = PhaseTwoAmount(state, point.c);
  }
  LetterRow(eutectic, tableY, state.phase1, state.bound1, 100.0f - amount2);
  frame::AddResultsRow(screen, true, point.t, PhaseName(state.phase1), state.bound1,
                       100.0f - amount2);
  if (state.phase2 != Phase::none) {
    tableY += PixelStep(14.0f);
    LetterRow(eutectic, tableY, state.phase2, state.bound2, amount2);
    frame::AddResultsRow(screen, false, point.t, PhaseName(state.phase2), state.bound2, amount2);
  }
  tableY += PixelStep(21.0f);
}

}  // namespace

void PhaseAnalysisView(Eutectic& eutectic) {
  LetterHeader(eutectic);
  frame::StartResultsData(eutectic.screen, eutectic.names);
  // Prompts start at the left edge of the screen, and every wiped prompt line leaves the pen
  // lit on its start.
  const frame::PointQuestions questions{.x = 0.0f,
                                        .capitalC = glyph::Cnarrow,
                                        .relightWipedLines = true,
                                        .lowestT = eutectic.scale.tMin,
                                        .highestT = eutectic.scale.tMax,
                                        .highestC = 100.0f,
                                        .rightName = eutectic.names.rightName,
                                        .view = eutectic.view,
                                        .scale = eutectic.scale,
                                        .element = eutectic.names.rightSymbol.text};
  float tableY = kTableTop;
  for (;;) {
    const std::optional<frame::TypedPoint> point = frame::AskForPoint(eutectic.screen, questions);
    if (!point) return;
    LetterResult(eutectic, *point, tableY);
    frame::ClearPointQuestions(eutectic.screen, questions);
    // 320 pixels of pixel-fixed distance, which is 320 virtual units on any screen.
    if (tableY > frame::ScaleY(PixelStep(320.0f))) return;
  }
}

}  // namespace eutectic
