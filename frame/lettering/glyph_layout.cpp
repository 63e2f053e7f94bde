#include "frame/lettering/glyph_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "frame/lettering/stroke_font.h"
#include "frame/screen/stroke_walk.h"

namespace frame {
namespace {

struct Pen {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

PixelBox PointBox(std::int64_t x, std::int64_t y) { return {x, y, x, y}; }

// Follows one stroke command from `at` in `strokes`, moving the pen and widening `ink` by the
// line it draws; returns where the next command starts. The grammar is the raster's.
std::size_t FollowCommand(std::string_view strokes, std::size_t at, Pen& pen, PixelBox& ink) {
  std::optional<PenMove> move;
  at = ReadStrokeCommand(strokes, at, pen.x, pen.y, move);
  if (move && move->draws) {
    ink = ink.Joined(PointBox(move->fromX, move->fromY)).Joined(PointBox(move->toX, move->toY));
  }
  return at;
}

// Whether `glyph` is spelled at `at`, ending where a command ends (not inside a longer count).
bool SpelledAt(std::string_view strokes, std::size_t at, const Glyph& glyph) {
  if (glyph.strokes.empty() ||
      strokes.substr(at).substr(0, glyph.strokes.size()) != glyph.strokes) {
    return false;
  }
  const std::size_t end = at + glyph.strokes.size();
  return end == strokes.size() ||
         !(strokes[end] == ' ' || (strokes[end] >= '0' && strokes[end] <= '9'));
}

// The font's glyph for `character` spelled at `at`, the longest one where variants share a
// beginning.
const Glyph* GlyphSpelledAt(std::string_view strokes, std::size_t at, std::string_view character) {
  const Glyph* found = nullptr;
  if (at >= strokes.size()) return nullptr;
  for (const Glyph& glyph : FontGlyphs()) {
    // The first stroke character and the text's first byte rule out nearly every glyph.
    if (glyph.strokes.empty() || glyph.strokes[0] != strokes[at] || glyph.text.empty() ||
        glyph.text[0] != character[0] || glyph.text != character ||
        !SpelledAt(strokes, at, glyph)) {
      continue;
    }
    if (found == nullptr || glyph.strokes.size() > found->strokes.size()) found = &glyph;
  }
  return found;
}

// The characters of a UTF-8 text, one by one.
std::vector<std::string_view> CharactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    length = std::min(length, text.size() - i);
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

}  // namespace

PixelBox PixelBox::Joined(const PixelBox& other) const {
  if (other.Empty()) return *this;
  if (Empty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

PixelBox PlacedGlyph::Cell() const {
  const PixelBox strip{std::min(x, endX), y - kGlyphAbovePen, std::max(x, endX - 1),
                       y + kGlyphBelowPen};
  return ink.Joined(strip);
}

std::vector<PlacedGlyph> PlaceGlyphs(const Label& label, std::int64_t penX, std::int64_t penY) {
  const std::string_view strokes = label.strokes;
  const std::vector<std::string_view> characters = CharactersOf(label.text);
  std::vector<PlacedGlyph> glyphs;
  glyphs.reserve(characters.size());
  Pen pen{penX, penY};
  std::size_t at = 0;
  std::size_t next = 0;
  while (next < characters.size()) {
    // Pen moves come before the glyph; when none leads to it the rest is laid out by hand.
    const Pen before = pen;
    const std::size_t start = at;
    const Glyph* glyph = nullptr;
    PixelBox moved;
    while ((glyph = GlyphSpelledAt(strokes, at, characters[next])) == nullptr &&
           at < strokes.size()) {
      at = FollowCommand(strokes, at, pen, moved);
    }
    if (glyph == nullptr) {
      pen = before;
      at = start;
      break;
    }
    PlacedGlyph placed{std::string(characters[next]), pen.x, pen.y, 0, 0, {}};
    const std::size_t end = at + glyph->strokes.size();
    while (at < end) at = FollowCommand(strokes, at, pen, placed.ink);
    placed.endX = pen.x;
    placed.endY = pen.y;
    glyphs.push_back(std::move(placed));
    ++next;
  }
  for (; next < characters.size(); ++next) {
    const PixelBox cell{pen.x, pen.y - kGlyphAbovePen, pen.x + kGlyphAdvance - 1,
                        pen.y + kGlyphBelowPen};
    const bool blank = characters[next] == " ";
    glyphs.push_back(PlacedGlyph{std::string(characters[next]), pen.x, pen.y, pen.x + kGlyphAdvance,
                                 pen.y, blank ? PixelBox{} : cell});
    pen.x += kGlyphAdvance;
  }
  return glyphs;
}

}  // namespace frame
