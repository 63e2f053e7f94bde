/*
 * Checks how a drawn screen is turned back into lines of text. The first tests take labels apart
 * with PlaceGlyphs, which gives each glyph its text, pen position and ink. The next ones draw
 * lettering and grid text on a fresh screen, often through TranscriptOf, and compare the whole
 * transcript, so line breaks and blank lines between blocks count too. The last ones run complete
 * programs from scripted keys and look for expected lines in order, since those screens hold more
 * than the tests list.
 */
#include "frame/reading/transcript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/lettering/glyph_layout.h"
#include "frame/services/screen_lettering.h"
#include "frame/services/screen_services.h"
#include "replay/scripted_run.h"

namespace frame {
namespace {

using replay::ScriptedRun;

// Blank lines come back as empty strings, so block breaks can be compared. The newline that ends a
// transcript adds no extra empty entry.
std::vector<std::string> LinesOf(const std::string& transcript) {
  std::vector<std::string> lines;
  std::istringstream stream(transcript);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The transcript of a piece of program flow run on a fresh screen.
std::string TranscriptOf(const std::function<void(ScreenServices&)>& draw) {
  // The script holds no keys, so this suits drawing code that doesn't wait for input. The
  // transcript is read only after the flow has returned, from the screen it left behind.
  ScriptedRun run("");
  run.Run([&](ScreenServices& screen) { draw(screen); });
  return Transcript(run.Screen());
}

// ---- Placing the glyphs of a label ----------------------------------------------------------

TEST(PlaceGlyphs, FindsEachGlyphAfterThePenMovesBeforeIt) {
  const Label label = ComposeLabel({Move("BR24"), glyph::one, Move("BR40"), glyph::two});
  const std::vector<PlacedGlyph> glyphs = PlaceGlyphs(label, 100, 50);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].text, "1");
  // The pen starts at 100 and BR24 takes it to 124. The glyph advances it by 8 to 132, and BR40
  // then gives 172 for the second glyph.
  EXPECT_EQ(glyphs[0].x, 124);
  EXPECT_EQ(glyphs[0].endX, 132);
  EXPECT_EQ(glyphs[1].text, "2");
  EXPECT_EQ(glyphs[1].x, 172);
  EXPECT_EQ(glyphs[1].y, 50);
}

// Each case starts at x 0, so the expected starts are plain sums of advances and moves. In the
// second case "a" ends at 8, BR80 leads to 88, and the blank takes 8 more, which puts "b" at 96.
TEST(PlaceGlyphs, KeepsTheVariantsAndTheirPens) {
  struct Case {
    Label label;
    std::vector<std::string> texts;
    std::vector<std::int64_t> starts;
  };
  const Case cases[] = {
      // A glyph that leaves the pen where it found it, then a short move.
      {ComposeLabel({glyph::gammaNoAdvance, Move("BR4BD3"), glyph::plus}), {"γ", "+"}, {0, 11}},
      // A move whose count begins like a blank glyph's ("BR8" in "BR80") is one move.
      {ComposeLabel({glyph::a, Move("BR80"), glyph::space, glyph::b}),
       {"a", " ", "b"},
       {0, 88, 96}},
      // A scaled move keeps a blank before its count.
      {ComposeLabel({Move("BR 197"), glyph::Cnarrow}), {"C"}, {197}},
      // A label put together by hand: its characters stand an advance apart.
      {Label("R3", "xy"), {"x", "y"}, {0, 8}},
  };
  for (const Case& c : cases) {
    const std::vector<PlacedGlyph> glyphs = PlaceGlyphs(c.label, 0, 20);
    // The count must match before the loop indexes c.texts and c.starts, so a mismatch stops the
    // test here.
    ASSERT_EQ(glyphs.size(), c.texts.size()) << c.label.text;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_EQ(glyphs[i].text, c.texts[i]) << c.label.text;
      EXPECT_EQ(glyphs[i].x, c.starts[i]) << c.label.text << " glyph " << i;
    }
  }
}

