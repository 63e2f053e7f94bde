/*
 * Runs the interactive session: a diagram menu, a view menu, the drawing of the chosen view, then
 * a wait for a key before starting over. One Lindor object carries the state between these steps.
 * The choosing step must come first in each pass, because the drawing step reads the diagram
 * letter and view choice from that object rather than taking them as arguments.
 */
#include "lindor/lindor_main.h"

#include <array>
#include <string_view>

#include "frame/program/diagram_view.h"
#include "frame/program/program_frame.h"
#include "lindor/diagram_frame.h"
#include "lindor/fraction_charts.h"
#include "lindor/lindor.h"
#include "lindor/lindor_profile.h"
#include "lindor/phase_analysis.h"
#include "lindor/view_setup.h"

namespace lindor {
namespace {

constexpr std::array<std::string_view, 8> kDiagramLetters{"a", "b", "c", "d", "e", "f", "g", "h"};

void PrintAtColumn(frame::ScreenServices& screen, int column, std::string_view text, bool endLine) {
  screen.TabToColumn(column);
  screen.PrintText(text, endLine);
}

void ShowDiagramMenu(frame::ScreenServices& screen) {
  frame::FreshGraphicsScreen(screen);
  PrintAtColumn(screen, 18, "Menu of Phase Diagrams", true);
  PrintAtColumn(screen, 18, "______________________", true);
  screen.PrintText("", true);
  PrintAtColumn(screen, 15, "Isomorphous", false);
  PrintAtColumn(screen, 35, "Other", true);
  PrintAtColumn(screen, 15, "___________", false);
  PrintAtColumn(screen, 35, "_____", true);
  screen.PrintText("", true);
  // Each pass fills one screen line with two entries: row 0 pairs entry 0 on the left with entry 4
  // on the right, and row 3 pairs 3 with 7.
  for (std::size_t row = 0; row < 4; ++row) {
    PrintAtColumn(screen, 15, DiagramMenuText(row), false);
    PrintAtColumn(screen, 35, DiagramMenuText(row + 4), true);
  }
  screen.PrintText("", true);
  PrintAtColumn(screen, 25, "(q)  QUIT", true);
}

std::string ChooseView(frame::ScreenServices& screen) {
  frame::ShowViewMenu(screen);
  return frame::ReadNumberChoice(screen, kProfile);
}

// The diagram menu, then the view menu; sets up the run state for the chosen view.
void ChooseDiagramAndView(Lindor& lindor) {
  frame::ScreenServices& screen = lindor.screen;
  ShowDiagramMenu(screen);
  const std::string letter = frame::ReadLetterChoice(
      screen, kProfile,
      frame::LetterMenu{21, 22, kDiagramLetters, "q", [&screen] { ShowDiagramMenu(screen); }});
  // ChooseView runs as an argument, so both answers are in before SetUpView touches the run state.
  SetUpView(lindor, letter, ChooseView(screen));
}

void ShowView(Lindor& lindor) {
  DrawDiagramFrame(lindor);
  frame::DeclareViewRegions(lindor.screen, lindor.viewChoice);
  DrawDiagram(lindor, lindor.diagramLetter[0]);
  if (lindor.viewChoice == "1") {
    PhaseAnalysis(lindor);
  } else if (lindor.viewChoice == "2") {
    FractionChartByComposition(lindor);
  } else {
    // Any choice other than "1" or "2" lands here.
    FractionChartByTemperature(lindor);
  }
}

}  // namespace

void LindorMain(frame::ScreenServices& screen) {
  // Built once outside the loop, so state left by one view is still there for the next.
  Lindor lindor(screen);
  frame::StartProgram(screen, kProfile, screen.TitleCredits(), lindor.moves, {});
  for (;;) {
    ChooseDiagramAndView(lindor);
    ShowView(lindor);
    if (frame::WaitKeyOrQuit(screen, kProfile) == frame::ViewEnd::quit) {
      frame::QuitToMenu(screen, kProfile);
    }
  }
}

}  // namespace lindor
