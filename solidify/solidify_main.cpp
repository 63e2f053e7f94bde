/*
 * Keeps one Solidify state for the whole run and loops over it: show the menu, read a choice, play
 * that animation, wait for a key. The start-up and grid values are set once before the loop and
 * reused by the animations. The menu's "5" and the quit answer after an animation both leave
 * through QuitToMenu.
 */
#include "solidify/solidify_main.h"

#include <string_view>

#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "solidify/scripts.h"
#include "solidify/solidify.h"
#include "solidify/solidify_profile.h"

namespace solidify {
namespace {

void ShowMenu(frame::ScreenServices& screen) {
  frame::FreshGraphicsScreen(screen);
  screen.MoveCursor(3, 1, false);
  for (std::string_view line :
       {"Which diagram would you like to observe?", "", "1.  Isomorphous alloy", "",
        "2.  Non-eutectic alloy in a eutectic system", "", "3.  Eutectic alloy", "",
        "4.  Hypereutectic alloy", "", "5.  QUIT", ""}) {
    screen.PrintText(line, true);
  }
}

void Animate(Solidify& solidify) {
  const std::string& choice = solidify.menuChoice;
  if (choice == "1") {
    AnimateIsomorphous(solidify);
  } else if (choice == "2") {
    AnimateNonEutectic(solidify);
  } else if (choice == "3") {
    AnimateEutectic(solidify);
  } else {
    // Takes whatever is not "1", "2" or "3"; "5" has already left in SolidifyMain, so "4" remains.
    AnimateHypereutectic(solidify);
  }
}

}  // namespace

void SetStartUpValues(Solidify& solidify) {
  solidify.pi = 3.1415927f;
  // On a 640 by 200 screen this gives 116363.52 / 256000 = 0.4545, or 1 / 2.2.
  solidify.circleAspect = 581.8176f * frame::screenHeight / (400.0f * frame::screenWidth);
  solidify.numberPrefix = solidify.moves.left40;
}

void SetGridValues(Solidify& solidify) {
  solidify.gridLeft = frame::ScaleX(80.0f);
  solidify.gridRight = frame::ScaleX(330.0f);
  // Ten columns of (330 - 80) / 10 = 25 virtual units; the ten rows below are 17 virtual units
  // high, 8.5 pixels.
  solidify.columnStep = (solidify.gridRight - solidify.gridLeft) / 10.0f;
  solidify.gridTop = frame::ScaleY(15.0f);
  solidify.gridBottom = frame::ScaleY(185.0f);
  solidify.rowStep = (solidify.gridBottom - solidify.gridTop) / 10.0f;
}

void SolidifyMain(frame::ScreenServices& screen) {
  Solidify solidify(screen);
  frame::StartProgram(screen, kProfile, screen.TitleCredits(), solidify.moves,
                      [&solidify] { SetStartUpValues(solidify); });
  SetGridValues(solidify);
  for (;;) {
    ShowMenu(screen);
    solidify.menuChoice = frame::ReadNumberChoice(screen, kProfile);
    // Relies on QuitToMenu not returning: otherwise "5" would reach Animate and play the last
    // animation.
    if (solidify.menuChoice == "5") frame::QuitToMenu(screen, kProfile);
    Animate(solidify);
    if (frame::WaitKeyOrQuit(screen, kProfile) == frame::ViewEnd::quit) {
      frame::QuitToMenu(screen, kProfile);
    }
  }
}

}  // namespace solidify
