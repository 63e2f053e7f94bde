/*
 * Draws the parts that the diagram views share and asks the questions that go with them. A
 * ViewGeometry gives the plot's edges and grid steps, and FramedScale derives from it the scale by
 * which markers turn temperatures and compositions into positions. AskForPoint reads a line,
 * checks it and repeats the question until both values fit or the user leaves; AskChartValue does
 * the same for one value with a more lenient reading of numbers. Much of the lettering continues
 * from where the pen was left, so the order of the drawing calls matters.
 */
#include "diagram_view.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace frame {

// ---- The plot frame -------------------------------------------------------------------------

void DrawHorizontalGridLines(ScreenServices& screen, const ViewGeometry& view) {
  // The step must be above zero for the loop to end. Steps add up in single precision, so the
  // bottom line is drawn only if the sum does not pass plotBottom.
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
  // Only this first group is given a position. The next two carry on from the pen, so the three
  // must stay in this order, and the trailing blanks keep the numbers apart.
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
  // A grid column 40 pixels wide that stands for 10 percent gives 4 pixels per percent.
  // `percentPerColumn` must not be zero.
  scale.pxPerPercent = view.gridStepX / percentPerColumn;
  // One grid row stands for 100 degrees.
  scale.pxPerDegree = view.gridStepY / 100.0f;
  scale.tempLabelY = 15.0f;
  scale.tempLabelShift = viewChoice == "3" ? 10.0f : 0.0f;
  // This value is already scaled, while tempLabelY and tempLabelShift are scaled where the label
  // is drawn. Scaling it again there would misplace the label.
  scale.tempLabelX = ScaleX(80.0f - view.labelShift);
  return scale;
}

void LetterTemperatureLabel(ScreenServices& screen, const DiagramScale& scale,
                            const Label& left40, std::string_view text) {
  screen.PlotPoint(scale.tempLabelX, ScaleY(scale.tempLabelShift + scale.tempLabelY), kForeground);
  screen.DrawStrokes(left40 + Spell(text));
}

// ---- Prompts --------------------------------------------------------------------------------

Label RepeatedGlyph(const Glyph& glyph, int count) {
  // A count of zero or less gives an empty label.
  Label label;
  for (int i = 0; i < count; ++i) label += glyph;
  return label;
}

void LetterText(ScreenServices& screen, float x, float y, std::string_view text,
                const Glyph& capitalC) {
  // The empty label draws nothing; the call puts the pen at the text's start, since
  // DrawSpelledText takes no position.
  LetterAt(screen, x, y, Label{});
  DrawSpelledText(screen, text, capitalC);
}

void ErasePromptLine(ScreenServices& screen, float x, float y, int blocks) {
  // Blocks in the background colour cover the old text, so `blocks` must span the longest text the
  // line can hold.
  LetterAt(screen, x, y, RepeatedGlyph(glyph::cursorBlock, blocks), kBackground);
}

// ---- Typed numbers --------------------------------------------------------------------------

std::string ReadTypedAnswer(ScreenServices& screen, int row) {
  screen.MoveCursor(row, 1, false);
  std::string answer = screen.ReadAnswer("", false, true);
  // The cursor goes back to the start of the row so that the blanks fall on the typed answer.
  screen.MoveCursor(row, 1, false);
  screen.PrintText(std::string(16, ' '), true);
  return answer;
}

AnalysisNumber CheckAnalysisNumber(std::string_view answer, bool isTemperature) {
  AnalysisNumber number;
  number.text.reserve(answer.size() + 1);
  number.text.push_back(' ');
  number.text.append(answer);
  // On an entry error the value is left unset, so callers must look at entryError first.
  if (CheckTypedNumber(number.text) == 1) {
    number.entryError = true;
    return number;
  }
  if (isTemperature) {
    // A temperature's text is rewritten from the rounded value, so 727.6 is both used and shown as
    // 728. A composition keeps its typed text: 12.34 counts as 12.3 but still reads 12.34.
    number.value = RoundWhole(TypedValue(number.text));
    number.text = NumberText(number.value);
  } else {
    number.value = RoundTenth(TypedValue(number.text));
  }
  return number;
}

