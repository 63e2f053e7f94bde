// The suite's menu played on the headless backend: which program each key starts, the ways
// out, and what it says when a program is not installed.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "frame/services/screen_lettering.h"
#include "menu/menu_main.h"
#include "replay/scripted_run.h"
#include "suite/program_list.h"

namespace menu {
namespace {

using replay::RunResult;
using replay::ScriptedRun;

// One run of the menu: the key script to play, a single character here, and the name of the
// program it must start.
struct StartCase {
  std::string key;
  std::string program;
};

// GoogleTest finds this by argument-dependent lookup, so a failing parameter is reported by its
// program name instead of as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.program; }

class MenuStartTest : public testing::TestWithParam<StartCase> {};

// The parameter's key is the whole script, so the run can end only through that key or by running
// out of input. The ending is checked as well as the name, which separates a real start from a
// menu still waiting.
TEST_P(MenuStartTest, KeyStartsItsProgramByName) {
  ScriptedRun run(GetParam().key);
  const RunResult result = run.Run(MenuMain);
  EXPECT_EQ(result.ending, RunResult::Ending::start);
  EXPECT_EQ(result.nextProgram, GetParam().program);
  EXPECT_EQ(replay::SummaryLine(result),
            "ended: start " + GetParam().program + "; units: 0; paced: 0");
  EXPECT_EQ(run.Screen().Text().Line(14), "");  // the list is cleared before the program starts
}

// Every program of the suite's list, by its place in it: 1 lindor, 2 eutectic, ...
std::vector<StartCase> ListedPrograms() {
  std::vector<StartCase> cases;
  for (std::size_t i = 0; i < suite::kPrograms.size(); ++i) {
    // The digit is '1' plus the index, which holds for at most nine programs: index 8 gives '9',
    // index 9 would give ':'.
    cases.push_back(
        {std::string(1, static_cast<char>('1' + i)), std::string(suite::kPrograms[i].name)});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, MenuStartTest, testing::ValuesIn(ListedPrograms()));

TEST(Menu, QOrEscapeLeavesTheSuite) {
  for (const char* key : {"q", "Q", "{esc}"}) {
    // A fresh run for each key, because the first one already ends the menu.
    ScriptedRun run(key);
    const RunResult result = run.Run(MenuMain);
    EXPECT_EQ(result.ending, RunResult::Ending::exit) << key;
    EXPECT_EQ(replay::SummaryLine(result), "ended: exit; units: 0; paced: 0") << key;
  }
}

TEST(Menu, ListsTheProgramsOfTheSuitesListAndIgnoresOtherKeys) {
  const std::size_t count = suite::kPrograms.size();
  // The digit past the last program's, and keys no menu takes.
  const std::string past(1, static_cast<char>('1' + count));
  // None of these keys may end the menu, so the script runs out and the run must finish as
  // waiting.
  ScriptedRun run("x" + past + " 0{enter}{f10}{f1}{up}");
  const RunResult result = run.Run(MenuMain);
  EXPECT_EQ(result.ending, RunResult::Ending::waiting);
  const frame::TextGrid& text = run.Screen().Text();
  // The 27-character title is centred in 80 columns: (80 - 27) / 2, rounded down, is 26 spaces.
  EXPECT_EQ(text.Line(11), std::string(26, ' ') + "Metallurgy Coursework Suite");
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) {
    // The list starts on row 14 and the q line stands on row 19, so there is room for five
    // programs.
    const int row = 14 + static_cast<int>(i);
    const std::string digit(1, static_cast<char>('1' + i));
    std::string listed = "    " + digit + "   " + std::string(suite::kPrograms[i].name);
    // Pads the digit and name to 18 columns, where the menu line begins. The prefix takes 8, so a
    // name longer than 10 characters would be cut here.
    listed.resize(18, ' ');
    EXPECT_EQ(text.Line(row), listed + std::string(suite::kPrograms[i].menuLine)) << row;
    // Builds the prompt's wording along with the rows: four programs give "1, 2, 3 or 4", one
    // alone gives "1".
    digits += i == 0 ? digit : (i + 1 == count ? " or " : ", ") + digit;
  }
  EXPECT_EQ(text.Line(19), "    q   leave the suite");
  EXPECT_EQ(text.Line(23),
            std::string(11, ' ') + "Press " + digits + " to start a program, q or Esc to leave.");
  EXPECT_TRUE(run.Screen().Lettering().empty());
}

TEST(Menu, MissingProgramIsSaidInOneLetteredLineAndTheListStays) {
  ScriptedRun run("2");
  run.Backend().LeaveOut("eutectic");
  const RunResult result = run.Run(MenuMain);
  EXPECT_EQ(result.ending, RunResult::Ending::waiting);
  // Fields are the drawn flag, x, y and text. The y is a picture row, so the pen height 330 used
  // below is recorded as 165.
  const std::vector<frame::LetteringEntry> said{
      {true, 32, 165, "Cannot start eutectic: it is not installed."}};
  EXPECT_EQ(run.Screen().Lettering(), said);
  EXPECT_EQ(run.Screen().Text().Line(15).substr(0, 18), "    2   eutectic  ");

  // The line is the stroke lettering of that text at that pen position.
  ScriptedRun lettered("");
  // This second run is never started; it only lends an empty screen to letter the reference line
  // on.
  frame::LetterAt(lettered.Screen(), 32.0f, 330.0f,
                  frame::Spell("Cannot start eutectic: it is not installed."));
  // Rows count from 1 and are 8 pixels high: (20 - 1) * 8 = 152 and 22 * 8 = 176. The full width
  // is compared, so stray pixels beside the text fail too.
  for (int y = 152; y < 176; ++y) {  // text rows 20 to 22, between the list and the prompt
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(run.Screen().Picture().Pixel(x, y), lettered.Screen().Picture().Pixel(x, y))
          << x << ", " << y;
    }
  }
}

TEST(Menu, AnotherMissingProgramReplacesTheLineAndAnInstalledOneStillStarts) {
  ScriptedRun twice("23");
  ScriptedRun once("3");
  // Both runs lack the same programs and differ only in the extra first key, so any difference in
  // their pictures comes from the replaced line.
  for (ScriptedRun* run : {&twice, &once}) {
    run->Backend().LeaveOut("eutectic");
    run->Backend().LeaveOut("fexal");
    run->Run(MenuMain);
  }
  // Lettering is logged in order: the old line is taken away, as an entry with drawn false, before
  // the new one is drawn.
  const std::vector<frame::LetteringEntry> said{
      {true, 32, 165, "Cannot start eutectic: it is not installed."},
      {false, 32, 165, "Cannot start eutectic: it is not installed."},
      {true, 32, 165, "Cannot start fexal: it is not installed."}};
  EXPECT_EQ(twice.Screen().Lettering(), said);
  EXPECT_TRUE(twice.Screen().Picture() == once.Screen().Picture());  // nothing of the first left

  // A failed start must leave the menu reading keys: 3 fails, then 1 starts lindor.
  ScriptedRun thenLindor("31");
  thenLindor.Backend().LeaveOut("fexal");
  const RunResult result = thenLindor.Run(MenuMain);
  EXPECT_EQ(result.ending, RunResult::Ending::start);
  EXPECT_EQ(result.nextProgram, "lindor");
}

}  // namespace
}  // namespace menu
