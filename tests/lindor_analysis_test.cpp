/*
 * Runs Lindor's phase analysis from typed keys and checks what the student sees: the lettered
 * prompts, the result table and how the run ended. Most cases build an Analysed from a diagram
 * letter and a string of answers, then read table rows by their vertical position, the first
 * result standing at 45. Answers alternate between temperature and composition, and a refused
 * answer makes the next one reply to the same question. The menu test drives a ScriptedRun itself,
 * so its keys begin at the title screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/screen/drawing_space.h"
#include "phase_analysis_test_support.h"
#include "replay/scripted_run.h"

namespace lindor {
namespace {

using replay::RunResult;
using replay::ScriptedRun;

// A named array, because a string literal cannot itself be the argument of a pointer or reference
// template parameter.
constexpr char kLindorName[] = "lindor";
using Analysed = phase_analysis_test::Analysed<kLindorName>;

TEST(LindorAnalysis, FeCAt800And02GivesAlphaAndGammaByTheLeverRule) {
  const Analysed analysed("e", "800{enter}.2{enter}");
  // Gamma holds about 0.3 % carbon here and alpha almost none, so 0.2 % overall gives roughly 0.2
  // / 0.3, or two thirds, gamma. The second phase's row lies 28 below the first's.
  EXPECT_EQ(analysed.TableRow(45), "800.0Alpha100.0Fe-0.0C33.4%");
  EXPECT_EQ(analysed.TableRow(45 + 28), "Gamma99.7Fe-0.3C66.6%");
  EXPECT_EQ(analysed.TableRow(22), "TempPhaseCompositionAmount" + std::string(45, '_'));
}

TEST(LindorAnalysis, TypedNumbersAreLetteredAndRoundedAsTheStudentExpects) {
  struct Case {
    const char* letter;
    const char* answers;
    const char* prompts;  // prompts and answers as lettered
    const char* row;      // the first table row
  };
  const Case cases[] = {
      // 724.6 is lettered 725.0 and analysed at 725 degrees.
      {"e", "724.6{enter}.5{enter}", "725.0", "725.0Alpha"},
      // 12.34 is lettered as typed but analysed at 12.3 %.
      {"b", "1000{enter}12.34{enter}", "12.34", "1000.0Alpha87.7Cu-12.3Ni100.0%"},
      {"b", "1000{enter}.5{enter}", "0.5", "1000.0Alpha99.5Cu-0.5Ni100.0%"},
      // A letter O is read as a zero.
      {"a", "1O{enter}5{enter}", "10.0", "10.0Alpha95.0A-5.0B100.0%"},
      // An empty temperature is 0, which the A-B diagram accepts.
      {"a", "{enter}50{enter}", "Enter a temperature:(<e> to exit)0.0", "0.0Alpha"},
      // An empty composition is 0 % and lettered as a period and 0.
      {"b", "1000{enter}{enter}", "Nickel:.0", "1000.0Alpha100.0Cu-0.0Ni100.0%"},
  };
  for (const Case& c : cases) {
    const Analysed analysed(c.letter, c.answers);
    EXPECT_NE(analysed.Prompts().find(c.prompts), std::string::npos)
        << c.answers << ": " << analysed.Prompts();
    // Compared from the start only, since some cases give no more than the temperature and the
    // first phase.
    EXPECT_TRUE(analysed.TableRow(45).starts_with(c.row))
        << c.answers << ": " << analysed.TableRow(45);
  }
}

TEST(LindorAnalysis, WrongAnswersBringTheirMessageAndTheSameQuestion) {
  struct Case {
    const char* letter;
    std::string answers;
    const char* message;
  };
  // Text that is not an unsigned number is an entry error; an empty temperature, a lone period or
  // a number out of range asks for a valid value instead. The 300 digits exceed a float's range,
  // about 3.4e38, and must still get the range message.
  const Case cases[] = {
      {"b", "{enter}", "Please enter a valid temperature:"},
      {"b", "1800{enter}", "Please enter a valid temperature:"},
      {"b", "-5{enter}", "Entry error.Please retype:"},
      {"b", "+5{enter}", "Entry error.Please retype:"},
      {"b", "1 000{enter}", "Entry error.Please retype:"},
      {"b", "abc{enter}", "Entry error.Please retype:"},
      {"b", std::string(300, '9') + "{enter}", "Please enter a valid temperature:"},
      {"e", ".{enter}", "Please enter a valid temperature:"},
      {"e", "800{enter}5.1{enter}", "Please enter a valid composition:"},
      {"b", "1000{enter}" + std::string(300, '7') + "{enter}", "Please enter a valid composition:"},
      {"b", "1000{enter}x{enter}", "Entry error.Please retype:"},
  };
  for (const Case& c : cases) {
    const Analysed analysed(c.letter, c.answers);
    EXPECT_EQ(analysed.result.ending, RunResult::Ending::waiting);
    EXPECT_NE(analysed.Prompts().find(c.message), std::string::npos) << c.answers;
    EXPECT_EQ(analysed.TableRow(45), "") << c.answers;       // nothing analysed
    EXPECT_FALSE(analysed.ReachedEndOfView()) << c.answers;  // still asking
  }
  // Accepted after the message.
  const Analysed retried("e", "50{enter}5.1{enter}.77{enter}727{enter}.8{enter}");
  // 50, 5.1 and .77 all answer the temperature question and are refused in turn; 727 is the first
  // one accepted, which leaves .8 as the composition.
  EXPECT_TRUE(retried.TableRow(45).starts_with("727.0Alpha")) << retried.TableRow(45);
}

TEST(LindorAnalysis, ELeavesAtEitherQuestion) {
  for (const char* answers : {"e{enter}", "E{enter}", "1000{enter}e{enter}"}) {
    const Analysed analysed("b", answers);
    EXPECT_TRUE(analysed.ReachedEndOfView()) << answers;
  }
  // Any key but q then goes back to the diagram menu; q leaves the program.
  const Analysed again("b", "e{enter}{enter}");
  EXPECT_EQ(again.run.Screen().Text().Line(1), std::string(17, ' ') + "Menu of Phase Diagrams");
  const Analysed quit("b", "e{enter}q");
  EXPECT_EQ(quit.result.ending, RunResult::Ending::menu);
}

TEST(LindorAnalysis, TableEndsAfterSevenOneOrFourTwoPhaseResults) {
  std::string onePhase;
  for (int i = 0; i < 6; ++i) onePhase += "1000{enter}10{enter}";
  // Six one-phase results leave the table open; the seventh, added in the next line, closes it.
  EXPECT_FALSE(Analysed("b", onePhase).ReachedEndOfView());
  EXPECT_TRUE(Analysed("b", onePhase + "1000{enter}10{enter}").ReachedEndOfView());

  std::string twoPhase;
  for (int i = 0; i < 3; ++i) twoPhase += "800{enter}.2{enter}";
  EXPECT_FALSE(Analysed("e", twoPhase).ReachedEndOfView());
  const Analysed full("e", twoPhase + "800{enter}.2{enter}");
  EXPECT_TRUE(full.ReachedEndOfView());
  // Each two-phase result takes 70, so the fourth starts at 45 + 210 = 255 and its gamma row
  // stands at 283.
  EXPECT_EQ(full.TableRow(45 + 3 * 70 + 28), "Gamma99.7Fe-0.3C66.6%");
}

TEST(LindorAnalysis, F10WhileTypingLeavesWithoutAnalysing) {
  const Analysed analysed("e", "800{enter}.2{f10}");
  EXPECT_EQ(analysed.result.ending, RunResult::Ending::menu);
  // The composition was typed but never entered, so no result row may appear.
  EXPECT_EQ(analysed.TableRow(45), "");
}

TEST(LindorMenus, UpperCaseLettersAndTheViewMenu) {
  ScriptedRun asking(" E{enter}4{enter}");
  asking.Run("lindor");
  // 4 is no view, so the menu asks again; the second run answers that request with 2.
  EXPECT_EQ(asking.Screen().Text().Line(11), "Please enter 1,2 or 3:");
  ScriptedRun run(" E{enter}4{enter}2{enter}");
  run.Run("lindor");
  // Fe-C in view 2: the composition labels stand below the chart, at virtual y 328.
  bool belowTheChart = false;
  for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
    // The record holds pixel rows, two virtual rows to each, so 328 becomes 164.
    belowTheChart |= entry.text == "Fe " && entry.x == 80 && entry.y == 164;
  }
  EXPECT_TRUE(belowTheChart);
  ScriptedRun quit(" Q{enter}");
  EXPECT_EQ(quit.Run("lindor").ending, RunResult::Ending::menu);
}

}  // namespace
}  // namespace lindor
