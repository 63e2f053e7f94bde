/*
 * Builds labels of repeated glyphs and letters plain text from a given position.
 */
#include "lindor/lettering.h"

#include "frame/stroke_font.h"

namespace lindor {

frame::Label RepeatedGlyph(const frame::Glyph& glyph, int count) {
  frame::Label label;
  for (int i = 0; i < count; ++i) label += glyph;
  return label;
}

void LetterText(frame::ScreenServices& screen, float x, float y, std::string_view text) {
  // The empty label sets the start; DrawSpelledText takes no position.
  frame::LetterAt(screen, x, y, frame::Label{});
  frame::DrawSpelledText(screen, text);
}

}  // namespace lindor
