#include "fexal/fexal_main.h"

#include <array>
#include <string>
#include <string_view>

#include "fexal/fexal.h"
#include "fexal/fexal_profile.h"
#include "fexal/precipitation_hardening.h"
#include "fexal/simulation_frame.h"
#include "fexal/steel_runs.h"
#include "frame/program/program_frame.h"

namespace fexal {
namespace {

// clang-format off
constexpr std::array<std::string_view, 20> kMenuLines{
    "Which simulation would you like to observe?", "",
    "1.  Precipitation Hardening", "",
    "The following are treatments of 1080 Steel:", "",
    "2.  Furnace Anneal", "",
    "3.  Normalize Anneal (Air Anneal)", "",
    "4.  Quench and Temper", "",
    "5.  Martempering (Interrupted Quench)", "",
    "6.  Austempering", "",
    "7.  Spheroidizing", "",
    "8.  QUIT", "",
};
// clang-format on

// The simulation of a steel answer, "2" to "7"; none for any other answer.
using Simulation = void (*)(Fexal& fexal);

Simulation SteelSimulation(std::string_view choice) {
  if (choice == "2") return RunFurnaceAnneal;
  if (choice == "3") return RunNormalize;
  if (choice == "4" || choice == "7") return RunQuenchAndTemper;
  if (choice == "5") return RunMartemper;
  if (choice == "6") return RunAustemper;
  return nullptr;
}

// The menu on a fresh screen; every answer but the exact digits is asked again on row 21, as
// the program's number menu rule says. Returns when a simulation has run.
void ChooseAndRun(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  frame::FreshGraphicsScreen(screen);
  for (std::string_view line : kMenuLines) screen.PrintText(line, true);
  fexal.menuChoice = frame::ReadNumberChoice(screen, kProfile);
  if (fexal.menuChoice == "8") frame::QuitToMenu(screen, kProfile);
  PrepareSimulation(fexal);
  if (fexal.menuChoice == "1") {
    RunPrecipitationHardening(fexal);
    return;
  }
  if (const Simulation simulation = SteelSimulation(fexal.menuChoice)) simulation(fexal);
}

}  // namespace

void FexalMain(frame::ScreenServices& screen) {
  Fexal fexal(screen);
  frame::StartProgram(screen, kProfile, screen.TitleCredits(), fexal.moves, {});
  for (;;) {
    ChooseAndRun(fexal);
    if (frame::WaitKeyOrQuit(screen, kProfile) == frame::ViewEnd::quit) {
      frame::QuitToMenu(screen, kProfile);
    }
  }
}

}  // namespace fexal