TEST(PlaceGlyphs, InkIsWhereTheStrokesDraw) {
  // The capital L: down 3, up 8 from there: from 3 below the pen to 5 above, 6 wide.
  const std::vector<PlacedGlyph> glyphs = PlaceGlyphs(Label(glyph::L), 10, 50);
  ASSERT_EQ(glyphs.size(), 1u);
  // The box is in screen coordinates: left 10, top 50 - 5 = 45, right 10 + 6 = 16, bottom 50 + 3 =
  // 53. The pen ends at 18 because the advance of 8 is wider than the ink.
  EXPECT_EQ(glyphs[0].ink, (PixelBox{10, 45, 16, 53}));
  EXPECT_EQ(glyphs[0].endX, 18);
  // A blank is still placed as a glyph, but it has no ink.
  EXPECT_TRUE(PlaceGlyphs(Label(glyph::space), 0, 0)[0].ink.Empty());
}

// ---- Reading lettering ----------------------------------------------------------------------

TEST(Transcript, ReadsGapsAsOneBlankAndJoinsPiecesThatTouch) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    LetterAt(screen, 100.0f, 100.0f, Spell("800.0"));
    // DrawStrokes goes on from where the pen stopped, so each piece's distance from the one before
    // is just its leading move. Moves of 24 and 32 read as one blank, while 0 and 7 read as none.
    screen.DrawStrokes(Move("BR24") + Spell("Alpha"));
    screen.DrawStrokes(Move("BR32") + Spell("100.0"));
    screen.DrawStrokes(Spell("Fe-"));
    screen.DrawStrokes(Spell("0.0") + Spell("C"));
    screen.DrawStrokes(Move("BR7") + Spell("to  be"));  // a short move is no gap; blanks collapse
  });
  EXPECT_EQ(text, "800.0 Alpha 100.0Fe-0.0Cto be\n");
}

TEST(Transcript, JoinsLabelsWithinAGlyphHeightOfTheLinesTopOnly) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    // The right part is drawn first, so the expected order can only come from positions. "left "
    // is five glyphs of 8 from x 100 and ends at 140, exactly where "right" begins. The blank
    // between them is the label's own.
    screen.PlotPoint(140.0f, 60.0f);
    screen.DrawStrokes(Spell("right"));
    screen.PlotPoint(100.0f, 53.0f);
    screen.DrawStrokes(Spell("left "));  // 7 above: the top of the line
    // This is only 1 below "right" but 8 below "left ", so it shows that the distance is measured
    // from the line's top and not from its latest label.
    screen.PlotPoint(100.0f, 61.0f);
    screen.DrawStrokes(Spell("below"));  // 8 below the top: a line of its own
  });
  EXPECT_EQ(text, "left right\nbelow\n");
}

TEST(Transcript, ReadsTheRaisedOBeforeCAsDegreesAndDropsRules) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    // The o sits 5 pixels above the C and ends at x 10, where the C starts. In "Co C_x" both
    // letters share one pen row, so the o stays a letter.
    screen.PlotPoint(2.0f, 38.0f);
    screen.DrawStrokes(Label(glyph::o));
    screen.PlotPoint(10.0f, 43.0f);
    screen.DrawStrokes(Label(glyph::C));
    screen.PlotPoint(2.0f, 80.0f);
    screen.DrawStrokes(Spell("Co C_x"));  // an o on the line is a letter, one underscore text
    screen.PlotPoint(2.0f, 120.0f);
    // "Temp" is 32 wide, so BL32 brings the pen back to its start and the eight underscores run
    // beneath it and beyond. The whole run is dropped as a rule, without leaving blanks after the
    // word.
    screen.DrawStrokes(Spell("Temp") + Move("BL32") + Spell("________"));
  });
  EXPECT_EQ(text, "°C\n\nCo C_x\n\nTemp\n");
}