// Reads the longest number at the start of the answer, after any blanks, and ignores the rest:
// "-12.5x" gives -12.5, "1.2.3" gives 1.2, and "1e5" gives 1, as exponents are not read.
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
  // Without a digit, as in a lone sign or point, the answer counts as zero.
  if (!digitSeen) return 0.0f;
  // The collected text holds at most a sign, digits and one point. A number too large even for a
  // double comes back as infinity, which the test below also catches.
  const double value = std::strtod(number.c_str(), nullptr);
  // Hundreds of typed digits are beyond single precision: they are an infinitely large value,
  // which every range refuses.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0.0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

float AskChartValue(ScreenServices& screen, const ChartQuestion& question) {
  for (;;) {
    screen.MoveCursor(question.answerRow, question.answerColumn);
    const std::string answer = screen.ReadAnswer("", false, false);
    // Only the first character is checked: a minus sign or a blank passes, a letter does not.
    if (!answer.empty() && static_cast<unsigned char>(answer.front()) <= '9') {
      // An answer without digits reads as 0 here, so a lone minus sign is accepted wherever the
      // range includes 0.
      const float value = ChartAnswerValue(answer);
      // Both limits are themselves accepted. This return is the loop's only way out.
      if (!(value < question.lowest || value > question.highest)) return value;
    }
    // The spot is wiped before each retry text, so that a repeated one is not lettered over the
    // last.
    LetterAt(screen, question.retryX, question.retryY,
             RepeatedGlyph(glyph::cursorBlock, question.erasingBlocks), kBackground);
    LetterText(screen, question.retryX, question.retryY, question.retryText);
  }
}

// ---- The questions of the phase analysis ---------------------------------------------------

namespace {

// The temperature prompt's height; the composition prompt goes PixelStep(16) below it.
constexpr float kFirstPromptY = 265.0f;
constexpr int kAnswerRow = 16;

void LetterPrompt(ScreenServices& screen, const PointQuestions& questions, float y,
                  std::string_view text) {
  LetterText(screen, questions.x, y, text, questions.capitalC);
}

void WipePromptLine(ScreenServices& screen, const PointQuestions& questions, float y,
                    int blocks) {
  ErasePromptLine(screen, questions.x, y, blocks);
  // The empty label draws no strokes: it places the pen at the line's start again, this time
  // without the background colour passed to the wipe.
  if (questions.relightWipedLines) LetterAt(screen, questions.x, y, Label{});
}

}  // namespace

std::optional<TypedPoint> AskForPoint(ScreenServices& screen, const PointQuestions& questions) {
  // One loop serves both questions: this flag tells which value the next answer is for, and
  // promptY moves down with it.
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
    const std::string answer = ReadTypedAnswer(screen, kAnswerRow);
    // Leaving works at either question; a temperature already accepted is then dropped.
    if (answer == "E" || answer == "e") return std::nullopt;
    const AnalysisNumber number = CheckAnalysisNumber(answer, askingTemperature);
    if (number.entryError) {
      WipePromptLine(screen, questions, promptY, 40);
      LetterPrompt(screen, questions, promptY, "Entry error.Please retype:");
      // The same question is asked again, as neither the flag nor promptY has changed.
      continue;
    }
    const float value = number.value;
    // The number is lettered from where the pen was left by the prompt, and before the range
    // check, so a refused value is shown too.
    DrawNumberLabel(screen, number.text);

    // The limits themselves are valid: a composition may be 0 or exactly highestC.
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
      // The exit hint stands on this line, so it is wiped before the composition prompt takes its
      // place.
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
  // Where PixelStep keeps its argument, this wipes the lines at 265 and 281: the limit is 293 and
  // the next line would be 297. The gap of 4 keeps rounding from letting a third line in.
  for (float y = kFirstPromptY; y < 261.0f + PixelStep(32.0f); y += PixelStep(16.0f)) {
    WipePromptLine(screen, questions, y, 40);
  }
}

// ---- The results table ----------------------------------------------------------------------

void LetterTenth(ScreenServices& screen, float v) {
  DrawNumberLabel(screen, FixTenthText(NumberText(RoundTenth(v))));
}

