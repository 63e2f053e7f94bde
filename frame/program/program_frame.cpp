#include "frame/program/program_frame.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/screen/drawing_space.h"

#ifndef FRAME_PRESENTER_LINE
#define FRAME_PRESENTER_LINE "The Department of Materials Science and Engineering"
#endif
#ifndef FRAME_INSTITUTION_LINE
#define FRAME_INSTITUTION_LINE "College of Engineering"
#endif
#ifndef FRAME_AUTHORS_LINE
#define FRAME_AUTHORS_LINE "The Metallurgy Coursework Team"
#endif

namespace frame {
namespace {

bool Contains(std::span<const std::string_view> answers, std::string_view answer) {
  return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

const std::string kRepromptBlanks(46, ' ');

void PrintLineAt(ScreenServices& screen, int row, int column, std::string_view text,
                 bool endLine = true) {
  screen.MoveCursor(row, column, false);
  screen.PrintText(text, endLine);
}

// A side row of the title frame: an asterisk on each side of `interior`.
std::string FrameSide(std::string_view interior) {
  std::string row;
  row.reserve(interior.size() + 2);
  row += '*';
  row.append(interior);
  row += '*';
  return row;
}

// ---- What a pointer answers at the menus and the waits for any key -------------------------

// A click at a wait for any key types a space: none of these waits gives a space a meaning of
// its own (at the end of a view it goes again, as any key but q does).
PointerTargets AnyKeyTargets() {
  PointerTargets targets;
  targets.anyKey = " ";
  return targets;
}

// The pixels of the cells from `first` to `last` of a row of the text grid.
PixelBox CellsBox(int row, int first, int last) {
  return {static_cast<std::int64_t>(first - 1) * kCellSize,
          static_cast<std::int64_t>(row - 1) * kCellSize,
          static_cast<std::int64_t>(last) * kCellSize - 1,
          static_cast<std::int64_t>(row) * kCellSize - 1};
}

// A menu's choice as the screen shows it: the text that begins its line ("1." or "(a)") and
// the keys that choose it.
struct ChoiceMark {
  std::string mark;
  std::string keys;
};

// The choices of a menu on the text grid, each from its mark to the end of its text: the rest
// of the line, or the last character before the next choice's mark on a row that holds two.
// A number menu's marks begin their line (`atLineStart`); a letter menu's stand anywhere.
std::vector<ChoiceTarget> ChoicesOnScreen(const TextGrid& text,
                                          const std::vector<ChoiceMark>& marks, bool atLineStart) {
  std::vector<ChoiceTarget> choices;
  for (int row = 1; row <= kTextRows; ++row) {
    const std::string line = text.Line(row);
    struct Found {
      std::size_t column;
      const ChoiceMark* mark;
    };
    std::vector<Found> found;
    const std::size_t firstText = line.find_first_not_of(' ');
    for (const ChoiceMark& mark : marks) {
      for (std::size_t at = line.find(mark.mark); at != std::string::npos;
           at = line.find(mark.mark, at + 1)) {
        if (!atLineStart || at == firstText) found.push_back({at, &mark});
      }
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.column < b.column; });
    for (std::size_t i = 0; i < found.size(); ++i) {
      const std::size_t end = i + 1 < found.size() ? found[i + 1].column : line.size();
      const std::size_t last = line.find_last_not_of(' ', end - 1);
      choices.push_back(
          {CellsBox(row, static_cast<int>(found[i].column) + 1, static_cast<int>(last) + 1),
           found[i].mark->keys});
    }
  }
  return choices;
}

// A mark and the keys of a choice: `letter` between `before` and `after`, and `letter` with
// Enter, as the menus read a line.
ChoiceMark MarkOf(std::string_view before, std::string_view letter, std::string_view after) {
  ChoiceMark choice;
  choice.mark.append(before).append(letter).append(after);
  choice.keys.append(letter).append("\r");
  return choice;
}

// A number menu's lines begin with their number and a point; a click types the number and
// Enter, as the menu reads a line.
PointerTargets NumberMenuTargets(const TextGrid& text, const NumberMenuRule& rule) {
  std::vector<ChoiceMark> marks;
  for (std::string_view answer : rule.validAnswers) marks.push_back(MarkOf("", answer, "."));
  PointerTargets targets;
  targets.choices = ChoicesOnScreen(text, marks, true);
  return targets;
}

// A letter menu's choices stand as "(a)  Cu-Ni", two to a row in some menus, and its quit
// letter as "(q)  QUIT".
PointerTargets LetterMenuTargets(const TextGrid& text, const LetterMenu& menu) {
  std::vector<ChoiceMark> marks;
  for (std::string_view letter : menu.validLetters) marks.push_back(MarkOf("(", letter, ")"));
  marks.push_back(MarkOf("(", menu.quitLetter, ")"));
  PointerTargets targets;
  targets.choices = ChoicesOnScreen(text, marks, false);
  return targets;
}

}  // namespace

void StartProgram(ScreenServices& screen, const ProgramProfile& program, const Credits& credits,
                  ScaledMoves& moves, const std::function<void()>& buildProgramData) {
  screen.HideKeyLegend();
  // F10 types a blank and Enter, so that it also ends an answer being typed; the handler
  // runs right after.
  screen.SetKeyText(TrappedKey::f10, " \r");
  screen.TrapKey(TrappedKey::f10, [&screen] { ExitToMenu(screen); });
  if (program.pausesOnF1) screen.TrapKey(TrappedKey::f1, [&screen] { PauseOnF1(screen); });
  screen.SetScreenMode(graphicsMode);
  moves = BuildScaledMoves(program.scaledMoves);
  if (buildProgramData) buildProgramData();
  if (program.pausesOnF1) {
    FreshGraphicsScreen(screen);
    screen.HideKeyLegend();
  } else {
    screen.HideKeyLegend();
    FreshGraphicsScreen(screen);
  }
  TitleScreen(screen, program, credits);
}

void FreshGraphicsScreen(ScreenServices& screen) {
  screen.SetScreenMode(0);
  screen.SetScreenMode(graphicsMode);
}

void TitleScreen(ScreenServices& screen, const ProgramProfile& program, const Credits& credits) {
  const TitleLayout& layout = program.title;
  screen.PlotPoint(ScaleX(290.0f), ScaleY(20.0f), kForeground);
  for (std::string_view piece : kTitlePicture) screen.DrawStrokes(piece);

  const std::string frameEdge(static_cast<std::size_t>(layout.frameWidth), '*');
  const auto interior = static_cast<std::size_t>(layout.frameWidth - 2);
  const std::string frameSide = FrameSide(std::string(interior, ' '));
  // Centred; when the spare space is odd the extra blank goes to the right.
  const std::size_t spare = interior - std::min(interior, layout.title.size());
  std::string centredTitle(spare / 2, ' ');
  centredTitle.append(layout.title);
  centredTitle.append(spare - spare / 2, ' ');
  const std::string titleRow = FrameSide(centredTitle);

  PrintLineAt(screen, 10, kPresenterColumn, credits.presenterLine);
  PrintLineAt(screen, 11, 30, "Proudly Presents:");
  PrintLineAt(screen, 12, layout.frameColumn, frameEdge);
  PrintLineAt(screen, 13, layout.frameColumn, frameSide);
  PrintLineAt(screen, 14, layout.frameColumn, titleRow);
  PrintLineAt(screen, 15, layout.frameColumn, frameSide);
  PrintLineAt(screen, 16, layout.frameColumn, frameEdge);
  PrintLineAt(screen, 17, layout.versionColumn, layout.version);
  PrintLineAt(screen, 19, 33, "Written by:");
  PrintLineAt(screen, 1, kInstitutionColumn, credits.institutionLine);
  PrintLineAt(screen, 20, layout.authorsColumn, credits.authorsLine);
  PrintLineAt(screen, 23, layout.pressKeyColumn, "Press any key to continue . .. .", false);
  WaitAnyKey(screen);
  if (!program.pausesOnF1) FreshGraphicsScreen(screen);
}

void WaitAnyKey(ScreenServices& screen) {
  const PointerTargetsScope pointer(screen, AnyKeyTargets());
  screen.WaitKey();
}

void ExitToMenu(ScreenServices& screen) {
  screen.ClearScreen();
  screen.RunProgram("menu");
}

void PauseOnF1(ScreenServices& screen) { WaitAnyKey(screen); }

void QuitToMenu(ScreenServices& screen, const ProgramProfile& program) {
  switch (program.quit) {
    case QuitScreen::text:
      screen.SetScreenMode(graphicsMode);
      screen.SetScreenMode(0);
      break;
    case QuitScreen::freshGraphics:
      screen.SetScreenMode(0);
      screen.SetScreenMode(graphicsMode);
      break;
    case QuitScreen::cleared: ExitToMenu(screen);
  }
  screen.RunProgram("menu");
}

std::string ReadLetterChoice(ScreenServices& screen, const ProgramProfile& program,
                             const LetterMenu& menu) {
  for (;;) {
    screen.MoveCursor(menu.promptRow, 1, false);
    std::optional<PointerTargetsScope> pointer;
    pointer.emplace(screen, LetterMenuTargets(screen.Text(), menu));
    std::string answer = screen.ReadAnswer(
        "Which diagram would you like to work with (enter the letter)", true, false);
    for (;;) {
      // An upper-case first letter stands for its lower-case one; the rest of such an answer
      // is dropped.
      if (!answer.empty() && static_cast<unsigned char>(answer[0]) < 97) {
        answer = std::string(1, static_cast<char>(answer[0] + 32));
      }
      if (answer == menu.quitLetter) QuitToMenu(screen, program);
      if (Contains(menu.validLetters, answer)) return answer;
      if (screen.CursorRow() > 23) {
        if (menu.redrawMenu) menu.redrawMenu();
        break;
      }
      screen.MoveCursor(menu.repromptRow, 1, false);
      screen.PrintText(kRepromptBlanks, true);
      screen.MoveCursor(menu.repromptRow, 1, false);
      pointer.reset();
      pointer.emplace(screen, LetterMenuTargets(screen.Text(), menu));
      answer = screen.ReadAnswer("Please enter a correct choice", true, true);
    }
  }
}

std::string ReadNumberChoice(ScreenServices& screen, const ProgramProfile& program) {
  const NumberMenuRule& rule = program.numberMenu;
  std::optional<PointerTargetsScope> pointer;
  pointer.emplace(screen, NumberMenuTargets(screen.Text(), rule));
  std::string answer = screen.ReadAnswer("Enter the number of your choice:", false, false);
  while (!Contains(rule.validAnswers, answer)) {
    if (rule.repromptRow > 0) screen.MoveCursor(rule.repromptRow, 1, false);
    if (rule.blankRepromptRow) {
      screen.PrintText(kRepromptBlanks, false);
      screen.MoveCursor(rule.repromptRow, 1, false);
    }
    // Asked again lower down, the menu may have scrolled.
    pointer.reset();
    pointer.emplace(screen, NumberMenuTargets(screen.Text(), rule));
    answer = screen.ReadAnswer(rule.reprompt, false, false);
  }
  return answer;
}

ViewEnd WaitKeyOrQuit(ScreenServices& screen, const ProgramProfile& program) {
  const ViewEndPrompt& prompt = program.viewEnd;
  const float x = prompt.xIsPixel ? prompt.x : ScaleX(prompt.x);
  screen.PlotPoint(x, ScaleY(prompt.y), kForeground);
  DrawSpelledText(screen, prompt.text);
  const PointerTargetsScope pointer(screen, AnyKeyTargets());
  const std::string key = screen.WaitKey();
  return key == "q" || key == "Q" ? ViewEnd::quit : ViewEnd::again;
}

}  // namespace frame
