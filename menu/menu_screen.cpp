/*
 * Lays the menu out from kMenuLayout, both as drawn text and as the boxes a click can hit. The two
 * must stay in step: a column or row moved in one has to move in the other. The notice kept in
 * Menu records what is lettered now, so that it can be wiped later.
 */
#include "menu/menu_screen.h"

#include <string>

#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"
#include "menu/program_list.h"

namespace menu {
namespace {

void PrintAt(frame::ScreenServices& screen, int row, int column, std::string_view text) {
  screen.MoveCursor(row, column, false);
  screen.PrintText(text, false);
}

}  // namespace

void ShowProgramList(Menu& menu) {
  frame::ScreenServices& screen = menu.screen;
  const MenuLayout& layout = kMenuLayout;
  frame::FreshGraphicsScreen(screen);
  // The fresh screen shows no notice, so the record is emptied as well; otherwise the next notice
  // would first wipe a line that is no longer there.
  menu.notice = {};
  // The picture of the programs' title screens, where they draw it.
  screen.PlotPoint(frame::ScaleX(290.0f), frame::ScaleY(20.0f), frame::kForeground);
  for (std::string_view piece : frame::kTitlePicture) screen.DrawStrokes(piece);

  PrintAt(screen, layout.titleRow, layout.titleColumn, kMenuTitle);
  // One underscore for each character of the title, on the row below it.
  PrintAt(screen, layout.titleRow + 1, layout.titleColumn, std::string(kMenuTitle.size(), '_'));
  for (std::size_t i = 0; i < suite::kPrograms.size(); ++i) {
    const int row = layout.firstProgramRow + static_cast<int>(i);
    PrintAt(screen, row, layout.keyColumn, std::string(1, ProgramKey(i)));
    PrintAt(screen, row, layout.nameColumn, suite::kPrograms[i].name);
    PrintAt(screen, row, layout.teachesColumn, suite::kPrograms[i].menuLine);
  }
  PrintAt(screen, layout.leaveRow, layout.keyColumn, "q");
  PrintAt(screen, layout.leaveRow, layout.nameColumn, kLeaveLine);
  PrintAt(screen, layout.promptRow, layout.promptColumn, MenuPrompt());
}

namespace {

// The cells of a row from the key column to the end of its text.
frame::PixelBox LineFromKey(int row, std::size_t lastColumn) {
  constexpr std::int64_t kCell = frame::kCellSize;
  // Rows and columns count from 1, pixels from 0, and the right and bottom edges are the last
  // pixels inside. Row 14 thus spans 13 * kCell to 14 * kCell - 1.
  return {(kMenuLayout.keyColumn - 1) * kCell, (row - 1) * kCell,
          static_cast<std::int64_t>(lastColumn) * kCell - 1, row * kCell - 1};
}

}  // namespace

frame::PointerTargets ProgramListTargets() {
  const MenuLayout& layout = kMenuLayout;
  frame::PointerTargets targets;
  for (std::size_t i = 0; i < suite::kPrograms.size(); ++i) {
    // The column of the text's last character: a 20-character line starting in column 19 ends in
    // column 38.
    const std::size_t last = layout.teachesColumn - 1 + suite::kPrograms[i].menuLine.size();
    targets.choices.push_back({LineFromKey(layout.firstProgramRow + static_cast<int>(i), last),
                               std::string(1, ProgramKey(i))});
  }
  targets.choices.push_back(
      {LineFromKey(layout.leaveRow, layout.nameColumn - 1 + kLeaveLine.size()), "q"});
  return targets;
}

void SayCannotStart(Menu& menu, std::string_view program) {
  const MenuLayout& layout = kMenuLayout;
  // The old line is lettered again in the background colour, which needs its exact text and
  // position, so this must happen before the notice is replaced.
  if (!menu.notice.text.empty()) {
    frame::LetterAt(menu.screen, layout.noticeX, layout.noticeY, menu.notice, frame::kBackground);
  }
  menu.notice = frame::Spell("Cannot start " + std::string(program) + ": it is not installed.");
  frame::LetterAt(menu.screen, layout.noticeX, layout.noticeY, menu.notice, frame::kForeground);
}

}  // namespace menu
