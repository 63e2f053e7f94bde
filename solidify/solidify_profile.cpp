#include "solidify/solidify_profile.h"

namespace solidify {

// clang-format off
constexpr frame::ProgramProfile kProfile{
    // title; frame width, column; version, column; authors' and press-key columns
    .title = {"SOMBRELLA", 26, 25, "ver. 1.2", 34, 20, 24},
    // x, whether x is a pixel x, y, and the line
    .viewEnd = {0.0f, true, 355.0f, "Press any key to continue or <q> to quit. . ."},
    // valid answers, the prompt asking again, its row (0: at the cursor), blanks over it first
    .numberMenu = {frame::DigitAnswers(5), "Enter a valid choice (1,2,3,4 or 5):", 0, false},
    .pausesOnF1 = true,
    .quit = frame::QuitScreen::freshGraphics,
    .scaledMoves = {},
};
// clang-format on
static_assert(frame::FitsTheDeployedLines(kProfile.title));

}  // namespace solidify
