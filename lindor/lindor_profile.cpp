#include "lindor/lindor_profile.h"

#include <array>

namespace lindor {
namespace {

// The pen moves the diagrams and charts space their lettering with.
// clang-format off
constexpr std::array<frame::ScaledMoveRule, 4> kScaledMoves{{
    {&frame::ScaledMoves::right72,  'R', 72.0f},
    {&frame::ScaledMoves::right197, 'R', 197.0f},
    {&frame::ScaledMoves::right8,   'R', 8.0f},
    {&frame::ScaledMoves::right15,  'R', 15.0f},
}};
// clang-format on

}  // namespace

// clang-format off
constexpr frame::ProgramProfile kProfile{
    // title; frame width, column; version, column; authors' and press-key columns
    .title = {"KELMARIN",  30, 23, "ver. 1.0", 34, 19, 23},
    // x, whether x is a pixel x, y, and the line
    .viewEnd = {2.0f, false, 375.0f, "Press any key to continue or <q> to quit . . ."},
    // valid answers, the prompt asking again, its row (0: at the cursor), blanks over it first
    .numberMenu = {frame::DigitAnswers(3), "Please enter 1,2 or 3:", 11, false},
    .pausesOnF1 = false,
    .quit = frame::QuitScreen::text,
    .scaledMoves = kScaledMoves,
};
// clang-format on
static_assert(frame::FitsTheDeployedLines(kProfile.title));

}  // namespace lindor
