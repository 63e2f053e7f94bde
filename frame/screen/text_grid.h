#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/screen/raster.h"

namespace frame {

inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellSize = 8;

// The 80 x 25 text grid drawn into the picture: each character is printed opaque into its
// 8 x 8 cell. Beside the picture it keeps which character was last printed in each cell
// (graphics do not change that record), and for the reading form of the screen when it was
// printed and whether a drawing has covered it since. Rows and columns count from 1.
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
  char Character(int row, int column) const;

  // Cells printed so far (blanks and erasures included) and times the grid has scrolled: the
  // stamps that tell lettering drawn before a print or a scroll from lettering drawn after.
  std::uint64_t Prints() const { return prints_; }
  std::uint32_t Scrolls() const { return scrolls_; }
  // The `Prints()` count just after the cell was last printed; 0 for one not printed since the
  // grid was reset.
  std::uint64_t PrintedAt(int row, int column) const;
  // A drawing has covered the cell (its middle lies under a block or an erasure) since it
  // was printed.
  void CoverCell(int row, int column);
  bool Covered(int row, int column) const;

 private:
  struct CellStamp {
    std::uint64_t printedAt = 0;
    bool covered = false;
  };

  void DrawCell(int row, int column, char character);
  void ScrollUp();
  static bool InGrid(int row, int column);
  CellStamp& StampOf(int row, int column);
  const CellStamp& StampOf(int row, int column) const;

  Raster& raster_;
  std::array<std::array<char, kTextColumns>, kTextRows> cells_ = BlankCells();
  // When each cell was printed and whether it has been covered since.
  std::array<std::array<CellStamp, kTextColumns>, kTextRows> stamps_{};
  std::uint64_t prints_ = 0;
  std::uint32_t scrolls_ = 0;
  int row_ = 1;
  int column_ = 1;

  static std::array<std::array<char, kTextColumns>, kTextRows> BlankCells();
};

}  // namespace frame
