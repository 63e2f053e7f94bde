#include "lindor/phase_analysis.h"

#include <string>

#include "frame/diagram_view.h"
#include "frame/drawing_space.h"
#include "frame/stroke_font.h"

namespace lindor {
namespace {

using frame::LetterAt;
using frame::PixelStep;
namespace glyph = frame::glyph;

constexpr float kFirstPromptY = 265.0f;
constexpr int kAnswerRow = 16;
constexpr float kTableTop = 45.0f;
constexpr float kTableEnd = 320.0f;

// State of one analysis: where the next table row and the current prompt go.
struct Analysis {
  explicit Analysis(Lindor& lindor_) : lindor(lindor_) {}

  Lindor& lindor;
  float resultRowY = kTableTop;
  float promptY = kFirstPromptY;
  bool askingTemperature = true;
  float t = 0.0f;
  float c = 0.0f;
  std::string temperatureText;
};

void LetterHeader(Lindor& lindor) {
  frame::ScreenServices& screen = lindor.screen;
  LetterAt(screen, 325.0f, 22.0f, frame::Move("BL3") + frame::Spell("Temp"));
  screen.DrawStrokes(frame::Move("BR32") + frame::Spell("Phase"));
  screen.DrawStrokes(frame::Move("BR32") + frame::Spell("Composition"));
  screen.DrawStrokes(frame::Move("BR40") + frame::Spell("Amount"));
  // The rule runs off the right edge of the screen.
  LetterAt(screen, 325.0f, 22.0f, frame::RepeatedGlyph(glyph::underscore, 45));
}

void ErasePromptLine(Lindor& lindor, float y, int blocks) {
  frame::ErasePromptLine(lindor.screen, 2.0f, y, blocks);
}

// Prompts and messages start at the left edge of the prompt area.
void LetterPrompt(Lindor& lindor, float y, std::string_view text) {
  frame::LetterText(lindor.screen, 2.0f, y, text);
}

// One row of the table: the phase, its composition and its amount.
void LetterTableRow(Lindor& lindor, float y, Phase phase, float composition, float amount) {
  frame::LetterTableRow(lindor.screen, y, PhaseName(phase), composition, amount, lindor.names,
                        {lindor.moves.right72, lindor.moves.right197});
}

void LetterResult(Analysis& analysis) {
  Lindor& lindor = analysis.lindor;
  frame::ScreenServices& screen = lindor.screen;
  const frame::DiagramScale& scale = lindor.scale;

  screen.PlotPoint(frame::CompositionToX(scale, analysis.c), frame::TemperatureToY(scale, analysis.t),
                   frame::kForeground);
  screen.DrawStrokes("NF4 NE4 NG4 NH4");

  RegionResult& region = lindor.region;
  FindRegion(lindor.diagramLetter[0], analysis.t, analysis.c, region);

  LetterAt(screen, 310.0f, analysis.resultRowY, lindor.moves.right15);
  frame::DrawNumberLabel(screen, analysis.temperatureText);
  // Above row 185 the dot at x 310 falls on the diagram's right border; below it would show.
  if (analysis.resultRowY > 185.0f) {
    LetterAt(screen, 310.0f, analysis.resultRowY, glyph::cursorBlock, frame::kBackground);
  }

  // The lever rule: the percentage of phase 2.
  float amount2 = 0.0f;
  if (region.phase2 == Phase::none) {
    region.leftComposition = analysis.c;
  } else {
    amount2 = (region.leftComposition - analysis.c) /
              (region.leftComposition - region.rightComposition) * 100.0f;
  }
  LetterTableRow(lindor, analysis.resultRowY, region.phase1, region.leftComposition,
                 100.0f - amount2);
  if (region.phase2 != Phase::none) {
    analysis.resultRowY += PixelStep(14.0f);
    LetterTableRow(lindor, analysis.resultRowY, region.phase2, region.rightComposition, amount2);
  }
  analysis.resultRowY += PixelStep(21.0f);
  region.phase1 = Phase::none;
  region.phase2 = Phase::none;
}

bool ValueIsValid(const Analysis& analysis, float value) {
  const Lindor& lindor = analysis.lindor;
  if (analysis.askingTemperature) return !(value < lindor.scale.tMin || value > lindor.scale.tMax);
  const float largest = lindor.diagramLetter == "e" ? 5.0f : 100.0f;
  return !(value > largest || value < 0.0f);
}

// Asks for one point; false when the student leaves with e.
bool AnalysePoint(Analysis& analysis) {
  Lindor& lindor = analysis.lindor;
  frame::ScreenServices& screen = lindor.screen;
  analysis.askingTemperature = true;
  analysis.promptY = kFirstPromptY;
  LetterPrompt(lindor, analysis.promptY, "Enter a temperature:");
  LetterAt(screen, 2.0f, analysis.promptY + PixelStep(16.0f),
           frame::Move("BL2") + frame::Spell("(<e> to "));
  screen.DrawStrokes(frame::Spell("exit)"));
  // The pen goes to where the answer is lettered, past the prompt's colon.
  LetterAt(screen, 157.0f, analysis.promptY - 2.0f, frame::Move("BD2BR4"));

  for (;;) {
    const std::string answer = frame::ReadTypedAnswer(screen, kAnswerRow);
    if (answer == "E" || answer == "e") return false;
    const frame::AnalysisNumber number =
        frame::CheckAnalysisNumber(answer, analysis.askingTemperature);
    if (number.entryError) {
      ErasePromptLine(lindor, analysis.promptY, 40);
      LetterPrompt(lindor, analysis.promptY, "Entry error.Please retype:");
      continue;
    }
    const float value = number.value;
    frame::DrawNumberLabel(screen, number.text);

    if (!ValueIsValid(analysis, value)) {
      ErasePromptLine(lindor, analysis.promptY, 40);
      LetterPrompt(lindor, analysis.promptY,
                   analysis.askingTemperature ? "Please enter a valid temperature:"
                                              : "Please enter a valid composition:");
      continue;
    }
    if (analysis.askingTemperature) {
      analysis.t = value;
      analysis.temperatureText = frame::NumberText(analysis.t);
      analysis.askingTemperature = false;
      analysis.promptY += PixelStep(16.0f);
      ErasePromptLine(lindor, analysis.promptY, 20);
      LetterPrompt(lindor, analysis.promptY, "Enter a composition of ");
      screen.DrawStrokes(lindor.names.rightName + glyph::colon);
      continue;
    }
    analysis.c = value;
    LetterResult(analysis);
    return true;
  }
}

void ClearPrompts(Lindor& lindor) {
  for (float y = kFirstPromptY; y < 261.0f + PixelStep(32.0f); y += PixelStep(16.0f)) {
    ErasePromptLine(lindor, y, 40);
  }
}

}  // namespace

void PhaseAnalysis(Lindor& lindor) {
  LetterHeader(lindor);
  Analysis analysis(lindor);
  for (;;) {
    if (!AnalysePoint(analysis)) return;
    ClearPrompts(lindor);
    if (analysis.resultRowY > kTableEnd) return;
  }
}

}  // namespace lindor
