/*
 * Draws a fixed list of programs once, then loops on typed keys, starting the program whose digit
 * matches until q or Q returns to the caller.
 */
#include "web/start_menu.h"

#include <array>
#include <string>
#include <string_view>

namespace web {
namespace {

struct MenuLine {
  std::string_view key;
  std::string_view program;
};

// clang-format off
constexpr std::array<MenuLine, 4> kMenuLines{{
    {"1", "lindor"},
    {"2", "eutectic"},
    {"3", "fexal"},
    {"4", "solidify"},
}};
// clang-format on

}  // namespace

void StartMenu(frame::ScreenServices& screen) {
  screen.SetScreenMode(2);
  screen.MoveCursor(3, 20);
  screen.PrintText("Metallurgy coursework", true);
  for (std::size_t i = 0; i < kMenuLines.size(); ++i) {
    // The four entries land on 6, 8, 10 and 12; a sixth would reach 16, where the prompt stands.
    screen.MoveCursor(6 + 2 * static_cast<int>(i), 24);
    screen.PrintText(std::string(kMenuLines[i].key) + "  " + std::string(kMenuLines[i].program),
                     true);
  }
  screen.MoveCursor(16, 20);
  screen.PrintText("Press the number of a program, q to leave", true);
  for (;;) {
    const std::string key = screen.WaitKey();
    if (key == "q" || key == "Q") return;
    // A key that matches no entry falls through, and the loop waits for another.
    for (const MenuLine& line : kMenuLines) {
      if (key == line.key) screen.RunProgram(line.program);
    }
  }
}

}  // namespace web
