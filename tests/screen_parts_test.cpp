/*
 * Checks the text and data made from a screen's contents. The first tests draw lettering on a
 * fresh scripted screen, declare regions where they need them, and compare the transcript line by
 * line. The later ones fill a ScreenParts by hand, with chart points and result rows, and pass it
 * straight to the functions that write CSV, table lines, table cells and a sentence, so no screen
 * is involved. Regions have to be declared on a screen after its last clearing, since clearing
 * drops them.
 */
#include "frame/reading/screen_parts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/lettering/stroke_font.h"
#include "frame/reading/transcript.h"
#include "frame/services/screen_lettering.h"
#include "frame/services/screen_services.h"
#include "replay/scripted_run.h"

namespace frame {
namespace {

// Keeps empty lines as empty strings but adds none for the final newline: "a\n\nb\n" gives "a", ""
// and "b". The expected lists below rely on this to show the gaps between blocks.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The transcript of a piece of program flow run on a fresh screen.
std::string TranscriptOf(const std::function<void(ScreenServices&)>& draw) {
  // No keys are scripted, since the drawing code run here asks for none.
  replay::ScriptedRun run("");
  run.Run([&](ScreenServices& screen) { draw(screen); });
  return Transcript(run.Screen());
}

// A left half and a right half, and a corner inside the left half.
constexpr std::array<ReadingRegion, 3> kHalves{{
    {"Left side", {0, 0, 319, 199}},
    {"Right side", {320, 0, 639, 199}},
    {"Corner", {0, 150, 100, 199}},
}};

// ---- Regions --------------------------------------------------------------------------------

TEST(ReadingRegions, ReadEachRegionUnderItsNameInTheirOrderAndTheRestAfter) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    screen.DeclareRegions(kHalves);
    LetterAt(screen, 400.0f, 40.0f, Spell("right"));
    LetterAt(screen, 10.0f, 40.0f, Spell("left"));
    // Lettering heights are on a finer scale than the regions' rows: 340 here has to land between
    // rows 150 and 199.
    LetterAt(screen, 10.0f, 340.0f, Spell("corner"));  // in both: the smaller takes it
  });
  // The blocks follow the order of declaration, so Corner comes last although it lies inside the
  // left half.
  EXPECT_EQ(LinesOf(text), (std::vector<std::string>{"Left side:", "left", "", "Right side:",
                                                     "right", "", "Corner:", "corner"}));
}

TEST(ReadingRegions, KeepTheirHeadingsWhenEmptyAndLeaveTheRestToTheGeometry) {
  constexpr std::array<ReadingRegion, 2> kTop{{
      {"Top", {0, 0, 639, 99}},
      {"Empty", {0, 100, 639, 120}},
  }};
  const std::string text = TranscriptOf([&](ScreenServices& screen) {
    screen.DeclareRegions(kTop);
    LetterAt(screen, 10.0f, 20.0f, Spell("up"));
    // This text falls below both regions, so it has to come after them as a block without a
    // heading.
    screen.MoveCursor(25, 1);
    screen.PrintText("Press any key", false);
  });
  EXPECT_EQ(LinesOf(text),
            (std::vector<std::string>{"Top:", "up", "", "Empty:", "", "Press any key"}));
}

TEST(ReadingRegions, LastUntilTheScreenIsCleared) {
  replay::ScriptedRun run("");
  run.Run([](ScreenServices& screen) {
    screen.DeclareRegions(kHalves);
    screen.StartResults("Results", "Ni");
    screen.AddResultRow({1, 1250.0f, "Liquid", 29.5f, 57.6f});
    // Clearing has to drop the regions, the results heading and the result row together; otherwise
    // "menu" would be read under "Left side:".
    screen.ClearScreen();
    LetterAt(screen, 10.0f, 40.0f, Spell("menu"));
  });
  EXPECT_TRUE(run.Screen().Parts().Empty());
  EXPECT_EQ(Transcript(run.Screen()), "menu\n");
}

TEST(ReadingRegions, ReadAnUprightTitleAsOneWordOnOneLine) {
  // The second rectangle takes in the strip left of the chart where the upright title stands, so
  // one region covers two separate areas.
  constexpr std::array<ReadingRegion, 1> kChart{{
      {"Chart", {40, 0, 639, 199}, {0, 90, 30, 199}},
  }};
  const std::string text = TranscriptOf([&](ScreenServices& screen) {
    screen.DeclareRegions(kChart);
    // At the same height as the title's first letter, so reading straight across would join the
    // "A" to the "100".
    LetterAt(screen, 60.0f, 205.0f, Spell("100"));
    float y = 205.0f;
    for (const Glyph& letter : {glyph::A, glyph::m, glyph::o, glyph::u, glyph::n, glyph::t}) {
      LetterAt(screen, 20.0f, y, letter);
      y += 20.0f;
    }
    // The six letters above went down 20 at a time from 205, so 325 is the next place in the same
    // column.
    LetterAt(screen, 20.0f, 325.0f, ComposeLabel({glyph::percent, glyph::space}));
  });
  EXPECT_EQ(LinesOf(text), (std::vector<std::string>{"Chart:", "Amount %", "100"}));
}

// ---- Readings that mean what the screen means -----------------------------------------------

