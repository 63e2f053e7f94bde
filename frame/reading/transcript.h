#pragma once

#include <string>

#include "frame/reading/screen_parts.h"
#include "frame/reading/visible_lettering.h"
#include "frame/screen/raster.h"
#include "frame/screen/text_grid.h"

namespace frame {

// The reading form of the screen: the text a sighted student takes in, in the order they take
// it in, as UTF-8 lines (each ending in a line end, none with a blank at either end).
//
// The text grid's rows and the stroke lettering still shown are read together. A band at
// least a glyph high with no text across the whole width, where the picture runs no plot
// through, parts the screen top from bottom. Within a band the diagram and the panel beside it
// (a results table, a question, a legend) are parted at the rightmost empty column a glyph's
// advance wide that the picture leaves open, that no line of text crosses and whose two sides'
// rows do not line up (the columns of one table share their rows). Blocks are read one after
// the other with an empty line between them. Within a block a line takes its topmost glyph and
// every glyph whose pen row lies less than a glyph's height below it, read left to right; a
// gap of a glyph's advance or more, and any run of blanks, reads as one blank. Glyphs read as
// their characters (α, β, γ, ←, ...), a raised o just before a C as °C, and a rule of
// underscores not at all.
//
// A screen whose layout names its regions (frame/reading/screen_parts.h) is read region by
// region, in their order: each is led by a line of its name and a colon, and its lettering and
// text follow by the line rule above (a chart's upright title as one line first, its amounts at
// the grid lines last); what lies in no region is read by the rules above after the regions.
// Everywhere a label's glyphs stay together (two labels that overlap read one after the
// other), an arrow lettered under a phase's symbol reads on the symbol's line and the corner
// mark that letters the liquid field reads as L.
//
// Every backend reads it through its screen services (`Transcript(screen)`), at any time: the
// runner for --transcript, a window for the clipboard, the page for its text of the screen.
std::string Transcript(const TextGrid& text, const VisibleLettering& lettering,
                       const Raster& picture);
std::string Transcript(const TextGrid& text, const VisibleLettering& lettering,
                       const Raster& picture, const ScreenParts& parts);

}  // namespace frame
