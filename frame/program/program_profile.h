#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "frame/lettering/stroke_font.h"
#include "frame/settings/deployment_settings.h"

namespace frame {

// Where a program's title screen puts its lines: rows and columns of the text grid.
struct TitleLayout {
  std::string_view title;
  int frameWidth;
  int frameColumn;
  std::string_view version;
  int versionColumn;
  int authorsColumn;  // at most kFurthestAuthorsColumn (deployment_settings.h)
  int pressKeyColumn;
};

// The longest authors' line a deployment may set fits the program's title screen.
constexpr bool FitsTheDeployedLines(const TitleLayout& title) {
  return title.authorsColumn <= kFurthestAuthorsColumn;
}

// The line a finished view or animation letters below its picture.
struct ViewEndPrompt {
  float x;  // virtual x, or a pixel x when `xIsPixel`
  bool xIsPixel;
  float y;  // virtual y
  std::string_view text;
};

// The answers a number menu accepts and how it asks again.
struct NumberMenuRule {
  std::span<const std::string_view> validAnswers;
  std::string_view reprompt;
  int repromptRow;        // 0: ask again at the cursor
  bool blankRepromptRow;  // print 46 blanks over the row first
};

// The answers "1" to "count" of a number menu.
inline constexpr std::array<std::string_view, 9> kDigitAnswers{"1", "2", "3", "4", "5",
                                                               "6", "7", "8", "9"};
constexpr std::span<const std::string_view> DigitAnswers(std::size_t count) {
  return std::span<const std::string_view>(kDigitAnswers).first(count);
}

// The screen a program leaves behind when the student quits it, before the menu starts.
enum class QuitScreen {
  text,           // the graphics screen once more, then the text screen
  freshGraphics,  // the text screen, then a fresh graphics screen
  cleared,        // the screen cleared, as F10 leaves it
};

// What sets one program of the suite apart in the frame the programs share. Each program
// defines its profile in its own folder and hands it to the frame's calls.
struct ProgramProfile {
  TitleLayout title;
  ViewEndPrompt viewEnd;
  NumberMenuRule numberMenu;
  bool pausesOnF1;  // F1 pauses the program until another key
  QuitScreen quit;
  std::span<const ScaledMoveRule> scaledMoves;  // besides the 40-unit move left every program has
};

}  // namespace frame
