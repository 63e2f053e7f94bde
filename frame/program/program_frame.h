#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "frame/program/program_profile.h"
#include "frame/services/screen_lettering.h"
#include "frame/services/screen_services.h"
#include "frame/settings/deployment_settings.h"

namespace frame {

// "press f1 to pause, another key to continue", printed by the animations.
inline constexpr std::string_view pauseHint = "press f1 to pause, another key to continue";

// The line picture on every title screen, in the pieces it is drawn in.
inline constexpr std::array<std::string_view, 4> kTitlePicture{
    "R8F12D4F5D1G1L5H1BR3BD1D3G1L2BR2F1D1G1F1D1G2L10H1L2H1L1H1BU31BL3G2L2G2L2G1D1G1D1G1D1G2D1G2D3F2"
    "D1R2BL1D4G1L1G1D3F1",
    "U1F2R2E1D3G1D2G1D2G2D2G3BR35BD8U8H8U5BD5D2G1D2BF8BL2H6L1H1L1H3L1H2L1H1L1H1L3H1L4BD7BL3F2R2F1R1"
    "F1R2F2R1F3BU51BR6L6G2L3",
    "BR8L3G1L2G1L3BR9L3G1L3G1L2G1L1BR15BU1L3G1L3G1L3G1L2G1BR17BU2L3G1L3G1L3G1L2G1L2G1L1G1BR18BU3L3G"
    "1L2G1L1G1L1G2L1G1L1G1BU3",
    "BR1G2BR15BU2L3G1L2G1L2G1L1G2BR8BU1L2G1L1G2L1G1D1G1L2BR10BU4L2G2L1G1L1G2L1G2BR10BU4D2G2L1BU1BL2"
    "E2",
};

// Start-up: hides the key legend, arms F10 (and F1 where the program pauses), switches to the
// graphics screen, builds the program's scaled moves into `moves`, then the program's own
// start-up data, and shows the title screen until a key is pressed.
void StartProgram(ScreenServices& screen, const ProgramProfile& program, const Credits& credits,
                  ScaledMoves& moves, const std::function<void()>& buildProgramData);

// A blank graphics screen with the cursor at row 1, column 1.
void FreshGraphicsScreen(ScreenServices& screen);

void TitleScreen(ScreenServices& screen, const ProgramProfile& program, const Credits& credits);

// Waits for any key (q included) and discards it.
void WaitAnyKey(ScreenServices& screen);

// The F10 handler: clears the screen and starts the suite's menu; never returns.
[[noreturn]] void ExitToMenu(ScreenServices& screen);

// The F1 handler of the animation programs: waits for a key, then the program goes on.
void PauseOnF1(ScreenServices& screen);

// How a program leaves when the student quits: the screen its profile names, then the menu.
[[noreturn]] void QuitToMenu(ScreenServices& screen, const ProgramProfile& program);

// A letter menu already written on the screen: where its prompts go and what it accepts.
struct LetterMenu {
  int promptRow;
  int repromptRow;
  std::span<const std::string_view> validLetters;
  std::string_view quitLetter;
  // Shows the whole menu screen again (fresh screen and menu text) when the prompts have run
  // off the bottom of the screen.
  std::function<void()> redrawMenu;
};

// Reads a letter choice, folding an upper-case first character to lower case; the quit letter
// leaves through `QuitToMenu`. Returns a valid letter.
std::string ReadLetterChoice(ScreenServices& screen, const ProgramProfile& program,
                             const LetterMenu& menu);

// Reads a number choice at the cursor, compared exactly with the valid answers of the
// program's number menu and asked again as its rule says; returns the valid answer (the caller
// acts on a quit number).
std::string ReadNumberChoice(ScreenServices& screen, const ProgramProfile& program);

enum class ViewEnd { again, quit };

// Letters the program's end-of-view line and waits for a key: q or Q quits, any other key
// goes again.
ViewEnd WaitKeyOrQuit(ScreenServices& screen, const ProgramProfile& program);

}  // namespace frame
