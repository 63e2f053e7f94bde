/*
 * Letters plain text with the narrow C, drawn at once from a given position or returned as a label
 * for the caller.
 */
#include "solidify/lettering.h"

#include "frame/services/screen_lettering.h"

namespace solidify {

void LetterText(frame::ScreenServices& screen, float x, float y, std::string_view text,
                const frame::Label& lead) {
  frame::LetterAt(screen, x, y, lead);
  frame::DrawSpelledText(screen, text, frame::glyph::Cnarrow);
}

frame::Label SpellNarrow(std::string_view text) {
  return frame::Spell(text, frame::glyph::Cnarrow);
}

}  // namespace solidify
