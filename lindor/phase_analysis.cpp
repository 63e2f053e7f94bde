#include "lindor/phase_analysis.h"

#include <optional>

#include "frame/program/diagram_view.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace lindor {
namespace {

using frame::LetterAt;
using frame::PixelStep;
namespace glyph = frame::glyph;

constexpr float kTableTop = 45.0f;
constexpr float kTableEnd = 320.0f;

void LetterHeader(Lindor& lindor) {
  frame::ScreenServices& screen = lindor.screen;
  LetterAt(screen, 325.0f, 22.0f, frame::Move("BL3") + frame::Spell("Temp"));
  screen.DrawStrokes(frame::Move("BR32") + frame::Spell("Phase"));
  screen.DrawStrokes(frame::Move("BR32") + frame::Spell("Composition"));
  screen.DrawStrokes(frame::Move("BR40") + frame::Spell("Amount"));
  // The rule runs off the right edge of the screen.
  LetterAt(screen, 325.0f, 22.0f, frame::RepeatedGlyph(glyph::underscore, 45));
}

// One row of the table: the phase, its composition and its amount.
void LetterTableRow(Lindor& lindor, float y, Phase phase, float composition, float amount) {
  frame::LetterTableRow(lindor.screen, y, PhaseName(phase), composition, amount, lindor.names,
                        {lindor.moves.right72, lindor.moves.right197});
}

// Marks the point on the diagram and letters its rows from `resultRowY`, which moves on below
// them.
void LetterResult(Lindor& lindor, const frame::TypedPoint& point, float& resultRowY) {
  frame::ScreenServices& screen = lindor.screen;
  const frame::DiagramScale& scale = lindor.scale;

  screen.PlotPoint(frame::CompositionToX(scale, point.c), frame::TemperatureToY(scale, point.t),
                   frame::kForeground);
  screen.DrawStrokes("NF4 NE4 NG4 NH4");

  RegionResult& region = lindor.region;
  FindRegion(lindor.diagramLetter[0], point.t, point.c, region);

  LetterAt(screen, 310.0f, resultRowY, lindor.moves.right15);
  frame::DrawNumberLabel(screen, point.temperatureText);
  // Above row 185 the dot at x 310 falls on the diagram's right border; below it would show.
  if (resultRowY > 185.0f) {
    LetterAt(screen, 310.0f, resultRowY, glyph::cursorBlock, frame::kBackground);
  }

  // The lever rule: the percentage of phase 2.
  float amount2 = 0.0f;
  if (region.phase2 == Phase::none) {
    region.leftComposition = point.c;
  } else {
    amount2 = (region.leftComposition - point.c) /
              (region.leftComposition - region.rightComposition) * 100.0f;
  }
  LetterTableRow(lindor, resultRowY, region.phase1, region.leftComposition, 100.0f - amount2);
  frame::AddResultsRow(screen, true, point.t, PhaseName(region.phase1), region.leftComposition,
                       100.0f - amount2);
  if (region.phase2 != Phase::none) {
    resultRowY += PixelStep(14.0f);
    LetterTableRow(lindor, resultRowY, region.phase2, region.rightComposition, amount2);
    frame::AddResultsRow(screen, false, point.t, PhaseName(region.phase2), region.rightComposition,
                         amount2);
  }
  resultRowY += PixelStep(21.0f);
  region.phase1 = Phase::none;
  region.phase2 = Phase::none;
}

}  // namespace

void PhaseAnalysis(Lindor& lindor) {
  LetterHeader(lindor);
  frame::StartResultsData(lindor.screen, lindor.names);
  // Fe-C is analysed up to 5 % carbon, the others across the whole axis.
  const float highestC = lindor.diagramLetter == "e" ? 5.0f : 100.0f;
  const frame::PointQuestions questions{.x = 2.0f,
                                        .capitalC = glyph::C,
                                        .relightWipedLines = false,
                                        .lowestT = lindor.scale.tMin,
                                        .highestT = lindor.scale.tMax,
                                        .highestC = highestC,
                                        .rightName = lindor.names.rightName,
                                        .view = lindor.view,
                                        .scale = lindor.scale,
                                        .element = lindor.names.rightSymbol.text};
  float resultRowY = kTableTop;
  for (;;) {
    const std::optional<frame::TypedPoint> point = frame::AskForPoint(lindor.screen, questions);
    if (!point) return;
    LetterResult(lindor, *point, resultRowY);
    frame::ClearPointQuestions(lindor.screen, questions);
    if (resultRowY > kTableEnd) return;
  }
}

}  // namespace lindor