TEST(Transcript, LeavesOutLetteringThatACoveringDrawingHides) {
  struct Case {
    const char* name;
    std::function<void(ScreenServices&)> hide;
  };
  const Case cases[] = {
      {"the same label in the background",
       [](ScreenServices& screen) { LetterAt(screen, 20.0f, 100.0f, Spell("gone"), kBackground); }},
      {"cursor blocks in the background",
       [](ScreenServices& screen) {
         // Four blocks of 8 cover x 20 to 52, the same width as the four letters of "gone".
         screen.PlotPoint(20.0f, 50.0f, kBackground);
         screen.DrawStrokes(ComposeLabel(
             {glyph::cursorBlock, glyph::cursorBlock, glyph::cursorBlock, glyph::cursorBlock}));
       }},
      {"a filled box in the background",
       [](ScreenServices& screen) {
         screen.DrawLine(10.0f, 40.0f, 60.0f, 60.0f, kBackground, BoxStyle::filled);
       }},
      {"text printed over it",
       [](ScreenServices& screen) {
         // Row 7 spans y 48 to 55 and eight blanks span x 0 to 63, so the printed cells lie across
         // the lettering at pen row 50. Blanks hide lettering just as visible characters do.
         screen.MoveCursor(7, 1);
         screen.PrintText("        ", false);
       }},
  };
  for (const Case& c : cases) {
    const std::string text = TranscriptOf([&](ScreenServices& screen) {
      LetterAt(screen, 20.0f, 100.0f, Spell("gone"));  // pen at (20, 50)
      // This label lies outside the reach of every covering drawing, so a case that loses the
      // whole screen fails too.
      LetterAt(screen, 400.0f, 100.0f, Spell("kept"));
      c.hide(screen);
    });
    EXPECT_EQ(text, "kept\n") << c.name;
  }
}

TEST(Transcript, ReadsNothingOfAClearedScreen) {
  // With nothing left to read, the transcript is an empty string and not a lone newline.
  EXPECT_EQ(TranscriptOf([](ScreenServices& screen) {
              LetterAt(screen, 20.0f, 100.0f, Spell("gone"));
              screen.MoveCursor(3, 1);
              screen.PrintText("gone too", false);
              screen.ClearScreen();
            }),
            "");
}

TEST(Transcript, KeepsLetteringDrawnAfterTheCoveringAndDrawnTwiceOnce) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    LetterAt(screen, 20.0f, 100.0f, Spell("old"));
    LetterAt(screen, 20.0f, 100.0f, Spell("old"), kBackground);
    // Covering applies only to what was drawn earlier, so new lettering in the same place is read.
    // Drawing it again must not give "new" twice.
    LetterAt(screen, 20.0f, 100.0f, Spell("new"));
    LetterAt(screen, 20.0f, 100.0f, Spell("new"));
  });
  EXPECT_EQ(text, "new\n");
}

TEST(Transcript, FollowsLetteringUpAsTheTextGridScrolls) {
  ScriptedRun run("");
  ScreenServices& screen = run.Screen();
  screen.PlotPoint(0.0f, 4.0f);
  screen.DrawStrokes(Spell("top"));  // its middle in the first text row
  screen.PlotPoint(0.0f, 20.0f);
  screen.DrawStrokes(Spell("lower"));
  screen.MoveCursor(25, 1);
  screen.PrintText("last", true);  // scrolls everything up one row
  // The scroll moves pen row 20 to 12, and "top", which stood in the first text row, leaves the
  // screen. So the first glyph still shown is the "l" of "lower".
  const std::vector<PlacedGlyph> shown = screen.ShownLettering().Shown(screen.Text());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().text, "l");
  EXPECT_EQ(shown.front().y, 12);
  EXPECT_EQ(Transcript(screen), "lower\n\nlast\n");
}

// ---- Reading the text grid ------------------------------------------------------------------