void LetterTableRow(ScreenServices& screen, float y, const Label& phaseName, float composition,
                    float amount, const ElementNames& names, const TableColumns& columns) {
  LetterAt(screen, 389.0f, y, phaseName);
  // The pen returns to the row's start before each column's move, so the columns line up whatever
  // the length of the text before them.
  LetterAt(screen, 389.0f, y, columns.toComposition);
  // `composition` is the right element's share and the left one has the rest: 12.3 is lettered as
  // 87.7 and 12.3.
  LetterTenth(screen, 100.0f - composition);
  screen.DrawStrokes(names.leftSymbol + glyph::hyphen);
  LetterTenth(screen, composition);
  screen.DrawStrokes(names.rightSymbol);
  LetterAt(screen, 389.0f, y, columns.toAmount);
  LetterTenth(screen, amount);
  screen.DrawStrokes(glyph::percent);
}

// ---- The fraction charts --------------------------------------------------------------------

void DrawAmountRowsFrame(ScreenServices& screen, const ViewGeometry& view,
                         const DiagramScale& scale, const ScaledMoves& moves,
                         const AmountRows& rows) {
  // The horizontal lines take their heights from `rows`, but both directions use the view's left
  // and right edges, so the chart's columns line up with the diagram's.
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
  // The two texts of a mark add up to 100. The left ones are padded to four characters, so that
  // their last digits line up.
  static constexpr ScaleMark kMarks[] = {{205.0f, " 100", "0"}, {255.0f, "  50", "50"},
                                         {305.0f, "   0", "100"}};
  for (const ScaleMark& mark : kMarks) {
    screen.PlotPoint(scale.tempLabelX, ScaleY(mark.y));
    screen.DrawStrokes(moves.left40 + Spell(mark.left));
  }
  for (const ScaleMark& mark : kMarks) {
    screen.PlotPoint(view.plotRight, ScaleY(mark.y));
    screen.DrawStrokes(moves.right8 + Spell(mark.right));
  }

  // The word runs downward, one letter every 20 from 205 to 305, which puts the percent sign below
  // at 325 in the same rhythm.
  float y = 205.0f;
  for (const Glyph& letter : {glyph::A, glyph::m, glyph::o, glyph::u, glyph::n, glyph::t}) {
    LetterAt(screen, 20.0f, y, letter);
    y += 20.0f;
  }
  LetterAt(screen, 20.0f, 325.0f, ComposeLabel({glyph::percent, glyph::space}));
}

void MarkTemperature(ScreenServices& screen, const ViewGeometry& view, const DiagramScale& scale,
                     float t) {
  const float y = TemperatureToY(scale, t);
  // Draws a dashed line at the temperature's height: one dash for each grid column, starting 6
  // past the grid line and 10 long. The loop's limit keeps the last dash inside the right edge.
  for (float x = view.plotLeft + ScaleX(6.0f); x <= view.plotRight - ScaleX(10.0f);
       x += view.gridStepX) {
    screen.DrawLine(x, y - 1.0f, x + ScaleX(10.0f), y + 1.0f, kDefaultColour, BoxStyle::filled);
  }
}

void DrawAmountColumnsFrame(ScreenServices& screen, const ViewGeometry& view,
                            const AmountColumns& columns, const AmountColumnsLettering& lettering) {
  // These are the heights of the diagram's own horizontal grid lines, so a temperature can be
  // followed across into this chart.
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
  // The title goes below the bottom scale, which is lettered at axisLabelY itself.
  LetterAt(screen, lettering.titleX, view.axisLabelY + PixelStep(12.0f), Spell("Amount %"));
}

void MarkComposition(ScreenServices& screen, const ViewGeometry& view, const DiagramScale& scale,
                     float c) {
  const float x = CompositionToX(scale, c);
  // The upright counterpart of MarkTemperature: one dash for each grid row, 10 tall and 2.4 wide,
  // centred on the composition. The limit keeps the last dash above the plot's bottom edge.
  for (float y = view.plotTop + ScaleY(6.0f); y <= view.plotBottom - ScaleY(10.0f);
       y += view.gridStepY) {
    screen.DrawLine(x - 1.2f, y, x + 1.2f, y + ScaleY(10.0f), kDefaultColour, BoxStyle::filled);
  }
}

}  // namespace frame
