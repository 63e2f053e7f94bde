#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace frame {

// One move of the pen in a stroke string, in whole pixels; `draws` is false for a blank move.
struct PenMove {
  std::int64_t fromX;
  std::int64_t fromY;
  std::int64_t toX;
  std::int64_t toY;
  bool draws;
};

struct StrokeStep {
  int dx;
  int dy;
};

// The eight directions of the stroke commands: up, down, left, right and the four diagonals.
constexpr std::optional<StrokeStep> StrokeDirectionOf(char command) {
  switch (command) {
    case 'U': return StrokeStep{0, -1};
    case 'D': return StrokeStep{0, 1};
    case 'L': return StrokeStep{-1, 0};
    case 'R': return StrokeStep{1, 0};
    case 'E': return StrokeStep{1, -1};
    case 'F': return StrokeStep{1, 1};
    case 'G': return StrokeStep{-1, 1};
    case 'H': return StrokeStep{-1, -1};
    default: return std::nullopt;
  }
}

// Reads turtle-graphics stroke commands from the pen and hands each move to `visit`, in order;
// the pen ends where the last command leaves it. Each command: optional B (move only),
// optional N (come back afterwards), a direction U D L R E F G H and an optional count
// (default 1); blanks are ignored, and a letter that is no direction is skipped with its
// count. The raster paints these moves; the suite's icon redraws the same moves as vectors.
template <typename Visit>
void WalkStrokes(std::string_view commands, std::int64_t& penX, std::int64_t& penY,
                 Visit&& visit) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < commands.size() && commands[i] == ' ') ++i;
  };
  while (i < commands.size()) {
    bool draw = true;
    bool comeBack = false;
    skipBlanks();
    if (i < commands.size() && commands[i] == 'B') {
      draw = false;
      ++i;
      skipBlanks();
    }
    if (i < commands.size() && commands[i] == 'N') {
      comeBack = true;
      ++i;
      skipBlanks();
    }
    if (i >= commands.size()) break;
    const std::optional<StrokeStep> step = StrokeDirectionOf(commands[i++]);
    skipBlanks();
    std::int64_t count = 1;
    if (i < commands.size() && commands[i] >= '0' && commands[i] <= '9') {
      count = 0;
      while (i < commands.size() && commands[i] >= '0' && commands[i] <= '9') {
        count = std::min<std::int64_t>(count * 10 + (commands[i] - '0'), 1 << 28);
        ++i;
        skipBlanks();
      }
    }
    if (!step) continue;
    const std::int64_t toX = std::clamp<std::int64_t>(penX + step->dx * count, -(1 << 28), 1 << 28);
    const std::int64_t toY = std::clamp<std::int64_t>(penY + step->dy * count, -(1 << 28), 1 << 28);
    visit(PenMove{penX, penY, toX, toY, draw});
    if (!comeBack) {
      penX = toX;
      penY = toY;
    }
  }
}

}  // namespace frame
