#include "frame/program/diagram_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "frame/program/program_frame.h"

namespace frame {

// ---- The three views ------------------------------------------------------------------------

void ShowViewMenu(ScreenServices& screen) {
  FreshGraphicsScreen(screen);
  for (std::string_view line : {"", "Would you like to look at:", "", "1.  Phase Analysis", "",
                                "2.  Fraction Chart - Amount vs. Composition", "",
                                "3.  Fraction Chart - Amount vs. Temperature", ""}) {
    screen.PrintText(line, true);
  }
}

namespace {

// Virtual values of the plot rectangle; view 1 leaves the right half of the screen to the
// results table, view 2 puts the composition numbers below its chart, view 3 lowers the plot
// beside its chart.
struct ViewLayout {
  std::string_view view;
  float plotLeft;
  float plotRight;
  float plotTop;
  float plotBottom;
  float labelShift;
  float axisLabelY;
};

// clang-format off
constexpr std::array<ViewLayout, 3> kViewLayouts{{
    // view  left   right   top    bottom  label shift  axis label y
    {"1",    60.0f, 310.0f, 15.0f, 185.0f, 20.0f,       198.0f},
    {"2",    80.0f, 330.0f, 15.0f, 185.0f,  0.0f,       328.0f},
    {"3",    80.0f, 330.0f, 25.0f, 195.0f,  0.0f,       208.0f},
}};
// clang-format on

}  // namespace

ViewGeometry ViewGeometryOf(std::string_view viewChoice) {
  const ViewLayout* layout = &kViewLayouts[0];
  for (const ViewLayout& candidate : kViewLayouts) {
    if (candidate.view == viewChoice) layout = &candidate;
  }
  ViewGeometry view;
  view.plotLeft = ScaleX(layout->plotLeft);
  view.plotRight = ScaleX(layout->plotRight);
  view.plotTop = ScaleY(layout->plotTop);
  view.plotBottom = ScaleY(layout->plotBottom);
  view.labelShift = layout->labelShift;
  view.axisLabelY = layout->axisLabelY;
  view.gridStepX = (view.plotRight - view.plotLeft) / 10.0f;
  view.gridStepY = (view.plotBottom - view.plotTop) / 10.0f;
  return view;
}

namespace {

// The reading regions of the views, in pixels. The results table starts where its temperatures
// do, just right of the field labels that a diagram letters beside its plot. A view's chart stands
// inside the diagram's column (the smaller region takes what lies in both); the composition chart's
// title stands upright left of its scale. Every region ends above the line that ends a view (its
// glyphs from pixel row 183), which runs across under the question and the table alike: it is
// read whole after the regions, as in every view, and no part of it in the table. The question
// above the composition chart reaches back into the diagram's column, where the request for a
// valid temperature starts (at pixel 345, right of anything the diagram letters there).
// clang-format off
constexpr std::array<ReadingRegion, 3> kAnalysisRegions{{
    {"Diagram",  {0,   0,   324, 119}},
    {"Results",  {325, 0,   639, 179}},
    {"Question", {0,   120, 324, 179}},
}};
constexpr std::array<ReadingRegion, 3> kCompositionChartRegions{{
    {"Diagram",  {0,   0,   369, 179}},
    {"Chart",    {36,  94,  369, 161}, {0, 94, 35, 168}},
    {"Question", {345, 0,   639, 40}},
}};
constexpr std::array<ReadingRegion, 3> kTemperatureChartRegions{{
    {"Diagram",  {0,   0,   351, 125}},
    {"Chart",    {352, 0,   639, 125}},
    {"Question", {0,   126, 639, 175}},
}};
// clang-format on

constexpr std::string_view kResultsRegion = "Results";
constexpr std::string_view kChartRegion = "Chart";

}  // namespace

void DeclareViewRegions(ScreenServices& screen, std::string_view viewChoice) {
  if (viewChoice == "2") {
    screen.DeclareRegions(kCompositionChartRegions);
  } else if (viewChoice == "3") {
    screen.DeclareRegions(kTemperatureChartRegions);
  } else {
    screen.DeclareRegions(kAnalysisRegions);
  }
}

// ---- The plot frame -------------------------------------------------------------------------

void DrawHorizontalGridLines(ScreenServices& screen, const ViewGeometry& view) {
  for (float y = view.plotTop; y <= view.plotBottom; y += view.gridStepY) {
    screen.DrawLine(view.plotLeft, y, view.plotRight, y, kForeground);
  }
}

void DrawVerticalGridLines(ScreenServices& screen, const ViewGeometry& view) {
  for (float x = view.plotLeft; x <= view.plotRight; x += view.gridStepX) {
    screen.DrawLine(x, view.plotTop, x, view.plotBottom, kForeground);
  }
}

void LetterLeftSymbol(ScreenServices& screen, const ViewGeometry& view, const ElementNames& names) {
  LetterAt(screen, 80.0f - view.labelShift, view.axisLabelY, names.leftSymbol + glyph::space);
}

void LetterPercentNumbers(ScreenServices& screen, const ViewGeometry& view,
                          const ElementNames& names) {
  LetterAt(screen, 103.0f - view.labelShift, view.axisLabelY, Spell("10 20 30 "));
  screen.DrawStrokes(Spell("40 50 60 "));
  screen.DrawStrokes(Spell("70 80 90 ") + names.rightSymbol);
}

void LetterAxisTitle(ScreenServices& screen, const ViewGeometry& view, const ElementNames& names) {
  LetterAt(screen, 113.0f - view.labelShift, view.axisLabelY + PixelStep(12.0f), Spell("Weight "));
  screen.DrawStrokes(Spell("Percentage "));
  screen.DrawStrokes(names.rightName);
}

DiagramScale FramedScale(const ViewGeometry& view, std::string_view viewChoice,
                         float percentPerColumn) {
  DiagramScale scale;
  scale.originX = view.plotLeft;
  scale.originY = view.plotBottom;
  scale.pxPerPercent = view.gridStepX / percentPerColumn;
  scale.pxPerDegree = view.gridStepY / 100.0f;
  scale.tempLabelY = 15.0f;
  scale.tempLabelShift = viewChoice == "3" ? 10.0f : 0.0f;
  scale.tempLabelX = ScaleX(80.0f - view.labelShift);
  return scale;
}

void LetterTemperatureLabel(ScreenServices& screen, const DiagramScale& scale, const Label& left40,
                            std::string_view text) {
  screen.PlotPoint(scale.tempLabelX, ScaleY(scale.tempLabelShift + scale.tempLabelY), kForeground);
  screen.DrawStrokes(left40 + Spell(text));
}

// ---- Prompts --------------------------------------------------------------------------------

Label RepeatedGlyph(const Glyph& glyph, int count) {
  Label label;
  for (int i = 0; i < count; ++i) label += glyph;
  return label;
}

void LetterText(ScreenServices& screen, float x, float y, std::string_view text,
                const Glyph& capitalC) {
  LetterAt(screen, x, y, Label{});
  DrawSpelledText(screen, text, capitalC);
}

void ErasePromptLine(ScreenServices& screen, float x, float y, int blocks) {
  LetterAt(screen, x, y, RepeatedGlyph(glyph::cursorBlock, blocks), kBackground);
}

// ---- Typed numbers --------------------------------------------------------------------------

std::string ReadTypedAnswer(ScreenServices& screen, int row) {
  screen.MoveCursor(row, 1, false);
  std::string answer = screen.ReadAnswer("", false, true);
  screen.MoveCursor(row, 1, false);
  screen.PrintText(std::string(16, ' '), true);
  return answer;
}

AnalysisNumber CheckAnalysisNumber(std::string_view answer, bool isTemperature) {
  AnalysisNumber number;
  number.text.reserve(answer.size() + 1);
  number.text.push_back(' ');
  number.text.append(answer);
  if (CheckTypedNumber(number.text) == 1) {
    number.entryError = true;
    return number;
  }
  if (isTemperature) {
    number.value = RoundWhole(TypedValue(number.text));
    number.text = NumberText(number.value);
  } else {
    number.value = RoundTenth(TypedValue(number.text));
  }
  return number;
}

float ChartAnswerValue(std::string_view answer) {
  std::size_t i = 0;
  while (i < answer.size() && answer[i] == ' ') ++i;
  std::string number;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) number += answer[i++];
  bool pointSeen = false;
  bool digitSeen = false;
  for (; i < answer.size(); ++i) {
    const char c = answer[i];
    if (c == '.') {
      if (pointSeen) break;
      pointSeen = true;
    } else if (c >= '0' && c <= '9') {
      digitSeen = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digitSeen) return 0.0f;
  const double value = std::strtod(number.c_str(), nullptr);
  // Hundreds of typed digits are beyond single precision: they are an infinitely large value,
  // which every range refuses.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0.0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

// ---- The questions of the phase analysis ---------------------------------------------------

namespace {

constexpr float kFirstPromptY = 265.0f;
constexpr int kAnswerRow = 16;

void LetterPrompt(ScreenServices& screen, const PointQuestions& questions, float y,
                  std::string_view text) {
  LetterText(screen, questions.x, y, text, questions.capitalC);
}

void WipePromptLine(ScreenServices& screen, const PointQuestions& questions, float y, int blocks) {
  ErasePromptLine(screen, questions.x, y, blocks);
  if (questions.relightWipedLines) LetterAt(screen, questions.x, y, Label{});
}

}  // namespace

std::optional<TypedPoint> AskForPoint(ScreenServices& screen, const PointQuestions& questions) {
  bool askingTemperature = true;
  float promptY = kFirstPromptY;
  LetterPrompt(screen, questions, promptY, "Enter a temperature:");
  LetterAt(screen, questions.x, promptY + PixelStep(16.0f),
           Move("BL2") + Spell("(<e> to ", questions.capitalC));
  screen.DrawStrokes(Spell("exit)", questions.capitalC));
  // The pen goes to where the answer is lettered, past the prompt's colon.
  LetterAt(screen, questions.x + 155.0f, promptY - 2.0f, Move("BD2BR4"));

  TypedPoint point;
  for (;;) {
    const PointerTargetsScope pointer(
        screen, DiagramPlotTargets(questions.view, questions.scale, questions.highestC,
                                   askingTemperature ? PlotAnswer::temperatureThenComposition
                                                     : PlotAnswer::composition,
                                   questions.element));
    const std::string answer = ReadTypedAnswer(screen, kAnswerRow);
    if (answer == "E" || answer == "e") return std::nullopt;
    const AnalysisNumber number = CheckAnalysisNumber(answer, askingTemperature);
    if (number.entryError) {
      WipePromptLine(screen, questions, promptY, 40);
      LetterPrompt(screen, questions, promptY, "Entry error.Please retype:");
      continue;
    }
    const float value = number.value;
    DrawNumberLabel(screen, number.text);

    const bool valid = askingTemperature
                           ? !(value < questions.lowestT || value > questions.highestT)
                           : !(value > questions.highestC || value < 0.0f);
    if (!valid) {
      WipePromptLine(screen, questions, promptY, 40);
      LetterPrompt(screen, questions, promptY,
                   askingTemperature ? "Please enter a valid temperature:"
                                     : "Please enter a valid composition:");
      continue;
    }
    if (askingTemperature) {
      point.t = value;
      point.temperatureText = NumberText(point.t);
      askingTemperature = false;
      promptY += PixelStep(16.0f);
      WipePromptLine(screen, questions, promptY, 20);
      LetterPrompt(screen, questions, promptY, "Enter a composition of ");
      screen.DrawStrokes(questions.rightName + glyph::colon);
      continue;
    }
    point.c = value;
    return point;
  }
}

void ClearPointQuestions(ScreenServices& screen, const PointQuestions& questions) {
  for (float y = kFirstPromptY; y < 261.0f + PixelStep(32.0f); y += PixelStep(16.0f)) {
    WipePromptLine(screen, questions, y, 40);
  }
}

// ---- What a pointer answers on a diagram ---------------------------------------------------

namespace {

std::int64_t PixelOf(float v) { return static_cast<std::int64_t>(std::floor(v + 0.5f)); }

}  // namespace

PointerTargets DiagramPlotTargets(const ViewGeometry& view, const DiagramScale& scale,
                                  float highestC, PlotAnswer answer, std::string_view element) {
  PlotTarget plot;
  plot.originX = scale.originX;
  plot.originY = scale.originY;
  plot.pxPerPercent = scale.pxPerPercent;
  plot.pxPerDegree = scale.pxPerDegree;
  plot.tMin = scale.tMin;
  plot.tMax = scale.tMax;
  // The composition axis may end before the highest composition a question takes (Fe-C's
  // chart reads to 100 %, its axis ends at 10 %).
  const float axisEnd = (view.plotRight - scale.originX) / scale.pxPerPercent;
  plot.highestC = std::min(highestC, axisEnd);
  plot.answer = answer;
  plot.element = std::string(element);
  plot.area = {PixelOf(std::max(view.plotLeft, scale.originX)),
               PixelOf(std::max(view.plotTop, TemperatureToY(scale, scale.tMax))),
               PixelOf(std::min(view.plotRight, CompositionToX(scale, plot.highestC))),
               PixelOf(std::min(view.plotBottom, TemperatureToY(scale, scale.tMin)))};
  PointerTargets targets;
  targets.plot = std::move(plot);
  return targets;
}

// ---- The results table ----------------------------------------------------------------------

void LetterTenth(ScreenServices& screen, float v) {
  DrawNumberLabel(screen, FixTenthText(NumberText(RoundTenth(v))));
}

void LetterTableRow(ScreenServices& screen, float y, const Label& phaseName, float composition,
                    float amount, const ElementNames& names, const TableColumns& columns) {
  LetterAt(screen, 389.0f, y, phaseName);
  LetterAt(screen, 389.0f, y, columns.toComposition);
  LetterTenth(screen, 100.0f - composition);
  screen.DrawStrokes(names.leftSymbol + glyph::hyphen);
  LetterTenth(screen, composition);
  screen.DrawStrokes(names.rightSymbol);
  LetterAt(screen, 389.0f, y, columns.toAmount);
  LetterTenth(screen, amount);
  screen.DrawStrokes(glyph::percent);
}

void StartResultsData(ScreenServices& screen, const ElementNames& names) {
  screen.StartResults(kResultsRegion, names.rightSymbol.text);
}

void AddResultsRow(ScreenServices& screen, bool firstOfPoint, float t, const Label& phaseName,
                   float composition, float amount) {
  const std::vector<ResultRow>& rows = screen.Parts().results;
  const int last = rows.empty() ? 0 : rows.back().point;
  screen.AddResultRow(
      ResultRow{firstOfPoint ? last + 1 : last, t, phaseName.text, composition, amount});
}

// ---- The fraction charts --------------------------------------------------------------------

void DrawAmountRowsFrame(ScreenServices& screen, const ViewGeometry& view,
                         const DiagramScale& scale, const ScaledMoves& moves,
                         const AmountRows& rows) {
  for (float y = rows.top; y <= rows.bottom; y += rows.rowStep) {
    screen.DrawLine(view.plotLeft, y, view.plotRight, y, kDefaultColour);
  }
  for (float x = view.plotLeft; x <= view.plotRight; x += view.gridStepX) {
    screen.DrawLine(x, rows.top, x, rows.bottom);
  }

  // The left scale reads phase 1's amount, the right one phase 2's.
  struct ScaleMark {
    float y;
    std::string_view left;
    std::string_view right;
  };
  static constexpr ScaleMark kMarks[] = {
      {205.0f, " 100", "0"}, {255.0f, "  50", "50"}, {305.0f, "   0", "100"}};
  for (const ScaleMark& mark : kMarks) {
    screen.PlotPoint(scale.tempLabelX, ScaleY(mark.y));
    screen.DrawStrokes(moves.left40 + Spell(mark.left));
  }
  for (const ScaleMark& mark : kMarks) {
    screen.PlotPoint(view.plotRight, ScaleY(mark.y));
    screen.DrawStrokes(moves.right8 + Spell(mark.right));
  }

  float y = 205.0f;
  for (const Glyph& letter : {glyph::A, glyph::m, glyph::o, glyph::u, glyph::n, glyph::t}) {
    LetterAt(screen, 20.0f, y, letter);
    y += 20.0f;
  }
  LetterAt(screen, 20.0f, 325.0f, ComposeLabel({glyph::percent, glyph::space}));
}

void StartCompositionChartData(ScreenServices& screen, const ViewGeometry& view,
                               const DiagramScale& scale, const ElementNames& names) {
  ChartData chart{kChartRegion, "% " + names.rightSymbol.text, {}, {}};
  const float percentPerColumn = view.gridStepX / scale.pxPerPercent;
  for (int column = 0; column <= 10; ++column) {
    chart.gridLines.push_back(static_cast<float>(column) * percentPerColumn);
  }
  screen.StartChart(std::move(chart));
}

void StartTemperatureChartData(ScreenServices& screen, const ViewGeometry& view,
                               const DiagramScale& scale) {
  ChartData chart{kChartRegion, "°C", {}, {}};
  // From the top of the diagram down, as the chart is read against the diagram.
  const float degreesPerRow = view.gridStepY / scale.pxPerDegree;
  for (int row = 0; row <= 10; ++row) {
    chart.gridLines.push_back(scale.tMax - static_cast<float>(row) * degreesPerRow);
  }
  screen.StartChart(std::move(chart));
}

void AddChartAmounts(ScreenServices& screen, float x, const Label& phase1Name,
                     const Label& phase2Name, float amount2) {
  ChartPoint point{x, {}};
  if (phase2Name.text.empty() || phase2Name.text == " ") {
    point.amounts.push_back({phase1Name.text, 100.0f});
  } else {
    point.amounts.push_back({phase1Name.text, 100.0f - amount2});
    point.amounts.push_back({phase2Name.text, amount2});
  }
  screen.AddChartPoint(std::move(point));
}

void DrawAmountColumnsFrame(ScreenServices& screen, const ViewGeometry& view,
                            const AmountColumns& columns, const AmountColumnsLettering& lettering) {
  for (float y = view.plotTop; y <= view.plotBottom; y += view.gridStepY) {
    screen.DrawLine(columns.left, y, columns.right, y, kDefaultColour);
  }
  for (float x = columns.left; x <= columns.right; x += columns.colStep) {
    screen.DrawLine(x, view.plotTop, x, view.plotBottom);
  }
  // The top scale runs the other way: it reads the amount of the other phase.
  LetterAt(screen, lettering.bottomScaleX, view.axisLabelY,
           Spell("0") + Move("BR155") + Spell("100"));
  LetterAt(screen, lettering.topScaleX, lettering.topScaleY,
           Move("BL3") + Spell("100") + Move("BR155") + Spell("0"));
  LetterAt(screen, lettering.titleX, view.axisLabelY + PixelStep(12.0f), Spell("Amount %"));
}

namespace {

// The one number a fraction chart asks for: where its question is lettered, where the answer
// is typed on the text grid, and where and how the request for a valid one is lettered when
// the answer is refused (on the question's line, after wiping it with cursor blocks).
struct ChartQuestion {
  float questionX;  // virtual position of the question
  float y;
  std::string_view question;
  int answerRow;
  int answerColumn;
  float retryX;
  int erasingBlocks;
  std::string_view retryText;
};

// Above the diagram, in the chart of amount against composition.
constexpr ChartQuestion kTemperatureQuestion{.questionX = 375.0f,
                                             .y = 22.0f,
                                             .question = "Enter a temperature:",
                                             .answerRow = 2,
                                             .answerColumn = 69,
                                             .retryX = 345.0f,
                                             .erasingBlocks = 45,
                                             .retryText = "Enter a valid temprature:"};

// Under the diagram, beside the chart of amount against temperature.
constexpr ChartQuestion kCompositionQuestion{.questionX = 80.0f,
                                             .y = 310.0f,
                                             .question = "Enter a composition:",
                                             .answerRow = 20,
                                             .answerColumn = 32,
                                             .retryX = 40.0f,
                                             .erasingBlocks = 40,
                                             .retryText = "Enter a valid composition:"};

// Letters the question, then reads answers until one whose first character is not beyond the
// digits in the character set (a letter or a colon is; a digit, a point, a sign or a blank is
// not) has a value from `lowest` to `highest`; returns that value, not rounded. The typed text
// stays on the screen.
float AskChartValue(ScreenServices& screen, const ChartQuestion& question, float lowest,
                    float highest, PointerTargets pointerTargets) {
  LetterText(screen, question.questionX, question.y, question.question);
  const PointerTargetsScope pointer(screen, std::move(pointerTargets));
  for (;;) {
    screen.MoveCursor(question.answerRow, question.answerColumn);
    const std::string answer = screen.ReadAnswer("", false, false);
    // Only the first character is checked: a minus sign or a blank passes, a letter does not.
    if (!answer.empty() && static_cast<unsigned char>(answer.front()) <= '9') {
      const float value = ChartAnswerValue(answer);
      if (!(value < lowest || value > highest)) return value;
    }
    LetterAt(screen, question.retryX, question.y,
             RepeatedGlyph(glyph::cursorBlock, question.erasingBlocks), kBackground);
    LetterText(screen, question.retryX, question.y, question.retryText);
  }
}

void MarkTemperature(ScreenServices& screen, const ViewGeometry& view, const DiagramScale& scale,
                     float t) {
  const float y = TemperatureToY(scale, t);
  for (float x = view.plotLeft + ScaleX(6.0f); x <= view.plotRight - ScaleX(10.0f);
       x += view.gridStepX) {
    screen.DrawLine(x, y - 1.0f, x + ScaleX(10.0f), y + 1.0f, kDefaultColour, BoxStyle::filled);
  }
}

void MarkComposition(ScreenServices& screen, const ViewGeometry& view, const DiagramScale& scale,
                     float c) {
  const float x = CompositionToX(scale, c);
  for (float y = view.plotTop + ScaleY(6.0f); y <= view.plotBottom - ScaleY(10.0f);
       y += view.gridStepY) {
    screen.DrawLine(x - 1.2f, y, x + 1.2f, y + ScaleY(10.0f), kDefaultColour, BoxStyle::filled);
  }
}

}  // namespace

float AskChartTemperature(ScreenServices& screen, const ViewGeometry& view,
                          const DiagramScale& scale, std::string_view element) {
  const float t =
      AskChartValue(screen, kTemperatureQuestion, scale.tMin, scale.tMax,
                    DiagramPlotTargets(view, scale, 100.0f, PlotAnswer::temperature, element));
  MarkTemperature(screen, view, scale, t);
  return t;
}

float AskChartComposition(ScreenServices& screen, const ViewGeometry& view,
                          const DiagramScale& scale, std::string_view element) {
  // Every diagram allows up to 100 %, Fe-C too, though its axis ends at 5 %.
  const float c =
      AskChartValue(screen, kCompositionQuestion, 0.0f, 100.0f,
                    DiagramPlotTargets(view, scale, 100.0f, PlotAnswer::composition, element));
  MarkComposition(screen, view, scale, c);
  return c;
}

}  // namespace frame
