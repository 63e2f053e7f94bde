#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The icon every window of the suite shows in its title bar and the task bar: drawn by the
// suite's icon generator when the suite is built (draw_icon --cpp), so that opening a window
// draws nothing and the programs need no image library.
namespace icon {

inline constexpr int kWindowIconSize = 64;
inline constexpr std::size_t kWindowIconBytes =
    static_cast<std::size_t>(kWindowIconSize) * kWindowIconSize * 4;

// RGBA, row by row from the top, as DrawIcon(kWindowIconSize) draws it.
extern const std::array<std::uint8_t, kWindowIconBytes> kWindowIconPixels;

}  // namespace icon
