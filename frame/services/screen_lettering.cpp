/*
 * Draws labels with the screen's pen, which LetterAt first places and colours, while the other two
 * functions go on from where it stands.
 */
#include "frame/services/screen_lettering.h"

#include "frame/screen/drawing_space.h"

namespace frame {

void LetterAt(ScreenServices& screen, float x, float y, const Label& label, int colour) {
  screen.PlotPoint(ScaleX(x), ScaleY(y), colour);
  screen.DrawStrokes(label);
}

void DrawSpelledText(ScreenServices& screen, std::string_view text, const Glyph& capitalC) {
  constexpr std::size_t kLongestPiece = 9;
  while (!text.empty()) {
    // Whole words (each with its following blank) while they fit; a longer word alone.
    std::size_t end = 0;
    // "iron carbon" splits into "iron " and "carbon", as both together exceed nine characters. The
    // test end > 0 lets an overlong first word through; without it the piece would be empty and
    // the outer loop would not end.
    while (end < text.size()) {
      std::size_t wordEnd = text.find(' ', end);
      wordEnd = wordEnd == std::string_view::npos ? text.size() : wordEnd + 1;
      if (end > 0 && wordEnd > kLongestPiece) break;
      end = wordEnd;
    }
    screen.DrawStrokes(Spell(text.substr(0, end), capitalC));
    text.remove_prefix(end);
  }
}

void DrawNumberLabel(ScreenServices& screen, std::string_view text) {
  screen.DrawStrokes(NumberLabel(text));
}

}  // namespace frame
