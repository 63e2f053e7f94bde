/*
 * Checks where printed text, scrolling and typed answers land on the grid of 25 rows by 80
 * columns, and what printing does to the picture behind it. Each test builds its own ScriptedRun,
 * so no cursor or grid state passes between tests. Printing tests draw straight on run.Screen(),
 * while answer tests script keys, call ReadAnswer inside run.Run and look at the screen once it
 * returns.
 */
#include "frame/screen/text_grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/services/screen_services.h"
#include "replay/scripted_run.h"

namespace frame {
namespace {

using replay::ScriptedRun;

TEST(TextGrid, PrintingPastColumn80Wraps) {
  ScriptedRun run("");
  ScreenServices& screen = run.Screen();
  screen.MoveCursor(3, 78);
  screen.PrintText("abcde", false);
  // Columns count from 1, so "abc" takes 78, 79 and 80 after 77 blanks, and "de" goes on at the
  // start of row 4.
  EXPECT_EQ(screen.Text().Line(3), std::string(77, ' ') + "abc");
  EXPECT_EQ(screen.Text().Line(4), "de");
  EXPECT_EQ(screen.CursorRow(), 4);
}

TEST(TextGrid, FillingRow25DoesNotScrollUntilTheNextCharacter) {
  ScriptedRun run("");
  ScreenServices& screen = run.Screen();
  screen.MoveCursor(1, 1);
  screen.PrintText("top", false);
  screen.MoveCursor(25, 1);
  screen.PrintText(std::string(80, 'z'), false);
  EXPECT_EQ(screen.Text().Line(1), "top");
  screen.PrintText("!", false);
  // The 80 z's left the wrap pending. Printing "!" carries it out: the grid scrolls first, so row
  // 1 is lost and the z's move to row 24.
  EXPECT_EQ(screen.Text().Line(1), "");
  EXPECT_EQ(screen.Text().Line(24), std::string(80, 'z'));
  EXPECT_EQ(screen.Text().Line(25), "!");
}

TEST(TextGrid, LineEndOnRow25ScrollsTextAndGraphicsUpOneRow) {
  ScriptedRun run("");
  ScreenServices& screen = run.Screen();
  screen.PlotPoint(300.0f, 100.0f);
  screen.MoveCursor(25, 1);
  screen.PrintText("last", true);
  EXPECT_EQ(screen.Text().Line(24), "last");
  EXPECT_EQ(screen.Text().Line(25), "");
  EXPECT_EQ(screen.CursorRow(), 25);
  // A text row is 8 pixels high, so the scroll takes the point from y 100 to 92.
  EXPECT_TRUE(screen.Picture().Pixel(300, 92));
  EXPECT_FALSE(screen.Picture().Pixel(300, 100));
}

TEST(TextGrid, PrintedCharactersAreOpaqueAndBlanksWipeGraphics) {
  ScriptedRun run("");
  ScreenServices& screen = run.Screen();
  screen.DrawLine(0.0f, 0.0f, 15.0f, 7.0f, kForeground, BoxStyle::filled);
  screen.MoveCursor(1, 1);
  screen.PrintText("  ", false);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_FALSE(screen.Picture().Pixel(x, y));
  }
  // Graphics leave the record of printed characters alone.
  screen.MoveCursor(2, 1);
  screen.PrintText("ab", false);
  screen.DrawLine(0.0f, 8.0f, 15.0f, 15.0f, kForeground, BoxStyle::filled);
  EXPECT_EQ(screen.Text().Line(2), "ab");
}

TEST(TextGrid, TabMovesToAColumnOfTheRow) {
  ScriptedRun run("");
  ScreenServices& screen = run.Screen();
  screen.MoveCursor(4, 1);
  screen.TabToColumn(15);
  screen.PrintText("Isomorphous", false);
  screen.TabToColumn(35);
  screen.PrintText("Other", true);
  // "Isomorphous" fills columns 15 to 25, which leaves 9 blanks, columns 26 to 34, before the next
  // word at 35.
  EXPECT_EQ(screen.Text().Line(4),
            std::string(14, ' ') + "Isomorphous" + std::string(9, ' ') + "Other");
}

struct AnswerCase {
  const char* keys;
  std::string answer;
  std::string row;  // what row 5 shows afterwards
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.keys; }

class ReadAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(ReadAnswerTest, EchoesAndEdits) {
  const AnswerCase& c = GetParam();
  ScriptedRun run(c.keys);
  std::string answer;
  run.Run([&](ScreenServices& screen) {
    screen.MoveCursor(5, 1);
    answer = screen.ReadAnswer("Go", true, true);
  });
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(run.Screen().Text().Line(5), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadAnswerTest,
    testing::Values(AnswerCase{"ab{enter}", "ab", "Go? ab"},
                    AnswerCase{"ab{backspace}c{enter}", "ac", "Go? ac"},
                    // Backspace never eats into the prompt.
                    AnswerCase{"{backspace}{backspace}x{enter}", "x", "Go? x"},
                    // Special keys and control characters are not part of an answer.
                    AnswerCase{"{esc}{up}{f5}{tab}7{enter}", "7", "Go? 7"}));

TEST(ReadAnswer, HoldsAtMost255CharactersAndWrapsItsEcho) {
  ScriptedRun run(std::string(300, 'x') + "{enter}");
  std::string answer;
  run.Run([&](ScreenServices& screen) {
    screen.MoveCursor(1, 1);
    answer = screen.ReadAnswer("", false, false);
  });
  EXPECT_EQ(answer, std::string(255, 'x'));
  // With an empty prompt the echo starts at column 1, and 255 characters are three rows of 80 and
  // 15 on row 4. The 45 surplus keys are dropped, yet Enter still ends the answer.
  EXPECT_EQ(run.Screen().Text().Line(4), std::string(15, 'x'));
  EXPECT_EQ(run.Screen().CursorRow(), 5);
}

TEST(ReadAnswer, IgnoresBytesThatAreNotPrintableAscii) {
  std::vector<ScriptedKey> keys;
  // The two bytes of a UTF-8 letter come as separate keys and are refused one by one. The zero
  // byte needs the counted constructor, since a "\0" literal would give an empty string.
  for (const std::string& key :
       {std::string("\x01"), std::string("\xc3"), std::string("\xa9"), std::string("\x7f"),
        std::string(1, '\0'), std::string("5"), std::string("\r")}) {
    keys.push_back({key, {}});
  }
  ScriptedRun run(keys);
  std::string answer;
  run.Run([&](ScreenServices& screen) { answer = screen.ReadAnswer("", false, false); });
  EXPECT_EQ(answer, "5");
}

}  // namespace
}  // namespace frame
