#pragma once

// What the views of the two diagram programs, lindor and eutectic, have in common: the plot
// frame of a diagram, the chart frames beside and below it, the typed numbers the student
// answers with, the prompt lines and the rows of the results table.

#include <optional>
#include <string>
#include <string_view>

#include "frame/lettering/label.h"
#include "frame/program/plot_geometry.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"
#include "frame/services/screen_services.h"

namespace frame {

// The lettered names of a diagram's elements: the left one at 0 %, the right one at 100 %, and
// the name of the element the composition axis measures.
struct ElementNames {
  Label leftSymbol;
  Label rightSymbol;
  Label rightName;
};

// ---- The three views ------------------------------------------------------------------------

// The menu of the three views, on a fresh screen: phase analysis "1", amount against
// composition "2", amount against temperature "3". The program reads the answer.
void ShowViewMenu(ScreenServices& screen);

// The plot rectangle and lettering shifts of view "1", "2" or "3"; any other answer is view 1.
ViewGeometry ViewGeometryOf(std::string_view viewChoice);

// Names the reading regions of view "1", "2" or "3" on its fresh screen, in reading order:
// the diagram with its axes, then the results table (view 1) or the fraction chart, then the
// question asked under or beside it.
void DeclareViewRegions(ScreenServices& screen, std::string_view viewChoice);

// ---- The plot frame -------------------------------------------------------------------------

// The eleven horizontal grid lines from the top of the plot to its bottom.
void DrawHorizontalGridLines(ScreenServices& screen, const ViewGeometry& view);
// The eleven vertical grid lines from 0 % to the end of the composition axis.
void DrawVerticalGridLines(ScreenServices& screen, const ViewGeometry& view);

// The left symbol at 0 % and the percent axis from 10 to 90, ending in the right symbol. The
// numbers advance 24 pixels while the grid advances 25.
void LetterLeftSymbol(ScreenServices& screen, const ViewGeometry& view, const ElementNames& names);
void LetterPercentNumbers(ScreenServices& screen, const ViewGeometry& view,
                          const ElementNames& names);

// "Weight Percentage" and the element's name, 12 pixels below the composition numbers.
void LetterAxisTitle(ScreenServices& screen, const ViewGeometry& view, const ElementNames& names);

// The scale of a freshly framed diagram: origin at the plot's lower left, one grid column is
// `percentPerColumn` percent and one grid row 100 degrees; view "3" lowers the lettering by 10.
DiagramScale FramedScale(const ViewGeometry& view, std::string_view viewChoice,
                         float percentPerColumn);

// One temperature label left of the plot at the scale's next label position.
void LetterTemperatureLabel(ScreenServices& screen, const DiagramScale& scale, const Label& left40,
                            std::string_view text);

// ---- Prompts --------------------------------------------------------------------------------

// `count` copies of one glyph in a row: the cursor blocks that erase a prompt line, the
// underscores of a rule.
Label RepeatedGlyph(const Glyph& glyph, int count);

// Plain text lettered from virtual (x, y), in the pieces long labels are drawn in.
void LetterText(ScreenServices& screen, float x, float y, std::string_view text,
                const Glyph& capitalC = glyph::C);

// Wipes a prompt line with `blocks` cursor blocks in the background colour.
void ErasePromptLine(ScreenServices& screen, float x, float y, int blocks);

// ---- Typed numbers --------------------------------------------------------------------------

// Reads one answer typed at column 1 of `row` and wipes its echo.
std::string ReadTypedAnswer(ScreenServices& screen, int row);

// A typed answer of the phase analysis, checked and rounded: the text to letter after the
// prompt and the value to analyse. A temperature is rounded to a whole number and lettered as
// that number; a composition is rounded to a tenth and lettered as typed.
struct AnalysisNumber {
  bool entryError = false;  // a character other than a digit or a point
  std::string text;
  float value = 0.0f;
};
AnalysisNumber CheckAnalysisNumber(std::string_view answer, bool isTemperature);

// The value of an answer typed to a fraction chart: leading blanks skipped, an optional sign, then
// digits up to the second point or the first other character; an answer without digits is 0.
float ChartAnswerValue(std::string_view answer);

// ---- The questions of the phase analysis ---------------------------------------------------

// How one program asks for a point: the left edge of its prompt lines, its capital C, the
// ranges a typed value must lie in and the name the composition is asked in. Eutectic leaves
// the pen lit on the start of every line it wipes; lindor leaves it dark.
struct PointQuestions {
  float x;
  const Glyph& capitalC;
  bool relightWipedLines;
  float lowestT;
  float highestT;
  float highestC;
  const Label& rightName;
  // The diagram the point is asked on, where a click may point at it.
  const ViewGeometry& view;
  const DiagramScale& scale;
  std::string_view element;  // the symbol of the right-hand element, for the pointer's readout
};

// A point the student typed: the temperature as lettered and the two values to analyse.
struct TypedPoint {
  float t = 0.0f;
  std::string temperatureText;
  float c = 0.0f;
};

// Asks "Enter a temperature:" and then the composition, lettering each answer after its prompt
// and asking again, on the same line, for an entry error or a value out of range. Empty when
// the student leaves with e. The prompts stay on the screen.
std::optional<TypedPoint> AskForPoint(ScreenServices& screen, const PointQuestions& questions);

// Wipes the prompt lines of the last question, ready for the next one.
void ClearPointQuestions(ScreenServices& screen, const PointQuestions& questions);

// ---- What a pointer answers on a diagram ---------------------------------------------------

// The plot of a drawn diagram as a click answers it: the part of the plot rectangle within the
// temperatures of `scale` and the compositions from 0 to `highestC` %, and its scale.
PointerTargets DiagramPlotTargets(const ViewGeometry& view, const DiagramScale& scale,
                                  float highestC, PlotAnswer answer, std::string_view element);

// ---- The results table ----------------------------------------------------------------------

// A number lettered in the table: rounded to a tenth and lettered with at least one decimal.
void LetterTenth(ScreenServices& screen, float v);

// One row of the table from virtual x 389: the phase name; after `toComposition` its
// composition as left-element amount, symbol, hyphen, right-element amount, symbol; after
// `toAmount` its amount in percent.
struct TableColumns {
  const Label& toComposition;
  const Label& toAmount;
};
void LetterTableRow(ScreenServices& screen, float y, const Label& phaseName, float composition,
                    float amount, const ElementNames& names, const TableColumns& columns);

// The data behind the table: started empty with the view, then a row for each row lettered,
// `firstOfPoint` for the first row of a typed point.
void StartResultsData(ScreenServices& screen, const ElementNames& names);
void AddResultsRow(ScreenServices& screen, bool firstOfPoint, float t, const Label& phaseName,
                   float composition, float amount);

// ---- The fraction charts --------------------------------------------------------------------

// The chart under the diagram (amount against composition), in pixels: four bands of 25 %.
struct AmountRows {
  float top = ScaleY(195.0f);
  float bottom = ScaleY(315.0f);
  float rowStep = (bottom - top) * 0.25f;
  float pxPerAmount = rowStep / 25.0f;
};

// Its lines on the diagram's columns, the scales (the left one reads 100 at the top, the right
// one 0) and the title "Amount %" standing letter by letter left of it.
void DrawAmountRowsFrame(ScreenServices& screen, const ViewGeometry& view,
                         const DiagramScale& scale, const ScaledMoves& moves,
                         const AmountRows& rows);

// The data behind a fraction chart: started with the chart, its grid lines every tenth of the
// composition axis (amount against composition) or on every grid line of temperature (amount
// against temperature); then each point the chart computes, with its phases by the lever
// rule: phase 1 alone is 100 % of the alloy, a pair splits it, `amount2` percent phase 2.
void StartCompositionChartData(ScreenServices& screen, const ViewGeometry& view,
                               const DiagramScale& scale, const ElementNames& names);
void StartTemperatureChartData(ScreenServices& screen, const ViewGeometry& view,
                               const DiagramScale& scale);
void AddChartAmounts(ScreenServices& screen, float x, const Label& phase1Name,
                     const Label& phase2Name, float amount2);

// Asks for the temperature of the amount-against-composition chart, above the diagram, until
// one lies in the diagram's range; marks it across the diagram with ten-pixel dashes and
// returns it, not rounded. A click on the diagram answers its temperature; `element` names the
// composition in the pointer's readout.
float AskChartTemperature(ScreenServices& screen, const ViewGeometry& view,
                          const DiagramScale& scale, std::string_view element);

// The chart beside the diagram (amount against temperature), in pixels: five columns of 20 %.
struct AmountColumns {
  float left = ScaleX(385.0f);
  float right = ScaleX(555.0f);
  float colStep = (right - left) / 5.0f;
  float pxPerAmount = colStep / 20.0f;
};

// Where the lettering of that chart starts, in virtual units.
struct AmountColumnsLettering {
  float bottomScaleX;  // "0 ... 100" at the axis-label row
  float topScaleX;     // "100 ... 0" above the chart
  float topScaleY;
  float titleX;  // "Amount %", 12 pixels below the bottom scale
};

void DrawAmountColumnsFrame(ScreenServices& screen, const ViewGeometry& view,
                            const AmountColumns& columns, const AmountColumnsLettering& lettering);

// Asks for the alloy of the amount-against-temperature chart, under the diagram, until its
// composition lies from 0 to 100 %; marks it on the diagram with short dashes down its
// composition and returns it, not rounded. A click on the diagram answers its composition.
float AskChartComposition(ScreenServices& screen, const ViewGeometry& view,
                          const DiagramScale& scale, std::string_view element);

}  // namespace frame