TEST(Transcript, ReadsTextRowsBesideTheLettering) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    screen.MoveCursor(2, 1);
    screen.PrintText("Enter a temperature:", false);  // pen row 11, where lettering would be
    // The prompt fills columns 1 to 20 and the next text starts at 30. The nine empty cells
    // between them read as one blank, as do the three inside "780   x".
    screen.MoveCursor(2, 30);
    screen.PrintText("780   x", false);
    screen.MoveCursor(4, 1);
    screen.PrintText("  ____  ", false);  // a rule
    screen.MoveCursor(5, 1);
    screen.PrintText("covered", false);
    // Row 5 spans y 32 to 39 and its seven cells x 0 to 55. Grid text is hidden by later drawing
    // just as lettering is, so the row leaves nothing behind.
    screen.PlotPoint(0.0f, 39.0f, kBackground);  // seven blocks over its seven cells
    screen.DrawStrokes(ComposeLabel({glyph::cursorBlock, glyph::cursorBlock, glyph::cursorBlock,
                                     glyph::cursorBlock, glyph::cursorBlock, glyph::cursorBlock,
                                     glyph::cursorBlock}));
  });
  EXPECT_EQ(text, "Enter a temperature: 780 x\n");
}

// ---- Blocks ---------------------------------------------------------------------------------

TEST(Transcript, ReadsAPanelBesideTheDiagramAfterItAndATableRowByRow) {
  const std::string text = TranscriptOf([](ScreenServices& screen) {
    // A "diagram" on the left: lettering over a grid of lines.
    for (float y = 0.0f; y <= 200.0f; y += 20.0f) screen.DrawLine(40.0f, y, 300.0f, y);
    for (float x = 40.0f; x <= 300.0f; x += 25.0f) screen.DrawLine(x, 0.0f, x, 100.0f);
    // LetterAt halves its y, so these labels have pen rows 5, 23, 41, 59 and 77, while the table's
    // rows are at 15, 28 and 42. "600" and "Gamma" are thus one pixel apart in height, and reading
    // straight across the screen would mix the two blocks.
    for (int i = 0; i < 5; ++i) {
      const float y = 10.0f + 36.0f * static_cast<float>(i);
      LetterAt(screen, 0.0f, y, Spell(std::to_string(1000 - 200 * i)));
    }
    // A table beside it whose columns share their rows.
    LetterAt(screen, 340.0f, 30.0f, Spell("Temp"));
    screen.DrawStrokes(Move("BR32") + Spell("Phase"));
    LetterAt(screen, 340.0f, 56.0f, Spell("800.0"));
    screen.DrawStrokes(Move("BR24") + Spell("Alpha"));
    LetterAt(screen, 420.0f, 84.0f, Spell("Gamma"));
    // A prompt below both.
    LetterAt(screen, 0.0f, 260.0f, Spell("Enter a temperature:"));
  });
  EXPECT_EQ(LinesOf(text),
            (std::vector<std::string>{"1000", "800", "600", "400", "200", "", "Temp Phase",
                                      "800.0 Alpha", "Gamma", "", "Enter a temperature:"}));
}

// ---- The programs' screens ------------------------------------------------------------------

