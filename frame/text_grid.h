#pragma once

#include <array>
#include <string>

#include "raster.h"

namespace frame {

inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellSize = 8;

// The 80 x 25 text grid drawn into the picture: each character is printed opaque into its
// 8 x 8 cell. Beside the picture it keeps which character was last printed in each cell
// (graphics do not change that record). Rows and columns count from 1.
class TextGrid {
 public:
  explicit TextGrid(Raster& raster) : raster_(raster) {}

  // Blanks the record and puts the cursor at row 1, column 1 (the picture is cleared by its
  // owner).
  void Reset();
  void MoveCursor(int row, int column);
  int Row() const { return row_; }
  // The column the next character goes to; 81 when the row is full and the next character
  // wraps.
  int Column() const { return column_; }

  // Prints one character at the cursor; past column 80 it wraps, below row 25 it scrolls.
  void Put(char character);
  void NewLine();
  // Removes the character before the cursor (its cell is cleared) and moves back onto it.
  void EraseBack();
  // Moves on to `column`, printing blanks; a column already passed goes to the next row.
  void TabTo(int column);

  // The characters last printed in a row, trailing blanks trimmed.
  std::string Line(int row) const;

 private:
  void DrawCell(int row, int column, char character);
  void ScrollUp();

  Raster& raster_;
  std::array<std::array<char, kTextColumns>, kTextRows> cells_ = BlankCells();
  int row_ = 1;
  int column_ = 1;

  static std::array<std::array<char, kTextColumns>, kTextRows> BlankCells();
};

}  // namespace frame
