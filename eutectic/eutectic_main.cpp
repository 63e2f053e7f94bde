/*
 * Runs the eutectic program as an endless round: choose a diagram, choose a view, draw both, wait
 * for a key. One run state is created before the loop and refilled on each round, so the menus
 * need only the screen while the drawing steps work on the state. The loop has no break or return,
 * so the program is left only through a call that does not come back.
 */
#include "eutectic/eutectic_main.h"

#include <array>
#include <string_view>

#include "eutectic/catalogue.h"
#include "eutectic/diagram_drawing.h"
#include "eutectic/eutectic.h"
#include "eutectic/eutectic_profile.h"
#include "eutectic/fraction_charts.h"
#include "eutectic/phase_analysis.h"
#include "eutectic/view_setup.h"
#include "frame/program/diagram_view.h"
#include "frame/program/program_frame.h"

namespace eutectic {
namespace {

// There is no item i.
constexpr std::array<std::string_view, 9> kDiagramLetters{"a", "b", "c", "d", "e",
                                                          "f", "g", "h", "j"};

void PrintAtColumn(frame::ScreenServices& screen, int column, std::string_view text) {
  screen.TabToColumn(column);
  screen.PrintText(text, true);
}

void ShowDiagramMenu(frame::ScreenServices& screen) {
  frame::FreshGraphicsScreen(screen);
  PrintAtColumn(screen, 16, "Menu of Eutectic Diagrams");
  PrintAtColumn(screen, 16, "_________________________");
  screen.PrintText("", true);
  // These lines come from the catalogue, but the accepted answers come from kDiagramLetters, so a
  // new diagram needs an entry in both.
  for (const EutecticDiagram& diagram : Catalogue()) PrintAtColumn(screen, 20, diagram.menuText);
  screen.PrintText("", true);
  PrintAtColumn(screen, 20, "(q)  QUIT");
}

std::string DiagramMenu(frame::ScreenServices& screen) {
  ShowDiagramMenu(screen);
  return frame::ReadLetterChoice(
      screen, kProfile,
      frame::LetterMenu{19, 21, kDiagramLetters, "q", [&screen] { ShowDiagramMenu(screen); }});
}

std::string ViewMenu(frame::ScreenServices& screen) {
  frame::ShowViewMenu(screen);
  return frame::ReadNumberChoice(screen, kProfile);
}

// The order matters: the frame creates the scale that DrawDiagram adjusts, and DrawDiagram stores
// the range and eutectic values that the views read. Any choice other than 1 or 2 gets the
// temperature chart.
void ShowView(Eutectic& eutectic) {
  DrawDiagramFrame(eutectic);
  frame::DeclareViewRegions(eutectic.screen, eutectic.viewChoice);
  DrawDiagram(eutectic, eutectic.diagramLetter[0]);
  if (eutectic.viewChoice == "1") {
    PhaseAnalysisView(eutectic);
  } else if (eutectic.viewChoice == "2") {
    FractionVsCompositionView(eutectic);
  } else {
    FractionVsTemperatureView(eutectic);
  }
}

}  // namespace

void EutecticMain(frame::ScreenServices& screen) {
  Eutectic eutectic(screen);
  frame::StartProgram(screen, kProfile, screen.TitleCredits(), eutectic.moves, {});
  for (;;) {
    const std::string letter = DiagramMenu(screen);
    // ViewMenu runs before the body of SetUpView, so the state changes only once both answers are
    // in.
    SetUpView(eutectic, letter, ViewMenu(screen));
    ShowView(eutectic);
    if (frame::WaitKeyOrQuit(screen, kProfile) == frame::ViewEnd::quit) {
      frame::QuitToMenu(screen, kProfile);
    }
  }
}

}  // namespace eutectic