TEST(Transcript, ReadsOverlappingLabelsEachWholeAndArrowsOnTheirSymbolsLine) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    LetterAt(screen, 40.0f, 100.0f, Spell("300"));
    // The alpha starts 8 to the right of "300", inside its width. Sorting single characters by
    // position would split the number, so each label has to be kept whole.
    LetterAt(screen, 48.0f, 100.0f, glyph::alpha);  // over the 0 in the middle
    // A field's symbol with its arrow 12 pixels below, as the charts letter them.
    screen.PlotPoint(200.0f, 100.0f, kForeground);
    // DrawStrokes takes no position: the PlotPoint before it sets where the glyph goes.
    screen.DrawStrokes(glyph::beta);
    screen.PlotPoint(200.0f, 112.0f, kForeground);
    screen.DrawStrokes(glyph::leftArrow);
    // The corner mark that letters the liquid field.
    screen.PlotPoint(400.0f, 150.0f, kForeground);
    screen.DrawStrokes(glyph::cornerMark);
  });
  EXPECT_EQ(LinesOf(text), (std::vector<std::string>{"300 α", "", "β ←", "", "L"}));
}

// ---- The data -------------------------------------------------------------------------------

TEST(DataCsv, IsTheHeaderAloneForAScreenWithoutData) {
  // Even without data the header row is written, and it ends in a carriage return and a line feed
  // like the other rows.
  EXPECT_EQ(DataCsv(ScreenParts{}), "region,series,x,y\r\n");
}

TEST(DataCsv, WritesTheChartInOrderOfXAndFourRowsAResultsRow) {
  ScreenParts parts;
  parts.chart = ChartData{"Chart", "°C", {1300.0f, 1200.0f}, {}};
  // The points go in from 1300 down to 1250, and the CSV has to turn them into rising order.
  parts.chart->points.push_back({1300.0f, {{"Liquid", 100.0f}}});
  parts.chart->points.push_back({1250.0f, {{"Liquid", 57.5634f}, {"Alpha", 42.4366f}}});
  parts.resultsRegion = "Results";
  parts.element = "Ni";
  parts.results.push_back({1, 1250.0f, "Liquid", 29.505f, 57.563f});
  // A comma or a quote in a phase name forces quotes around the field, with the inner quotes
  // doubled. Both rows belong to point 1, yet the CSV numbers them 1 and 2, because its x counts
  // table rows and not points.
  parts.results.push_back({1, 1250.0f, "Alpha, \"solid\"", 42.5f, 42.437f});
  EXPECT_EQ(DataCsv(parts),
            "region,series,x,y\r\n"
            "Chart,Liquid,1250.000,57.563\r\n"
            "Chart,Alpha,1250.000,42.437\r\n"
            "Chart,Liquid,1300.000,100.000\r\n"
            "Results,temperature,1,1250.000\r\n"
            "Results,phase,1,Liquid\r\n"
            "Results,composition,1,29.505\r\n"
            "Results,amount,1,57.563\r\n"
            "Results,temperature,2,1250.000\r\n"
            "Results,phase,2,\"Alpha, \"\"solid\"\"\"\r\n"
            "Results,composition,2,42.500\r\n"
            "Results,amount,2,42.437\r\n");
}

TEST(ChartTableLines, GiveEachGridLineTheAmountsOfTheNearestPoint) {
  ChartData chart{"Chart", "% Ni", {0.0f, 50.0f, 100.0f}, {}};
  EXPECT_TRUE(ChartTableLines(chart).empty());  // not drawn yet
  for (int c = 0; c <= 100; c += 2) {
    const float x = static_cast<float>(c);
    if (c < 50) {
      chart.points.push_back({x, {{"Liquid", 100.0f}}});
    } else {
      chart.points.push_back({x, {{"Liquid", 100.0f - x / 2.0f}, {"Alpha", x / 2.0f}}});
    }
  }
  // Alpha gets a column although the first points lack it, and its amount there reads 0.0.
  EXPECT_EQ(ChartTableLines(chart), (std::vector<std::string>{"% Ni Liquid Alpha", "0 100.0 0.0",
                                                              "50 75.0 25.0", "100 50.0 50.0"}));
}

TEST(NewestResultSentence, SaysTheLastPointOnOneLine) {
  ScreenParts parts;
  parts.element = "Ni";
  EXPECT_EQ(NewestResultSentence(parts), "");
  // The two rows numbered 2 form the newest point and share one sentence; the row of point 1 is
  // left out. 29.505 shortens to 29.5 and 57.563 to 57.6.
  parts.results = {{1, 1300.0f, "Liquid", 20.0f, 100.0f},
                   {2, 1250.0f, "Liquid", 29.505f, 57.563f},
                   {2, 1250.0f, "Alpha", 42.5f, 42.437f}};
  EXPECT_EQ(NewestResultSentence(parts),
            "1250 °C: Liquid, 29.5 % Ni, 57.6 %; Alpha, 42.5 % Ni, 42.4 %.");
}

TEST(ResultsTableCells, GiveEachRowAsLetteredWithItsPointsTemperatureOnItsFirstRowAlone) {
  ScreenParts parts;
  parts.element = "Ag";
  EXPECT_TRUE(ResultsTableCells(parts).empty());
  // The point number, not the temperature, decides whether a row shows its temperature. The
  // composition 0.05 is there to show rounding up to 0.1.
  parts.results = {{1, 1300.0f, "Liquid", 20.0f, 100.0f},
                   {2, 779.0f, "Alpha", 0.05f, 57.563f},
                   {2, 779.0f, "Beta", 100.0f, 42.437f},
                   {3, 779.0f, "Beta", 91.2f, 100.0f}};
  using Cells = std::array<std::string, 4>;
  // clang-format off
  const std::vector<Cells> expected{
      {"1300", "Liquid", "20.0 % Ag",  "100.0 %"},
      {"779",  "Alpha",  "0.1 % Ag",   "57.6 %"},
      {"",     "Beta",   "100.0 % Ag", "42.4 %"},
      {"779",  "Beta",   "91.2 % Ag",  "100.0 %"},  // a new point at the same temperature
  };
  // clang-format on
  EXPECT_EQ(ResultsTableCells(parts), expected);
}

}  // namespace
}  // namespace frame
