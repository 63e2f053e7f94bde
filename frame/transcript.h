#pragma once

#include <string>

#include "raster.h"
#include "screen_services.h"
#include "text_grid.h"
#include "visible_lettering.h"

namespace frame {

// The reading form of the screen: the text a sighted student takes in, in the order they take
// it in, as UTF-8 lines (each ending in a line end, none with a blank at either end).
//
// The text grid's rows and the stroke lettering still shown are read together. The screen
// falls into blocks where a band at least a glyph high holds no text across its whole width,
// and where an empty column at least a glyph's advance wide parts text whose rows do not line
// up (a diagram and the table or legends beside it; the columns of one table share their
// rows). Blocks are read one after the other, top to bottom and left to right, with an empty
// line between them. Within a block a line takes its topmost glyph and every glyph whose pen
// row lies less than a glyph's height below it, read left to right; a gap wider than a glyph's
// advance, and any run of blanks, reads as one blank. Glyphs read as their characters (α, β,
// γ, ←, ...), a raised o just before a C as the degree sign, and a rule of underscores not
// at all.
//
// Every backend calls it with its screen services, at any time: the runner for --transcript,
// a window for the clipboard, the page for its text of the screen.
std::string Transcript(const ScreenServices& screen);
std::string Transcript(const TextGrid& text, const VisibleLettering& lettering,
                       const Raster& picture);

}  // namespace frame
