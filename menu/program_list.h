#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "suite/program_list.h"

namespace menu {

// Where the menu puts its lines: rows and columns of the text grid, and the virtual point
// where its notice is lettered.
struct MenuLayout {
  int titleRow;
  int titleColumn;
  int firstProgramRow;
  int keyColumn;
  int nameColumn;
  int teachesColumn;
  int leaveRow;
  int promptRow;
  int promptColumn;
  float noticeX;
  float noticeY;
};

inline constexpr MenuLayout kMenuLayout{11, 27, 14, 5, 9, 19, 19, 23, 12, 32.0f, 330.0f};

inline constexpr std::string_view kMenuTitle = "Metallurgy Coursework Suite";
inline constexpr std::string_view kLeaveLine = "leave the suite";

// The programs' lines stand between the title and the leave line, each on one row, and each
// program is started by one digit.
static_assert(suite::kPrograms.size() <= 9);
static_assert(kMenuLayout.firstProgramRow + static_cast<int>(suite::kPrograms.size()) <=
              kMenuLayout.leaveRow);
static_assert([] {
  for (const suite::ProgramListing& program : suite::kPrograms) {
    if (program.name.size() >= kMenuLayout.teachesColumn - kMenuLayout.nameColumn) return false;
    if (kMenuLayout.teachesColumn - 1 + program.menuLine.size() > 80) return false;
  }
  return true;
}());

// The key that starts the program at `index` of the list: its place, counted from 1.
constexpr char ProgramKey(std::size_t index) { return static_cast<char>('1' + index); }

// "Press 1, 2, 3 or 4 to start a program, q or Esc to leave."
inline std::string MenuPrompt() {
  static constexpr std::array<char, 9> kDigits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  std::array<std::string_view, suite::kPrograms.size()> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = std::string_view(&kDigits[i], 1);
  return "Press " + suite::ChoiceInWords(keys) + " to start a program, q or Esc to leave.";
}

}  // namespace menu
