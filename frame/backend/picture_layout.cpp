/*
 * Fits the picture, with its tall pixels, into a screen area and maps between the two.
 * LayOutPicture computes the placement and zooms; PicturePixelAt uses the placement to go back
 * from a drawable's point to a picture pixel, and AnswerCursorRect uses the zooms alone, so its
 * rectangle leaves out the centring offset. NaturalWindowSize needs no layout.
 */
#include "frame/backend/picture_layout.h"

#include <algorithm>
#include <cmath>

#include "frame/screen/raster.h"
#include "frame/screen/text_grid.h"

namespace frame {

PictureLayout LayOutPicture(int drawableWidth, int drawableHeight) {
  PictureLayout layout;
  // The zero size marks a layout without a picture, which PicturePixelAt tests before it divides;
  // the zooms stay 1.
  if (drawableWidth <= 0 || drawableHeight <= 0) {
    layout.width = 0;
    layout.height = 0;
    return layout;
  }
  const float pictureHeight = static_cast<float>(kRasterHeight) * kPixelAspect;
  const float widthPerHeight = static_cast<float>(kRasterWidth) / pictureHeight;
  const float fullHeightWidth = static_cast<float>(drawableHeight) * widthPerHeight;
  // The tighter side decides. In 1280 x 1000 the full height would need a width of about 1455, so
  // the width rules: 1280 x 880, y 60, zooms 2 and 4 (4.4 rounded).
  if (fullHeightWidth < static_cast<float>(drawableWidth)) {
    layout.height = drawableHeight;
    layout.width = std::max(1, static_cast<int>(std::lround(fullHeightWidth)));
  } else {
    layout.width = drawableWidth;
    layout.height = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(drawableWidth) / widthPerHeight)));
  }
  layout.x = (drawableWidth - layout.width) / 2;
  layout.y = (drawableHeight - layout.height) / 2;
  const auto zoom = [](int size, int rasterSize) {
    return std::max(1, static_cast<int>(
                           std::lround(static_cast<float>(size) / static_cast<float>(rasterSize))));
  };
  layout.zoomX = zoom(layout.width, kRasterWidth);
  layout.zoomY = zoom(layout.height, kRasterHeight);
  return layout;
}

std::optional<PicturePixel> PicturePixelAt(const PictureLayout& layout, double x, double y) {
  if (layout.width <= 0 || layout.height <= 0) return std::nullopt;
  // A plain cast would turn -0.5 into 0 and count a point just left of the picture as its first
  // column.
  const double across = std::floor((x - layout.x) * kRasterWidth / layout.width);
  const double down = std::floor((y - layout.y) * kRasterHeight / layout.height);
  // Negated so that a NaN coordinate gives no pixel either.
  if (!(across >= 0.0 && across < kRasterWidth && down >= 0.0 && down < kRasterHeight)) {
    return std::nullopt;
  }
  return PicturePixel{static_cast<int>(across), static_cast<int>(down)};
}

WindowSize NaturalWindowSize(int usableWidth, int usableHeight) {
  // The usable area leaves out the desktop's panels, not the window's title bar and borders.
  constexpr int kFrameWidth = 16;
  constexpr int kFrameHeight = 48;
  // 640 x 200 pixels 2.2 times as high as wide: 640 : 440, 16 : 11 in whole numbers, so that
  // the picture fills the window without bars; LayOutPicture zooms it by whole numbers and
  // smooths the small rest.
  constexpr int kStepWidth = 16;
  constexpr int kStepHeight = 11;
  static_assert(kRasterWidth * kStepHeight * 10 ==
                    static_cast<int>(kRasterHeight * kPixelAspect * 10) * kStepWidth,
                "the steps keep the picture's proportions");
  // On 1920 x 1040, 119 steps fit across and 90 down, so the window is 1440 x 990. At least 10
  // steps are taken, 160 x 110, even where that does not fit.
  const int steps = std::max(kNarrowestWindow / kStepWidth,
                             std::min((usableWidth - kFrameWidth) / kStepWidth,
                                      (usableHeight - kFrameHeight) / kStepHeight));
  return {kStepWidth * steps, kStepHeight * steps};
}

std::optional<PixelRect> AnswerCursorRect(CellPosition cursor, const PictureLayout& layout) {
  if (cursor.row < 1 || cursor.row > kTextRows || cursor.column < 1 ||
      cursor.column > kTextColumns) {
    return std::nullopt;
  }
  // Rows and columns count from 1: row 1 at zoomY 4 gives y 24 and height 8.
  return PixelRect{(cursor.column - 1) * kCellSize * layout.zoomX,
                   ((cursor.row - 1) * kCellSize + kCursorFirstRow) * layout.zoomY,
                   kCellSize * layout.zoomX, kCursorRows * layout.zoomY};
}

}  // namespace frame
