/*
 * Holds the constant data that fits the shared program frame to this program, from title layout to
 * quit screen.
 */
#include "fexal/fexal_profile.h"

namespace fexal {

// The eight answers match ChooseAndRun, where 1 to 7 run simulations and 8 quits; the reprompt row
// equals messageRow, 21.
constexpr frame::ProgramProfile kProfile{
    .title = {.title = "BALDRIQUE",
              .frameWidth = 27,
              .frameColumn = 25,
              .version = "ver. 1.2",
              .versionColumn = 33,
              .authorsColumn = 20,
              .pressKeyColumn = 24},
    .viewEnd = {.x = 0.0f,
                .xIsPixel = true,
                .y = 355.0f,
                .text = "Press any key to continue or <q> to quit. . ."},
    .numberMenu = {.validAnswers = frame::DigitAnswers(8),
                   .reprompt = "Enter a valid choice (1,2,3,4,5,6,7 or 8):",
                   .repromptRow = 21,
                   .blankRepromptRow = true},
    .pausesOnF1 = true,
    .quit = frame::QuitScreen::cleared,
    .scaledMoves = {},
};

}  // namespace fexal
