#pragma once

#include <string_view>

#include "frame/lettering/label.h"
#include "frame/lettering/stroke_font.h"
#include "frame/services/screen_services.h"

namespace frame {

// Lettering on the program's screen: the labels of the stroke font drawn through the screen
// services, so that every label drawn is recorded with its text.

// Places the pen at virtual (x, y) in `colour` and draws the label; letting the same label
// again in the background colour erases it.
void LetterAt(ScreenServices& screen, float x, float y, const Label& label,
              int colour = kDefaultColour);

// Letters plain text from the pen in pieces of a few words (at most about nine glyphs each),
// one `DrawStrokes` call per piece, as long labels are drawn.
void DrawSpelledText(ScreenServices& screen, std::string_view text,
                     const Glyph& capitalC = glyph::C);

// Letters a number given as text (a sign position first), as `NumberLabel` spells it.
void DrawNumberLabel(ScreenServices& screen, std::string_view text);

}  // namespace frame
