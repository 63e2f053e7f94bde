#pragma once

#include <optional>

#include "frame/services/display.h"
#include "frame/services/pointer_targets.h"

namespace frame {

// How a backend that shows the picture on a real screen (the window, the browser page) lays
// it out. The page's script keeps a copy of this rule in JavaScript; the browser tests check
// the copy against this one.

// A screen pixel is this many times as high as it is wide, so that circles drawn with the
// programs' circle aspect look round.
inline constexpr float kPixelAspect = 2.2f;

// The answer cursor is the two bottom pixel rows of its cell, drawn over the picture.
inline constexpr int kCursorFirstRow = 6;
inline constexpr int kCursorRows = 2;

// Where the picture stands in a drawable of a given size (letterboxed, centred) and the
// integer zoom it is first magnified by, so that every pixel row and column has the same
// size before the final, small, smoothed step to `width` x `height`.
struct PictureLayout {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int zoomX = 1;
  int zoomY = 1;
  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

PictureLayout LayOutPicture(int drawableWidth, int drawableHeight);

// The pixel of the picture under the point (x, y) of the drawable, in its pixels (fractions
// within one); none where the point lies beside the picture.
std::optional<PicturePixel> PicturePixelAt(const PictureLayout& layout, double x, double y);

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The smallest window the suite opens.
inline constexpr int kNarrowestWindow = 160;
inline constexpr int kLowestWindow = 100;

// The size a window opens at on a desktop with this usable area: the largest of the picture's
// exact proportions (16 : 11) that fits, with room for the window's frame.
WindowSize NaturalWindowSize(int usableWidth, int usableHeight);

// A rectangle of device pixels: left, top, width, height.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where the answer cursor at `cursor` lies in the picture magnified by the layout's zooms;
// none when the cell is off the text grid.
std::optional<PixelRect> AnswerCursorRect(CellPosition cursor, const PictureLayout& layout);

}  // namespace frame
