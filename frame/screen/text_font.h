#pragma once
#include <array>
#include <cstdint>
namespace frame {
// One 8 x 8 cell of the text grid's font: eight rows from top to bottom, the most significant
// bit of a row is the cell's leftmost pixel.
using TextGlyph = std::array<std::uint8_t, 8>;
// The glyph of a printable ASCII character (32..126); any other code gives the blank cell.
const TextGlyph& TextFontGlyph(unsigned char code);
}  // namespace frame