// Whether `expected` are lines of `lines`, in this order, each right after the one before
// when `together` is set.
::testing::AssertionResult HasLinesInOrder(const std::vector<std::string>& lines,
                                           const std::vector<std::string>& expected) {
  // The position only moves forward, and each expected line takes the first match at or after it.
  // Other lines may stand in between, and a line expected twice must occur twice.
  std::size_t at = 0;
  for (const std::string& line : expected) {
    while (at < lines.size() && lines[at] != line) ++at;
    // Reaching the end means this line is absent or stands too early, and the message names the
    // first such line.
    if (at == lines.size())
      return ::testing::AssertionFailure() << "no line '" << line << "' in order";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

TEST(Transcript, ReadsTheProgramsScreensAsTheyShow) {
  struct Case {
    const char* program;
    const char* keys;
    std::vector<std::string> lines;  // in this order, among others
  };
  const Case cases[] = {
      {"lindor",
       " e{enter}1{enter}800{enter}.2{enter}1000{enter}.5{enter}700{enter}.4{enter}",
       {"Diagram:", "°C1200 γ", "600 Fe 1 2 3 4 C", "Weight Percentage Carbon", "",
        "Results:", "Temp Phase Composition Amount", "800.0 Alpha 100.0Fe-0.0C 33.4%",
        "Gamma 99.7Fe-0.3C 66.6%", "1000.0 Gamma 99.5Fe-0.5C 100.0%",
        "700.0 Alpha 100.0Fe-0.0C 94.2%", "Carbide 93.3Fe-6.7C 5.8%", "",
        "Question:", "Enter a temperature:", "(<e> to exit)"}},
      {"eutectic",
       " b{enter}2{enter}780{enter}",
       {"Diagram:", "°C 1000", "Cu 10 20 30 40 50 60 70 80 90 Ag", "Weight Percentage Silver", "",
        "Chart:", "Amount %", "50 α ← L → β ← 50", "% Ag Alpha Liquid Beta", "", "Question:",
        "Enter a temperature: 780", "", "Press any key to continue or <q> to quit . . ."}},
      {"fexal",
       " 2{enter}",
       {"Diagram:",
        "°C 600 ←",
        "0 Fe .5 1 1.5 C",
        "Weight Percentage Carbon",
        "",
        "Time-temperature diagram:",
        "Time-Temperature",
        "Transformation Curve",
        "Ms",
        "Mf",
        "Time (log) →",
        "",
        "Caption:",
        "furnace anneal of 1080 steel",
        "press f1 to pause, another key to continue",
        "",
        "Microstructure:",
        "coarse",
        "pearlite",
        "α+C",
        "",
        "Press any key to continue or <q> to quit. . ."}},
      {"solidify",
       " 3{enter}",
       {"Diagram:", "°C 300", "200 β →", "0 A 10 20 30 40 50 60 70 80 90 B ←",
        "Weight Percentage B", "", "Cooling curve:", "Cooling Curve", "Time →", "", "Caption:",
        "solidification of a eutectic alloy", "press f1 to pause, another key to continue", "",
        "Microstructure:", "eutectic", "α+β", "", "Press any key to continue or <q> to quit. . ."}},
  };
  for (const Case& c : cases) {
    ScriptedRun run(c.keys);
    run.Run(c.program);
    const std::string transcript = Transcript(run.Screen());
    EXPECT_TRUE(HasLinesInOrder(LinesOf(transcript), c.lines)) << c.program << ":\n" << transcript;
    // Blanks at the end of a line are never kept, even where a row is padded on the screen.
    EXPECT_EQ(transcript.find(" \n"), std::string::npos) << c.program;
    EXPECT_EQ(transcript.back(), '\n') << c.program;
    // What the screen no longer shows is not read: the answers under the cursor blocks.
    EXPECT_EQ(transcript.find("█"), std::string::npos) << c.program;
  }
}

TEST(Transcript, ReadsTheFirstResultsRowOfAnAnalysisWithItsGaps) {
  // These are the first keys of the longer lindor script above, stopped after one analysis, so the
  // table holds only its first result.
  ScriptedRun run(" e{enter}1{enter}800{enter}.2{enter}");
  run.Run("lindor");
  const std::vector<std::string> lines = LinesOf(Transcript(run.Screen()));
  EXPECT_TRUE(
      HasLinesInOrder(lines, {"Temp Phase Composition Amount", "800.0 Alpha 100.0Fe-0.0C 33.4%"}));
  // The typed composition was lettered after its prompt and wiped with it.
  for (const std::string& line : lines)
    EXPECT_EQ(line.find("composition"), std::string::npos) << line;
}

}  // namespace
}  // namespace frame
