#include "eutectic/phase_analysis.h"

#include <string>

#include "eutectic/classify_point.h"
#include "frame/diagram_view.h"
#include "frame/drawing_space.h"
#include "frame/stroke_font.h"

namespace eutectic {
namespace {

using frame::LetterAt;
using frame::PixelStep;
namespace glyph = frame::glyph;

constexpr float kTemperaturePromptY = 265.0f;
constexpr int kAnswerRow = 16;
constexpr float kTableTop = 45.0f;

// State of one analysis: where the next table row and the current prompt go.
struct Analysis {
  explicit Analysis(Eutectic& eutectic_) : eutectic(eutectic_) {}

  Eutectic& eutectic;
  float tableY = kTableTop;
  float promptY = kTemperaturePromptY;
  bool askingTemperature = true;
  float t = 0.0f;
  float c = 0.0f;
  std::string tempText;
};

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

// Prompts and messages start at the left edge of the screen.
void LetterPrompt(Eutectic& eutectic, float y, std::string_view text) {
  frame::LetterText(eutectic.screen, 0.0f, y, text, glyph::Cnarrow);
}

// Wipes a prompt line and leaves the pen on its start, lit, for the next text.
void ErasePromptLine(Eutectic& eutectic, float y, int blocks) {
  frame::ErasePromptLine(eutectic.screen, 0.0f, y, blocks);
  LetterAt(eutectic.screen, 0.0f, y, frame::Label{});
}

void LetterRow(Eutectic& eutectic, float y, Phase phase, float composition, float amount) {
  frame::LetterTableRow(eutectic.screen, y, PhaseName(phase), composition, amount, eutectic.names,
                        {eutectic.moves.right62, eutectic.moves.right187});
}

void LetterResult(Analysis& analysis) {
  Eutectic& eutectic = analysis.eutectic;
  frame::ScreenServices& screen = eutectic.screen;
  const frame::DiagramScale& scale = eutectic.scale;

  screen.PlotPoint(frame::CompositionToX(scale, analysis.c),
                   frame::TemperatureToY(scale, analysis.t), frame::kForeground);
  screen.DrawStrokes("NF4 NE4 NG4 NH4");

  PhaseState state = ClassifyPoint(eutectic.diagramLetter[0], analysis.t, analysis.c);

  LetterAt(screen, 310.0f, analysis.tableY, eutectic.moves.right15);
  frame::DrawNumberLabel(screen, analysis.tempText);
  // From here down the composition lettering of the plot reaches into the table.
  if (analysis.tableY > 185.0f) {
    LetterAt(screen, 310.0f, analysis.tableY, glyph::tallBlock, frame::kBackground);
  }

  float amount2 = 0.0f;
  if (state.phase2 == Phase::none) {
    state.bound1 = analysis.c;
  } else {
    amount2 = PhaseTwoAmount(state, analysis.c);
  }
  LetterRow(eutectic, analysis.tableY, state.phase1, state.bound1, 100.0f - amount2);
  if (state.phase2 != Phase::none) {
    analysis.tableY += PixelStep(14.0f);
    LetterRow(eutectic, analysis.tableY, state.phase2, state.bound2, amount2);
  }
  analysis.tableY += PixelStep(21.0f);
}

bool ValueIsValid(const Analysis& analysis, float value) {
  if (analysis.askingTemperature) {
    const frame::DiagramScale& scale = analysis.eutectic.scale;
    return !(value < scale.tMin || value > scale.tMax);
  }
  return !(value > 100.0f || value < 0.0f);
}

// Asks for one point; false when the student leaves with e.
bool AnalysePoint(Analysis& analysis) {
  Eutectic& eutectic = analysis.eutectic;
  frame::ScreenServices& screen = eutectic.screen;
  analysis.askingTemperature = true;
  analysis.promptY = kTemperaturePromptY;
  LetterPrompt(eutectic, analysis.promptY, "Enter a temperature:");
  LetterAt(screen, 0.0f, analysis.promptY + PixelStep(16.0f),
           frame::Move("BL2") + SpellNarrow("(<e> to "));
  screen.DrawStrokes(SpellNarrow("exit)"));
  // The pen goes to where the answer is lettered, past the prompt's colon.
  LetterAt(screen, 155.0f, 263.0f, frame::Move("BD2BR4"));

  for (;;) {
    const std::string answer = frame::ReadTypedAnswer(screen, kAnswerRow);
    if (answer == "E" || answer == "e") return false;
    const frame::AnalysisNumber number =
        frame::CheckAnalysisNumber(answer, analysis.askingTemperature);
    if (number.entryError) {
      ErasePromptLine(eutectic, analysis.promptY, 40);
      LetterPrompt(eutectic, analysis.promptY, "Entry error.Please retype:");
      continue;
    }
    frame::DrawNumberLabel(screen, number.text);

    if (!ValueIsValid(analysis, number.value)) {
      ErasePromptLine(eutectic, analysis.promptY, 40);
      LetterPrompt(eutectic, analysis.promptY,
                   analysis.askingTemperature ? "Please enter a valid temperature:"
                                              : "Please enter a valid composition:");
      continue;
    }
    if (analysis.askingTemperature) {
      analysis.t = number.value;
      analysis.tempText = frame::NumberText(analysis.t);
      analysis.askingTemperature = false;
      analysis.promptY = kTemperaturePromptY + PixelStep(16.0f);
      ErasePromptLine(eutectic, analysis.promptY, 20);
      LetterPrompt(eutectic, analysis.promptY, "Enter a composition of ");
      screen.DrawStrokes(eutectic.names.rightName + glyph::colon);
      continue;
    }
    analysis.c = number.value;
    LetterResult(analysis);
    return true;
  }
}

void ClearPrompts(Eutectic& eutectic) {
  for (float y = kTemperaturePromptY; y < 261.0f + PixelStep(32.0f); y += PixelStep(16.0f)) {
    ErasePromptLine(eutectic, y, 40);
  }
}

}  // namespace

void PhaseAnalysisView(Eutectic& eutectic) {
  LetterHeader(eutectic);
  Analysis analysis(eutectic);
  for (;;) {
    if (!AnalysePoint(analysis)) return;
    ClearPrompts(eutectic);
    // 320 pixels of pixel-fixed distance, which is 320 virtual units on any screen.
    if (analysis.tableY > frame::ScaleY(PixelStep(320.0f))) return;
  }
}

}  // namespace eutectic
