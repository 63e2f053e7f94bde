#pragma once

#include <array>
#include <string_view>

namespace menu {

// One line of the menu: the key that starts the program, its name, and what it teaches.
struct ProgramEntry {
  std::string_view key;
  std::string_view name;
  std::string_view teaches;
};

// clang-format off
inline constexpr std::array<ProgramEntry, 4> kPrograms{{
    {"1", "lindor",   "phase diagrams: phases, compositions and the lever rule"},
    {"2", "eutectic", "eutectic diagrams: phases, amounts and fraction charts"},
    {"3", "fexal",    "heat treatments: precipitation hardening and 1080 steel"},
    {"4", "solidify", "solidification of four alloys and their microstructures"},
}};
// clang-format on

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
inline constexpr std::string_view kMenuPrompt =
    "Press 1, 2, 3 or 4 to start a program, q or Esc to leave.";

}  // namespace menu
