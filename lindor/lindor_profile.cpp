#include "lindor/lindor_profile.h"

#include <array>

namespace lindor {
namespace {

// clang-format off
constexpr std::array<frame::ScaledMoveRule, 4> kScaledMoves{{
    {&frame::ScaledMoves::right72,  'R', 72.0f},
    {&frame::ScaledMoves::right197, 'R', 197.0f},
    {&frame::ScaledMoves::right8,   'R', 8.0f},
    {&frame::ScaledMoves::right15,  'R', 15.0f},
}};
// clang-format on

}  // namespace

constexpr frame::ProgramProfile kProfile{
    .title = {.title = "KELMARIN",
              .frameWidth = 30,
              .frameColumn = 23,
              .version = "ver. 1.0",
              .versionColumn = 34,
              .authorsColumn = 19,
              .pressKeyColumn = 23},
    .viewEnd = {.x = 2.0f,
                .xIsPixel = false,
                .y = 375.0f,
                .text = "Press any key to continue or <q> to quit . . ."},
    .numberMenu = {.validAnswers = frame::DigitAnswers(3),
                   .reprompt = "Please enter 1,2 or 3:",
                   .repromptRow = 11,
                   .blankRepromptRow = false},
    .pausesOnF1 = false,
    .quit = frame::QuitScreen::text,
    .scaledMoves = kScaledMoves,
};

}  // namespace lindor
