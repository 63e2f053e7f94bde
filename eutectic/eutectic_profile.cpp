/*
 * Holds the constant data that fits the shared program frame to this program: title layout,
 * closing prompt, number menu and scaled pen moves. EutecticMain and its menus hand it to the
 * frame's functions.
 */
#include "eutectic/eutectic_profile.h"

#include <array>

namespace eutectic {
namespace {

// clang-format off
constexpr std::array<frame::ScaledMoveRule, 4> kScaledMoves{{
    {&frame::ScaledMoves::right62,  'R', 62.0f},
    {&frame::ScaledMoves::right187, 'R', 187.0f},
    {&frame::ScaledMoves::right8,   'R', 8.0f},
    {&frame::ScaledMoves::right15,  'R', 15.0f},
}};
// clang-format on

}  // namespace

// The extern declaration in the included header gives this constant external linkage. The three
// accepted digits match the three branches of ShowView, so change both together.
constexpr frame::ProgramProfile kProfile{
    .title = {.title = "TORVANEX",
              .frameWidth = 30,
              .frameColumn = 23,
              .version = "ver. 1.0",
              .versionColumn = 34,
              .authorsColumn = 19,
              .pressKeyColumn = 23},
    .viewEnd = {.x = 0.0f,
                .xIsPixel = false,
                .y = 375.0f,
                .text = "Press any key to continue or <q> to quit . . ."},
    .numberMenu = {.validAnswers = frame::DigitAnswers(3),
                   .reprompt = "Please enter 1,2 or 3:",
                   .repromptRow = 11,
                   .blankRepromptRow = false},
    .pausesOnF1 = false,
    .quit = frame::QuitScreen::freshGraphics,
    .scaledMoves = kScaledMoves,
};

}  // namespace eutectic
