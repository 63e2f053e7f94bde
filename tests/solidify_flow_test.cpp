// The program flow of solidify as the student meets it: the menu, the animations from start
// to end prompt, the pause and the ways out.

#include <gtest/gtest.h>

#include <string>

#include "replay/scripted_run.h"

namespace solidify {
namespace {

using replay::RunResult;
using replay::ScriptedRun;

RunResult Play(ScriptedRun& run) { return run.Run("solidify"); }

TEST(SolidifyMenu, StandsFromRow3AndStacksItsRepromptsOnSuccessiveRows) {
  ScriptedRun run("  1{enter}1.{enter}01{enter}");
  const RunResult result = Play(run);
  EXPECT_EQ(result.ending, RunResult::Ending::waiting);
  EXPECT_EQ(result.units, 0);  // no animation started
  const frame::TextGrid& text = run.Screen().Text();
  EXPECT_EQ(text.Line(1), "");
  EXPECT_EQ(text.Line(3), "Which diagram would you like to observe?");
  EXPECT_EQ(text.Line(5), "1.  Isomorphous alloy");
  EXPECT_EQ(text.Line(7), "2.  Non-eutectic alloy in a eutectic system");
  EXPECT_EQ(text.Line(9), "3.  Eutectic alloy");
  EXPECT_EQ(text.Line(11), "4.  Hypereutectic alloy");
  EXPECT_EQ(text.Line(13), "5.  QUIT");
  for (int row : {2, 4, 6, 8, 10, 12, 14}) EXPECT_EQ(text.Line(row), "") << row;
  EXPECT_EQ(text.Line(15), "Enter the number of your choice: 1");
  EXPECT_EQ(text.Line(16), "Enter a valid choice (1,2,3,4 or 5):1.");
  EXPECT_EQ(text.Line(17), "Enter a valid choice (1,2,3,4 or 5):01");
  EXPECT_EQ(text.Line(18), "Enter a valid choice (1,2,3,4 or 5):");
}

TEST(SolidifyMenu, FiveQuitsAndAWrongAnswerStillLeadsToTheChosenAnimation) {
  ScriptedRun quit(" 5{enter}");
  EXPECT_EQ(Play(quit).ending, RunResult::Ending::menu);
  ScriptedRun late(" 6{enter}{enter}3{enter}");
  const RunResult result = Play(late);
  EXPECT_EQ(result.ending, RunResult::Ending::waiting);
  EXPECT_EQ(result.units, 75000);
}

// Each animation runs to its end prompt; the delays of its steps add up to these units, and
// its growth steps, which have no delay, are paced by short pauses.
TEST(SolidifyAnimations, DelayTotals) {
  struct Case {
    const char* choice;
    std::int64_t units;
    std::int64_t growthSteps;
  };
  const Case cases[] = {
      {"1", 42550, 27},  // 1001 and 701 half-degree steps of 25 units
      // 561 and 171 steps of 75 units, then 181 steps and 4 particle stages of 75
      {"2", 68775, 27},
      {"3", 75000, 27},  // 721 and 279 steps of 75 units
      // 535 and 257 steps of 75 units, 16 primary growth steps of 1500; 31 eutectic steps
      {"4", 83400, 31},
  };
  for (const Case& c : cases) {
    ScriptedRun run(std::string(" ") + c.choice + "{enter}");
    const RunResult result = Play(run);
    EXPECT_EQ(result.ending, RunResult::Ending::waiting) << c.choice;
    EXPECT_EQ(result.units, c.units) << c.choice;
    EXPECT_EQ(result.paced, c.growthSteps * 25) << c.choice;
    EXPECT_EQ(run.Screen().Text().Line(21), "press f1 to pause, another key to continue");
    const auto& lettering = run.Screen().Lettering();
    ASSERT_FALSE(lettering.empty());
    EXPECT_TRUE(lettering.back().text.ends_with(". .")) << lettering.back().text;  // the end prompt
    EXPECT_EQ(lettering.back().y, 178);
  }
}

TEST(SolidifyAnimations, EachGivesTheSamePictureAfterAnother) {
  for (const char* choice : {"1", "2", "3", "4"}) {
    ScriptedRun first(std::string(" ") + choice + "{enter}");
    Play(first);
    for (const char* before : {"1", "2", "3", "4"}) {
      ScriptedRun after(std::string(" ") + before + "{enter}x" + choice + "{enter}");
      Play(after);
      EXPECT_EQ(after.Screen().Picture(), first.Screen().Picture()) << before << " then " << choice;
    }
  }
}

TEST(SolidifyAnimations, OnlyQLeavesAtTheEndPrompt) {
  struct Case {
    const char* key;
    bool leaves;
  };
  for (const Case& c : {Case{"q", true}, Case{"Q", true}, Case{"{enter}", false}, Case{"1", false},
                        Case{"x", false}, Case{" ", false}}) {
    ScriptedRun run(std::string(" 1{enter}") + c.key);
    const RunResult result = Play(run);
    EXPECT_EQ(result.ending, c.leaves ? RunResult::Ending::menu : RunResult::Ending::waiting)
        << c.key;
    if (!c.leaves) {
      EXPECT_EQ(run.Screen().Text().Line(3), "Which diagram would you like to observe?") << c.key;
      EXPECT_EQ(run.Screen().Text().Line(15), "Enter the number of your choice:") << c.key;
    }
  }
}

TEST(SolidifyPause, F1FreezesAnAnimationUntilTheNextKey) {
  ScriptedRun frozen(" 3{enter}{at 30000}{f1}");
  const RunResult paused = Play(frozen);
  EXPECT_EQ(paused.ending, RunResult::Ending::waiting);
  EXPECT_EQ(paused.units, 30000);

  // The key that ends the pause is not passed on: the animation ends at its prompt as if
  // nothing had happened, and the prompt still waits.
  ScriptedRun plain(" 3{enter}");
  Play(plain);
  ScriptedRun resumed(" 3{enter}{at 30000}{f1}x");
  const RunResult result = Play(resumed);
  EXPECT_EQ(result.ending, RunResult::Ending::waiting);
  EXPECT_EQ(result.units, 75000);
  EXPECT_EQ(resumed.Screen().Picture(), plain.Screen().Picture());
  EXPECT_EQ(resumed.Screen().Lettering(), plain.Screen().Lettering());
}

TEST(SolidifyPause, F1AtTheEndPromptNeedsOneMoreKey) {
  ScriptedRun paused(" 1{enter}{f1}q");
  EXPECT_EQ(Play(paused).ending, RunResult::Ending::waiting);  // q ended the pause
  ScriptedRun answered(" 1{enter}{f1}xq");
  EXPECT_EQ(Play(answered).ending, RunResult::Ending::menu);
}

TEST(SolidifyExit, F10LeavesAtAnyMoment) {
  for (const char* keys : {"{f10}", " {f10}", " 1{f10}", " 1{enter}{at 100}{f10}",
                           " 3{enter}{at 60000}{f10}", " 3{enter}{f10}", " 1{enter}{f1}{f10}"}) {
    ScriptedRun run(keys);
    const RunResult result = Play(run);
    EXPECT_EQ(result.ending, RunResult::Ending::menu) << keys;
    EXPECT_EQ(result.nextProgram, "menu") << keys;
  }
}

}  // namespace
}  // namespace solidify
