#pragma once

#include <algorithm>
#include <cstddef>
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

// Reads the one turtle-graphics stroke command that starts at `at` (blanks before it
// skipped) and returns where the next one starts. A command is: optional B (move only),
// optional N (come back afterwards), a direction U D L R E F G H and an optional count
// (default 1); blanks are ignored, and a letter that is no direction is skipped with its
// count (no `move` then). The pen follows the move unless the command comes back; it stays
// within 2^28 pixels of the origin.
inline std::size_t ReadStrokeCommand(std::string_view commands, std::size_t at, std::int64_t& penX,
                                     std::int64_t& penY, std::optional<PenMove>& move) {
  move.reset();
  const auto skipBlanks = [&] {
    while (at < commands.size() && commands[at] == ' ') ++at;
  };
  bool draw = true;
  bool comeBack = false;
  skipBlanks();
  if (at < commands.size() && commands[at] == 'B') {
    draw = false;
    ++at;
    skipBlanks();
  }
  if (at < commands.size() && commands[at] == 'N') {
    comeBack = true;
    ++at;
    skipBlanks();
  }
  if (at >= commands.size()) return at;
  const std::optional<StrokeStep> step = StrokeDirectionOf(commands[at++]);
  skipBlanks();
  std::int64_t count = 1;
  if (at < commands.size() && commands[at] >= '0' && commands[at] <= '9') {
    count = 0;
    while (at < commands.size() && commands[at] >= '0' && commands[at] <= '9') {
      count = std::min<std::int64_t>(count * 10 + (commands[at] - '0'), 1 << 28);
      ++at;
      skipBlanks();
    }
  }
  if (!step) return at;
  const std::int64_t toX = std::clamp<std::int64_t>(penX + step->dx * count, -(1 << 28), 1 << 28);
  const std::int64_t toY = std::clamp<std::int64_t>(penY + step->dy * count, -(1 << 28), 1 << 28);
  move = PenMove{penX, penY, toX, toY, draw};
  if (!comeBack) {
    penX = toX;
    penY = toY;
  }
  return at;
}

// Reads turtle-graphics stroke commands from the pen and hands each move to `visit`, in order;
// the pen ends where the last command leaves it. The raster paints these moves; the suite's
// icon redraws the same moves as vectors, and the screen's text finds its glyphs by them.
template <typename Visit>
void WalkStrokes(std::string_view commands, std::int64_t& penX, std::int64_t& penY, Visit&& visit) {
  std::optional<PenMove> move;
  std::size_t at = 0;
  while (at < commands.size()) {
    at = ReadStrokeCommand(commands, at, penX, penY, move);
    if (move) visit(*move);
  }
}

}  // namespace frame
