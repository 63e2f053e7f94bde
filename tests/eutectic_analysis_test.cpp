#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/screen/drawing_space.h"
#include "phase_analysis_test_support.h"
#include "replay/scripted_run.h"

namespace eutectic {
namespace {

using replay::RunResult;
using replay::ScriptedRun;

constexpr char kEutecticName[] = "eutectic";
using Analysed = phase_analysis_test::Analysed<kEutecticName>;

TEST(EutecticAnalysis, AgCuOnTheEutecticIsotherm) {
  const Analysed analysed("b", "780{enter}50{enter}780{enter}71.9{enter}");
  EXPECT_EQ(analysed.TableRow(22), "TempPhaseCompositionAmount" + std::string(45, '_'));
  EXPECT_EQ(analysed.TableRow(45), "780.0Alpha92.2Cu-7.8Ag34.4%");
  EXPECT_EQ(analysed.TableRow(45 + 28), "Liquid27.9Cu-72.1Ag65.6%");
  // The next point starts 42 below the second row: one Liquid row and nothing under it.
  EXPECT_EQ(analysed.TableRow(45 + 70), "780.0Liquid28.1Cu-71.9Ag100.0%");
  EXPECT_EQ(analysed.TableRow(45 + 70 + 28), "");
  EXPECT_NE(analysed.Prompts().find("Enter a composition of Silver:50.0"), std::string::npos)
      << analysed.Prompts();
}

TEST(EutecticAnalysis, TypedNumbersAreLetteredAndRoundedAsTheStudentExpects) {
  struct Case {
    const char* letter;
    const char* answers;
    const char* prompts;  // prompts and answers as lettered
    const char* row;      // the first table row
  };
  const Case cases[] = {
      // 779.6 is lettered 780.0 and analysed at 780 degrees.
      {"b", "779.6{enter}71.9{enter}", "exit)780.0", "780.0Liquid28.1Cu-71.9Ag100.0%"},
      // 45.55 is lettered as typed and analysed at 45.6 %.
      {"b", "1100{enter}45.55{enter}", "Silver:45.55", "1100.0Liquid54.4Cu-45.6Ag100.0%"},
      // A letter O is read as a zero, a letter l as a one.
      {"b", "1O0O{enter}2{enter}", "1000.0", "1000.0Alpha98.0Cu-2.0Ag100.0%"},
      {"e", "1O0{enter}1{enter}", "100.0", "100.0Alpha99.0Pb-1.0Sn100.0%"},
      {"e", "l00{enter}l{enter}", "100.0", "100.0Alpha99.0Pb-1.0Sn100.0%"},
      // An empty temperature is 0, which the 0 to 500 diagrams accept; an empty composition
      // is 0 % and lettered as a period and 0.
      {"a", "{enter}{enter}", "(<e> to exit)0.0", "0.0Alpha100.0A-0.0B100.0%"},
      {"d", "300{enter}{enter}", "Antimony:.0", "300.0Alpha100.0Pb-0.0Sb100.0%"},
      {"b", "1000{enter}.5{enter}", "Silver:0.5", "1000.0Alpha99.5Cu-0.5Ag100.0%"},
      // The highest whole number of Ag-Ge's range, 1066.6666.
      {"h", "1066{enter}30{enter}", "1066.0", "1066.0Liquid70.0Ag-30.0Ge100.0%"},
      // The two-phase rows of a diagram with a narrow C.
      {"g", "280{enter}10{enter}", "Zinc:10.0", "280.0Alpha"},
  };
  for (const Case& c : cases) {
    const Analysed analysed(c.letter, c.answers);
    EXPECT_NE(analysed.Prompts().find(c.prompts), std::string::npos)
        << c.answers << ": " << analysed.Prompts();
    EXPECT_TRUE(analysed.TableRow(45).starts_with(c.row))
        << c.answers << ": " << analysed.TableRow(45);
  }
}

TEST(EutecticAnalysis, WrongAnswersBringTheirMessageAndTheSameQuestion) {
  struct Case {
    const char* letter;
    std::string answers;
    const char* message;
  };
  const Case cases[] = {
      {"b", "{enter}", "Please enter a valid temperature:"},
      {"h", "1067{enter}", "Please enter a valid temperature:"},
      {"b", "399.4{enter}", "Please enter a valid temperature:"},
      {"b", "-5{enter}", "Entry error.Please retype:"},
      {"b", "5E2{enter}", "Entry error.Please retype:"},
      {"b", "1 000{enter}", "Entry error.Please retype:"},
      {"b", "abc{enter}", "Entry error.Please retype:"},
      {"b", "{esc}{tab}{up}{f3}{enter}", "Please enter a valid temperature:"},
      {"b", std::string(300, '9') + "{enter}", "Please enter a valid temperature:"},
      {"b", "800{enter}100.1{enter}", "Please enter a valid composition:"},
      {"b", "800{enter}" + std::string(300, '7') + "{enter}", "Please enter a valid composition:"},
      {"b", "800{enter}x{enter}", "Entry error.Please retype:"},
      {"b", "800{enter}-1{enter}", "Entry error.Please retype:"},
  };
  for (const Case& c : cases) {
    const Analysed analysed(c.letter, c.answers);
    EXPECT_EQ(analysed.result.ending, RunResult::Ending::waiting) << c.answers;
    EXPECT_NE(analysed.Prompts().find(c.message), std::string::npos)
        << c.answers << ": " << analysed.Prompts();
    EXPECT_EQ(analysed.TableRow(45), "") << c.answers;       // nothing analysed
    EXPECT_FALSE(analysed.ReachedEndOfView()) << c.answers;  // still asking
  }
  // Accepted after the messages; the accepted answer follows the last message.
  const Analysed retried("h", "1067{enter}-5{enter}1066{enter}101{enter}100{enter}");
  EXPECT_NE(retried.Prompts().find("Entry error.Please retype:1066.0"), std::string::npos)
      << retried.Prompts();
  EXPECT_NE(retried.Prompts().find("Please enter a valid composition:100.0"), std::string::npos);
  EXPECT_EQ(retried.TableRow(45), "1066.0Liquid0.0Ag-100.0Ge100.0%");
}

TEST(EutecticAnalysis, ELeavesAtEitherQuestion) {
  for (const char* answers : {"e{enter}", "E{enter}", "800{enter}e{enter}", "800{enter}E{enter}"}) {
    const Analysed analysed("b", answers);
    EXPECT_TRUE(analysed.ReachedEndOfView()) << answers;
    EXPECT_EQ(analysed.TableRow(45), "") << answers;
  }
  // Left at the composition question, its prompt and the temperature stay on the screen.
  const Analysed atComposition("b", "800{enter}e{enter}");
  EXPECT_NE(atComposition.Prompts().find("800.0Enter a composition of Silver:"), std::string::npos);
  // Any key but q then goes back to the diagram menu; q leaves the program.
  const Analysed again("b", "e{enter}{enter}");
  EXPECT_EQ(again.run.Screen().Text().Line(1), std::string(15, ' ') + "Menu of Eutectic Diagrams");
  const Analysed quit("b", "e{enter}q");
  EXPECT_EQ(quit.result.ending, RunResult::Ending::menu);
}

TEST(EutecticAnalysis, TableEndsAfterSevenOneOrFourTwoPhaseResults) {
  std::string onePhase;
  for (int i = 0; i < 6; ++i) onePhase += "1200{enter}10{enter}";
  EXPECT_FALSE(Analysed("b", onePhase).ReachedEndOfView());
  const Analysed seven("b", onePhase + "1200{enter}10{enter}");
  EXPECT_TRUE(seven.ReachedEndOfView());
  EXPECT_EQ(seven.TableRow(45 + 6 * 42), "1200.0Liquid90.0Cu-10.0Ag100.0%");

  std::string twoPhase;
  for (int i = 0; i < 3; ++i) twoPhase += "780{enter}50{enter}";
  EXPECT_FALSE(Analysed("b", twoPhase).ReachedEndOfView());
  const Analysed full("b", twoPhase + "780{enter}50{enter}");
  EXPECT_TRUE(full.ReachedEndOfView());
  EXPECT_EQ(full.TableRow(45 + 3 * 70 + 28), "Liquid27.9Cu-72.1Ag65.6%");
}

TEST(EutecticAnalysis, PromptsAreClearedWhenTheTableIsFull) {
  std::string answers;
  for (int i = 0; i < 7; ++i) answers += "1200{enter}10{enter}";
  const Analysed analysed("b", answers);
  ASSERT_TRUE(analysed.ReachedEndOfView());
  const frame::Raster& picture = analysed.run.Screen().Picture();
  // Nothing of the prompts, the messages or the typed answers is left under the diagram.
  for (int y = 125; y < 160; ++y) {
    for (int x = 1; x < 300; ++x) ASSERT_FALSE(picture.Pixel(x, y)) << x << "," << y;
  }
}

TEST(EutecticAnalysis, F10WhileTypingLeavesWithoutAnalysing) {
  const Analysed analysed("b", "800{enter}50{f10}");
  EXPECT_EQ(analysed.result.ending, RunResult::Ending::menu);
  EXPECT_EQ(analysed.TableRow(45), "");
}

TEST(EutecticMenus, LettersAndViews) {
  // There is no item i; an upper-case J selects Al-Ge.
  ScriptedRun rejected(" i{enter}");
  rejected.Run("eutectic");
  EXPECT_EQ(rejected.Screen().Text().Line(21), "Please enter a correct choice?");
  ScriptedRun asking(" J{enter}4{enter}");
  asking.Run("eutectic");
  EXPECT_EQ(asking.Screen().Text().Line(11), "Please enter 1,2 or 3:");
  ScriptedRun alGe(" J{enter}4{enter}2{enter}");
  alGe.Run("eutectic");
  // Al-Ge in view 2: the composition numbers stand below the chart, at virtual y 328.
  bool belowTheChart = false;
  for (const frame::LetteringEntry& entry : alGe.Screen().Lettering()) {
    belowTheChart |= entry.text == "Al " && entry.x == 80 && entry.y == 164;
  }
  EXPECT_TRUE(belowTheChart);
  ScriptedRun quit(" Q{enter}");
  EXPECT_EQ(quit.Run("eutectic").ending, RunResult::Ending::menu);
}

TEST(EutecticMenus, TheDiagramMenu) {
  ScriptedRun run(" ");
  run.Run("eutectic");
  const frame::TextGrid& text = run.Screen().Text();
  EXPECT_EQ(text.Line(1), std::string(15, ' ') + "Menu of Eutectic Diagrams");
  EXPECT_EQ(text.Line(2), std::string(15, ' ') + std::string(25, '_'));
  EXPECT_EQ(text.Line(4), std::string(19, ' ') + "(a)  A-B general");
  EXPECT_EQ(text.Line(12), std::string(19, ' ') + "(j)  Al-Ge");
  EXPECT_EQ(text.Line(14), std::string(19, ' ') + "(q)  QUIT");
  EXPECT_EQ(text.Line(19), "Which diagram would you like to work with (enter the letter)?");
}

}  // namespace
}  // namespace eutectic
