#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/lettering/label.h"

namespace frame {

// A rectangle of pixels, both edges included.
struct PixelBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = -1;
  std::int64_t bottom = -1;

  bool Empty() const { return right < left || bottom < top; }
  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
  std::int64_t MiddleX() const { return left + (right - left) / 2; }
  std::int64_t MiddleY() const { return top + (bottom - top) / 2; }
  // The smallest box holding both (an empty box adds nothing).
  PixelBox Joined(const PixelBox& other) const;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The glyphs of the stroke font stand on a middle line: capitals reach 5 pixels above the pen
// and 3 below it, and the pen moves on 8 pixels from one glyph to the next.
inline constexpr std::int64_t kGlyphAdvance = 8;
inline constexpr std::int64_t kGlyphHeight = 8;
inline constexpr std::int64_t kGlyphAbovePen = 5;
inline constexpr std::int64_t kGlyphBelowPen = 3;

// One glyph of a label as it lands on the screen: its character, the pen where it starts and
// where it leaves the pen, and the pixels its strokes can light (`ink`, empty for a blank).
struct PlacedGlyph {
  std::string text;
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t endX = 0;
  std::int64_t endY = 0;
  PixelBox ink;

  // The area the glyph stands for: its ink and the glyph-high strip the pen crosses, so that
  // a blank has one too.
  PixelBox Cell() const;
  friend bool operator==(const PlacedGlyph&, const PlacedGlyph&) = default;
};

// Splits a label drawn from the pen (penX, penY) into its glyphs: the stroke strings are the
// glyphs' identity, so each character of the text is found as one of the font's glyphs for it
// and the strokes between them are pen moves. A character the strokes do not spell (a label
// put together by hand) and those after it stand one advance apart from where the pen is.
std::vector<PlacedGlyph> PlaceGlyphs(const Label& label, std::int64_t penX, std::int64_t penY);

}  // namespace frame
