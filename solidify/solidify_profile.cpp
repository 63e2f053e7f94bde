#include "solidify/solidify_profile.h"

namespace solidify {

constexpr frame::ProgramProfile kProfile{
    .title = {.title = "SOMBRELLA",
              .frameWidth = 26,
              .frameColumn = 25,
              .version = "ver. 1.2",
              .versionColumn = 34,
              .authorsColumn = 20,
              .pressKeyColumn = 24},
    .viewEnd = {.x = 0.0f,
                .xIsPixel = true,
                .y = 355.0f,
                .text = "Press any key to continue or <q> to quit. . ."},
    .numberMenu = {.validAnswers = frame::DigitAnswers(5),
                   .reprompt = "Enter a valid choice (1,2,3,4 or 5):",
                   .repromptRow = 0,
                   .blankRepromptRow = false},
    .pausesOnF1 = true,
    .quit = frame::QuitScreen::freshGraphics,
    .scaledMoves = {},
};

}  // namespace solidify
