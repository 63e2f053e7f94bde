/*
 * Keeps the characters, the cell stamps and the pixels of the text screen in step. A character
 * goes from Put through DrawCell, which writes the three together; on the last row NewLine goes on
 * to ScrollUp, which shifts the three together. Rows and columns count from 1 and lose 1 when they
 * index an array. DrawCell and StampOf do this unchecked, so their callers must already hold a
 * position inside the grid.
 */
#include "frame/screen/text_grid.h"

#include <algorithm>

#include "frame/screen/text_font.h"

namespace frame {

std::array<std::array<char, kTextColumns>, kTextRows> TextGrid::BlankCells() {
  std::array<std::array<char, kTextColumns>, kTextRows> cells{};
  for (auto& row : cells) row.fill(' ');
  return cells;
}

// prints_ and scrolls_ run on, so a count noted before the reset stays below the stamp of a later
// print.
void TextGrid::Reset() {
  cells_ = BlankCells();
  stamps_ = {};
  row_ = 1;
  column_ = 1;
}

void TextGrid::MoveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kTextRows);
  column_ = std::clamp(column, 1, kTextColumns);
}

void TextGrid::Put(char character) {
  // A full row wraps only when another character comes, so a row can be filled to column 80
  // without scrolling the screen.
  if (column_ > kTextColumns) NewLine();
  DrawCell(row_, column_, character);
  ++column_;
}

void TextGrid::NewLine() {
  column_ = 1;
  if (row_ == kTextRows) {
    ScrollUp();
  } else {
    ++row_;
  }
}

// From column 81, a full row, this clears column 80. From column 1 it goes to column 80 of the row
// above, wherever that row's text ended; at row 1, column 1 it does nothing.
void TextGrid::EraseBack() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kTextColumns;
  } else {
    return;
  }
  DrawCell(row_, column_, ' ');
}

void TextGrid::TabTo(int column) {
  column = std::clamp(column, 1, kTextColumns);
  // Going from column 10 to 5 starts a new row and prints four blanks, leaving the cursor on 5.
  if (column_ > column) NewLine();
  while (column_ < column) Put(' ');
}

std::string TextGrid::Line(int row) const {
  if (row < 1 || row > kTextRows) return {};
  const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
  std::string line(cells.begin(), cells.end());
  // In a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

bool TextGrid::InGrid(int row, int column) {
  return row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns;
}

TextGrid::CellStamp& TextGrid::StampOf(int row, int column) {
  return stamps_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

const TextGrid::CellStamp& TextGrid::StampOf(int row, int column) const {
  return stamps_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

char TextGrid::Character(int row, int column) const {
  if (!InGrid(row, column)) return ' ';
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::uint64_t TextGrid::PrintedAt(int row, int column) const {
  return InGrid(row, column) ? StampOf(row, column).printedAt : 0;
}

void TextGrid::CoverCell(int row, int column) {
  if (InGrid(row, column)) StampOf(row, column).covered = true;
}

bool TextGrid::Covered(int row, int column) const {
  return InGrid(row, column) && StampOf(row, column).covered;
}

void TextGrid::DrawCell(int row, int column, char character) {
  cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = character;
  // The count rises before it is stored, so the first stamp is 1 and 0 stays free for "not
  // printed". A new print also ends any covering.
  StampOf(row, column) = CellStamp{++prints_, false};
  const TextGlyph& glyph = TextFontGlyph(static_cast<unsigned char>(character));
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      // x = 0 reads bit 7. Unlit pixels are written too, which wipes whatever was drawn in the
      // cell.
      const bool lit = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1u;
      raster_.SetPixel(left + x, top + y, lit);
    }
  }
}

void TextGrid::ScrollUp() {
  raster_.ScrollUp(kCellSize);
  // The rotation brings the old top row to the bottom, where it must be blanked.
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
  cells_.back().fill(' ');
  std::rotate(stamps_.begin(), stamps_.begin() + 1, stamps_.end());
  stamps_.back() = {};
  ++scrolls_;
}

}  // namespace frame
