/*
 * Checks the start-up, menu input and key waiting shared by the four program profiles, by feeding
 * scripted keys to a run and then reading the screen it leaves behind. A test builds a ScriptedRun
 * from its keys, hands a body to Run, and inspects the ending and the text, pixels or lettering
 * afterwards. Where a test goes through StartThen, the first key is spent on the title screen and
 * the rest reach the function under test. Results come out through variables captured by
 * reference, which keep their old value when the run leaves for the menu before the assignment.
 * When the keys run out, the run ends as waiting and its screen can still be read.
 */
#include "frame/program/program_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "eutectic/eutectic_profile.h"
#include "fexal/fexal_profile.h"
#include "frame/screen/drawing_space.h"
#include "lindor/lindor_profile.h"
#include "replay/scripted_run.h"
#include "solidify/solidify_profile.h"

namespace frame {
namespace {

using replay::RunResult;
using replay::ScriptedRun;

// An answer outside a to h, such as z, 1 or ~, makes the menu ask again. The quit letter q is not
// in this list; LetterMenu takes it separately.
constexpr std::array<std::string_view, 8> kDiagramLetters{"a", "b", "c", "d", "e", "f", "g", "h"};

// Starts `program` as it starts for a student (the first key leaves the title screen), then
// runs `then`.
RunResult StartThen(ScriptedRun& run, const ProgramProfile& program,
                    const std::function<void(ScreenServices&)>& then) {
  return run.Run([&](ScreenServices& screen) {
    ScaledMoves moves;
    StartProgram(screen, program, DeployedCredits(), moves, {});
    then(screen);
  });
}

// Columns count from 1, so a line at column 23 is expected behind 22 blanks. The title row is
// given with its asterisks, because the rest of the frame is worked out from its length.
struct TitleCase {
  const ProgramProfile* program;
  int frameColumn;
  std::string titleRow;
  int versionColumn;
  std::string version;
  int pressKeyColumn;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so it has
// to stay in the namespace of TitleCase.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.program->title.title; }

class TitleScreenTest : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleScreenTest, LinesStandInTheirRowsAndColumns) {
  const TitleCase& c = GetParam();
  // With no keys the program stops at its first wait, which leaves the title screen standing for
  // the checks below.
  ScriptedRun run("");
  const RunResult result = run.Run([&](ScreenServices& screen) {
    ScaledMoves moves;
    StartProgram(screen, *c.program, Credits{"Presenter", "Institution", "Authors"}, moves, {});
  });
  EXPECT_EQ(result.ending, RunResult::Ending::waiting);
  const TextGrid& text = run.Screen().Text();
  const std::string frameIndent(static_cast<std::size_t>(c.frameColumn - 1), ' ');
  EXPECT_EQ(text.Line(1), std::string(28, ' ') + "Institution");
  EXPECT_EQ(text.Line(10), std::string(17, ' ') + "Presenter");
  EXPECT_EQ(text.Line(11), std::string(29, ' ') + "Proudly Presents:");
  EXPECT_EQ(text.Line(14), frameIndent + c.titleRow);
  // The frame is as wide as the title row: a row of n characters needs n asterisks above and below
  // it, and n - 2 blanks between the two asterisks of the empty rows.
  EXPECT_EQ(text.Line(12), frameIndent + std::string(c.titleRow.size(), '*'));
  EXPECT_EQ(text.Line(16), text.Line(12));
  EXPECT_EQ(text.Line(13), frameIndent + "*" + std::string(c.titleRow.size() - 2, ' ') + "*");
  EXPECT_EQ(text.Line(17),
            std::string(static_cast<std::size_t>(c.versionColumn - 1), ' ') + c.version);
  EXPECT_EQ(text.Line(19), std::string(32, ' ') + "Written by:");
  EXPECT_EQ(text.Line(23), std::string(static_cast<std::size_t>(c.pressKeyColumn - 1), ' ') +
                               "Press any key to continue . .. .");
  // The press-key line has no line end: nothing scrolled and the cursor stays on row 23.
  EXPECT_EQ(run.Screen().CursorRow(), 23);
  EXPECT_TRUE(run.Screen().KeyLegendHidden());
  EXPECT_EQ(run.Screen().ScreenMode(), graphicsMode);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TitleScreenTest,
    testing::Values(
        TitleCase{&lindor::kProfile, 23, "*          KELMARIN          *", 34, "ver. 1.0", 23},
        TitleCase{&eutectic::kProfile, 23, "*          TORVANEX          *", 34, "ver. 1.0", 23},
        TitleCase{&fexal::kProfile, 25, "*        BALDRIQUE        *", 33, "ver. 1.2", 24},
        TitleCase{&solidify::kProfile, 25, "*       SOMBRELLA        *", 34, "ver. 1.2", 24}));

TEST(TitleScreen, PictureCoversItsPlace) {
  // The picture alone, drawn from its pen position as the title screen draws it.
  ScriptedRun run("");
  // The strokes are relative to the pen, so this point decides where the whole picture lands. Each
  // piece goes on from where the previous one left the pen, which makes the order of the pieces
  // matter.
  run.Screen().PlotPoint(ScaleX(290.0f), ScaleY(20.0f), kForeground);
  for (std::string_view piece : kTitlePicture) run.Screen().DrawStrokes(piece);
  // Each bound starts beyond the opposite edge, so the first lit pixel sets all four. A blank
  // picture would leave right and bottom at -1 and fail.
  int left = kRasterWidth, right = -1, top = kRasterHeight, bottom = -1;
  for (int y = 0; y < kRasterHeight; ++y) {
    for (int x = 0; x < kRasterWidth; ++x) {
      if (!run.Screen().Picture().Pixel(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Bounds are inclusive: columns 274 to 315 are 42 pixels wide and rows 10 to 65 are 56 high.
  EXPECT_EQ(left, 274);
  EXPECT_EQ(right, 315);
  EXPECT_EQ(top, 10);
  EXPECT_EQ(bottom, 65);
  // The total does not depend on how the strokes are split into pieces, and it notices a lost
  // command that leaves the outer bounds alone.
  std::size_t characters = 0;
  for (std::string_view piece : kTitlePicture) characters += piece.size();
  EXPECT_EQ(characters, 444u);
}

// What `ReadLetterChoice` makes of a first answer, followed by "c" where it asks again.
struct LetterCase {
  const char* answer;
  std::string chosen;  // "" when the student quit
};

void PrintTo(const LetterCase& c, std::ostream* os) { *os << '"' << c.answer << '"'; }

class ReadLetterChoiceTest : public testing::TestWithParam<LetterCase> {};

TEST_P(ReadLetterChoiceTest, FoldsTheFirstCharacter) {
  const LetterCase& c = GetParam();
  // The trailing c is read only if the first answer was refused, so a result of "c" means the menu
  // asked again. After an accepted answer those keys are left over.
  ScriptedRun run(std::string(" ") + c.answer + "{enter}c{enter}");
  std::string chosen;
  const RunResult result = StartThen(run, lindor::kProfile, [&](ScreenServices& screen) {
    chosen = ReadLetterChoice(screen, lindor::kProfile,
                              LetterMenu{21, 22, kDiagramLetters, "q", nullptr});
  });
  // A quit shows as a run that ended for the menu, so the captured string is still empty and the
  // ending is checked instead.
  if (c.chosen.empty()) {
    EXPECT_EQ(result.ending, RunResult::Ending::menu);
    EXPECT_EQ(result.nextProgram, "menu");
  } else {
    EXPECT_EQ(chosen, c.chosen);
  }
}

// A capital first letter is folded and stands for the whole answer, so "Bx" gives b. A small
// letter must be the entire answer, so "bx" is refused. Leading blanks are not skipped either: "
// a" is refused.
INSTANTIATE_TEST_SUITE_P(Answers, ReadLetterChoiceTest,
                         testing::Values(LetterCase{"B", "b"}, LetterCase{"Bx", "b"},
                                         LetterCase{"bx", "c"}, LetterCase{"Q", ""},
                                         LetterCase{"q", ""}, LetterCase{"1", "c"},
                                         LetterCase{"", "c"}, LetterCase{"E", "e"},
                                         LetterCase{"  a", "c"}, LetterCase{"~", "c"}));

// The first answer z stays on row 21, and yyyyy and then w are typed on row 22. Without the
// blanking in between, the last four y would still stand behind the w.
TEST(ReadLetterChoice, BlanksTheRepromptRowOver46ColumnsAndAsksOnIt) {
  // The second wrong answer is blanked in its turn and the third is being typed.
  ScriptedRun run(" z{enter}yyyyy{enter}w");
  StartThen(run, lindor::kProfile, [&](ScreenServices& screen) {
    // Fills columns 1 to 50 of the reprompt row, so that the edge of the blanked part can be seen.
    screen.MoveCursor(22, 1);
    screen.PrintText(std::string(50, '#'), false);
    ReadLetterChoice(screen, lindor::kProfile, LetterMenu{21, 22, kDiagramLetters, "q", nullptr});
  });
  const TextGrid& text = run.Screen().Text();
  EXPECT_EQ(text.Line(21), "Which diagram would you like to work with (enter the letter)? z");
  // The prompt takes 31 columns and the w one more; 14 blanks bring that to 46. The marks in
  // columns 47 to 50 must survive.
  EXPECT_EQ(text.Line(22), "Please enter a correct choice? w" + std::string(14, ' ') + "####");
}

// The question takes 62 columns, so 150 more characters reach column 212 of a text 80 columns
// wide. That fills rows 21 and 22 and 52 columns of row 23, and the enter key then takes the
// cursor below row 23.
TEST(ReadLetterChoice, ShowsTheMenuAgainWhenTheCursorPassesRow23) {
  ScriptedRun run(std::string(" ").append(150, 'z') + "{enter}b{enter}");
  int redraws = 0;
  std::string chosen;
  StartThen(run, lindor::kProfile, [&](ScreenServices& screen) {
    chosen =
        ReadLetterChoice(screen, lindor::kProfile, LetterMenu{21, 22, kDiagramLetters, "q", [&] {
                                                                // The callback has to put the menu back on a fresh
                                                                // screen. Counting the calls shows that it ran for
                                                                // the long answer and not again for the valid b.
                                                                ++redraws;
                                                                FreshGraphicsScreen(screen);
                                                              }});
  });
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(chosen, "b");
}

TEST(ReadLetterChoice, F10WhileTypingLeavesWithoutEvaluatingTheAnswer) {
  ScriptedRun run(" a{f10}");
  // The starting value is one the menu cannot return. Since a alone would be a valid answer,
  // finding the value unchanged shows that F10 left before the assignment.
  std::string chosen = "untouched";
  const RunResult result = StartThen(run, lindor::kProfile, [&](ScreenServices& screen) {
    chosen = ReadLetterChoice(screen, lindor::kProfile,
                              LetterMenu{21, 22, kDiagramLetters, "q", nullptr});
  });
  EXPECT_EQ(result.ending, RunResult::Ending::menu);
  EXPECT_EQ(chosen, "untouched");
  EXPECT_EQ(run.Screen().Text().Line(21), "");  // ExitToMenu cleared the screen
}

// A repromptRow of 0 means that the row is not fixed and is taken from the cursor after the
// answer.
struct NumberCase {
  const ProgramProfile* program;
  std::string answer;  // the one valid answer typed last
  std::string repromptText;
  int repromptRow;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.program->title.title; }

class ReadNumberChoiceTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberChoiceTest, AcceptsOnlyTheExactDigit) {
  const NumberCase& c = GetParam();
  // The first blank leaves the title screen; the second belongs to the answer " 1". That one, "1."
  // and "01" all have the value one, yet each must be refused, even where 1 is a valid choice.
  ScriptedRun run(std::string(" ").append(" 1{enter}1.{enter}01{enter}") + c.answer + "{enter}");
  std::string chosen;
  int rowBeforeLast = 0;
  StartThen(run, *c.program, [&](ScreenServices& screen) {
    FreshGraphicsScreen(screen);
    screen.MoveCursor(10, 1);
    chosen = ReadNumberChoice(screen, *c.program);
    // The enter key that ended the accepted answer moved the cursor down a row, so the answer
    // itself stands one row higher.
    rowBeforeLast = screen.CursorRow() - 1;
  });
  EXPECT_EQ(chosen, c.answer);
  EXPECT_EQ(run.Screen().Text().Line(10), "Enter the number of your choice: 1");
  const int row = c.repromptRow > 0 ? c.repromptRow : rowBeforeLast;
  // Nothing is blanked before asking again, so an earlier longer answer may show through.
  EXPECT_TRUE(run.Screen().Text().Line(row).starts_with(c.repromptText + c.answer))
      << run.Screen().Text().Line(row);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ReadNumberChoiceTest,
    testing::Values(
        NumberCase{&lindor::kProfile, "3", "Please enter 1,2 or 3:", 11},
        NumberCase{&eutectic::kProfile, "1", "Please enter 1,2 or 3:", 11},
        NumberCase{&fexal::kProfile, "8", "Enter a valid choice (1,2,3,4,5,6,7 or 8):", 21},
        NumberCase{&solidify::kProfile, "5", "Enter a valid choice (1,2,3,4 or 5):", 0}));

// 4 is within the choices offered by the fexal and solidify profiles but not by this one, so the
// valid set must come from the profile passed in.
TEST(ReadNumberChoice, RejectsWhatOtherProgramsAccept) {
  ScriptedRun run(" 4{enter}3{enter}");
  std::string chosen;
  StartThen(run, lindor::kProfile,
            [&](ScreenServices& screen) { chosen = ReadNumberChoice(screen, lindor::kProfile); });
  EXPECT_EQ(chosen, "3");
}

struct EndKeyCase {
  const char* key;
  ViewEnd end;
};

// Quoted, as the answers above: the blank key is a name too.
void PrintTo(const EndKeyCase& c, std::ostream* os) { *os << '"' << c.key << '"'; }

class WaitKeyOrQuitTest : public testing::TestWithParam<EndKeyCase> {};

// The body calls WaitKeyOrQuit without starting a program first, so the single scripted key is the
// answer itself. That holds for F1 too, which here counts as an ordinary key.
TEST_P(WaitKeyOrQuitTest, OnlyQQuits) {
  ScriptedRun run(GetParam().key);
  ViewEnd end{};
  run.Run([&](ScreenServices& screen) { end = WaitKeyOrQuit(screen, lindor::kProfile); });
  EXPECT_EQ(end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WaitKeyOrQuitTest,
    testing::Values(EndKeyCase{"q", ViewEnd::quit}, EndKeyCase{"Q", ViewEnd::quit},
                    EndKeyCase{"{enter}", ViewEnd::again}, EndKeyCase{"1", ViewEnd::again},
                    EndKeyCase{" ", ViewEnd::again}, EndKeyCase{"x", ViewEnd::again},
                    EndKeyCase{"{esc}", ViewEnd::again}, EndKeyCase{"{f1}", ViewEnd::again}));

// The line is lettered in graphics coordinates rather than in text rows, so the recorded lettering
// is read instead of the text grid.
TEST(WaitKeyOrQuit, LettersEachProgramsLineAtItsPlace) {
  struct Case {
    const ProgramProfile& program;
    std::int64_t x;
    std::int64_t y;
    std::string text;
  };
  const Case cases[] = {
      {lindor::kProfile, 2, 188, "Press any key to continue or <q> to quit . . ."},
      {eutectic::kProfile, 0, 188, "Press any key to continue or <q> to quit . . ."},
      {fexal::kProfile, 0, 178, "Press any key to continue or <q> to quit. . ."},
      {solidify::kProfile, 0, 178, "Press any key to continue or <q> to quit. . ."},
  };
  for (const Case& c : cases) {
    ScriptedRun run("x");
    run.Run([&](ScreenServices& screen) { WaitKeyOrQuit(screen, c.program); });
    const auto& lettering = run.Screen().Lettering();
    // Stops the test here if nothing was lettered, because front() on an empty list is undefined.
    ASSERT_FALSE(lettering.empty());
    EXPECT_EQ(lettering.front().x, c.x);
    EXPECT_EQ(lettering.front().y, c.y);
    // The pieces are joined in drawing order, so the check covers the wording and spacing but not
    // where the line is divided.
    std::string text;
    for (const LetteringEntry& entry : lettering) text += entry.text;
    EXPECT_EQ(text, c.text);
    EXPECT_GT(lettering.size(), 1u);  // drawn in pieces
  }
}

TEST(WaitKeyOrQuit, F1PausesTheAnimationProgramsAndConsumesTheNextKey) {
  ScriptedRun run(" {f1}qx");
  // Starts as quit, so the expected again can only come from the call. If q were taken as the
  // answer instead of ending the pause, the result would be quit.
  ViewEnd end = ViewEnd::quit;
  StartThen(run, fexal::kProfile,
            [&](ScreenServices& screen) { end = WaitKeyOrQuit(screen, fexal::kProfile); });
  EXPECT_EQ(end, ViewEnd::again);  // q ended the pause; x answered
}

TEST(WaitKeyOrQuit, F10LeavesThroughExitToMenu) {
  ScriptedRun run(" {f10}");
  const RunResult result = StartThen(run, solidify::kProfile, [&](ScreenServices& screen) {
    WaitKeyOrQuit(screen, solidify::kProfile);
  });
  EXPECT_EQ(result.ending, RunResult::Ending::menu);
}

// Runs whole programs by name. In each key string x leaves the title screen; then two programs
// quit by the letter q and two by their highest number, 8 or 5.
TEST(Programs, TheQuitPathAndF10LeaveForTheMenu) {
  struct Case {
    const char* program;
    const char* quit;  // the keys that quit from the title screen
  };
  const Case cases[] = {{"lindor", "xq{enter}"},
                        {"eutectic", "xq{enter}"},
                        {"fexal", "x8{enter}"},
                        {"solidify", "x5{enter}"}};
  for (const Case& c : cases) {
    ScriptedRun quit(c.quit);
    EXPECT_EQ(quit.Run(c.program).ending, RunResult::Ending::menu);
    ScriptedRun f10("{f10}");
    EXPECT_EQ(f10.Run(c.program).ending, RunResult::Ending::menu);
    // The control case: with no keys the same program must still be waiting, so the menu endings
    // above are caused by the keys.
    ScriptedRun none("");
    EXPECT_EQ(none.Run(c.program).ending, RunResult::Ending::waiting);
  }
}

}  // namespace
}  // namespace frame
