/*
 * Scales the picture to the drawable by mixing up to four picture pixels into each device pixel.
 * LayOut comes first: it works out one table for the columns and one for the rows, and the other
 * methods only look things up there. Reach turns a changed picture area into the device rectangle
 * to hand to Draw, and DrawAll blackens the drawable before it draws the whole place. The mixing
 * is done in whole numbers, with weights in 256ths.
 */
#include "frame/backend/smoothed_picture.h"

#include <algorithm>
#include <utility>

#include "frame/backend/real_time_display.h"
#include "frame/screen/text_grid.h"

namespace frame {
namespace {

constexpr int kWhole = 256;

// floor(numerator / denominator) for a positive denominator.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  // Division drops the fraction toward zero, so an inexact negative result is one too high: -1 / 6
  // gives 0 and becomes -1.
  if ((numerator % denominator != 0) && (numerator < 0)) --quotient;
  return quotient;
}

// The level must be 0 to 255, or its bits would spill into the next colour channel.
constexpr std::uint32_t GreyWord(int level) {
  const auto v = static_cast<std::uint32_t>(level);
  return 0xFF000000u | (v << 16) | (v << 8) | v;
}
static_assert(GreyWord(255) == kLitWord && GreyWord(0) == kDarkWord);

}  // namespace

void AddAnswerCursor(Raster::Pixels& pixels, std::optional<CellPosition> cursor) {
  // Rows and columns count from 1; a position off the text grid would make the fill below write
  // outside the picture.
  if (!cursor || cursor->row < 1 || cursor->row > kTextRows || cursor->column < 1 ||
      cursor->column > kTextColumns) {
    return;
  }
  const int left = (cursor->column - 1) * kCellSize;
  for (int y = 0; y < kCursorRows; ++y) {
    const int row = (cursor->row - 1) * kCellSize + kCursorFirstRow + y;
    std::uint8_t* start = pixels.data() + static_cast<std::size_t>(row * kRasterWidth + left);
    std::fill(start, start + kCellSize, std::uint8_t{1});
  }
}

// The magnified picture is `rasterSize * zoom` texels along the axis, stretched over `size`
// device pixels: the centre of device pixel i falls at texel (i + 1/2) * texels / size - 1/2,
// between two texels (at the edges, on the last one), and each texel is a picture pixel.
std::vector<SmoothedPicture::Tap> SmoothedPicture::TapsOf(int size, int rasterSize, int zoom) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(size, 0)));
  const std::int64_t texels = static_cast<std::int64_t>(rasterSize) * zoom;
  // Two texels over three device pixels: i = 0 falls before the first centre and takes texel 0
  // alone, i = 1 mixes texels 0 and 1 with weight 128, i = 2 takes texel 1 alone.
  for (int i = 0; i < size; ++i) {
    // The texel position times 2 * size, in whole numbers.
    const std::int64_t scaled = (2 * static_cast<std::int64_t>(i) + 1) * texels - size;
    const std::int64_t span = 2 * static_cast<std::int64_t>(size);
    std::int64_t texel = FloorDiv(scaled, span);
    // Adding `size`, half of `span`, rounds to the nearest 256th. The floor above keeps the
    // remainder from being negative.
    std::int64_t weight = ((scaled - texel * span) * kWhole + size) / span;
    if (texel < 0) {
      texel = 0;
      weight = 0;
    } else if (texel >= texels - 1) {
      texel = texels - 1;
      weight = 0;
    }
    // Rounding can reach a full 256, which is the next texel alone. The clamp above leaves room
    // for that step.
    if (weight == kWhole) {
      ++texel;
      weight = 0;
    }
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.first = static_cast<int>(texel / zoom);
    // Neighbouring texels often lie in one picture pixel: at zoom 3, texels 3 and 4 are both pixel
    // 1, while 5 and 6 mix pixels 1 and 2.
    tap.second = weight == 0 ? tap.first : static_cast<int>((texel + 1) / zoom);
    tap.weight = tap.second == tap.first ? 0 : static_cast<int>(weight);
  }
  return taps;
}

void SmoothedPicture::LayOut(int width, int height) {
  drawableWidth_ = std::max(width, 0);
  drawableHeight_ = std::max(height, 0);
  layout_ = LayOutPicture(width, height);
  columns_ = TapsOf(layout_.width, kRasterWidth, layout_.zoomX);
  rows_ = TapsOf(layout_.height, kRasterHeight, layout_.zoomY);
}

PixelRect SmoothedPicture::Reach(const PixelRect& area) const {
  // Both picture pixels of a tap grow with the device pixel, so the device pixels that mix in
  // a pixel of [low, high] are one run.
  const auto run = [](const std::vector<Tap>& taps, int low, int high) {
    // For taps (0,0), (0,1), (1,1) and picture pixel 1, the run starts at the second tap and is
    // two long.
    const auto first = std::partition_point(taps.begin(), taps.end(),
                                            [low](const Tap& tap) { return tap.second < low; });
    const auto end = std::partition_point(first, taps.end(),
                                          [high](const Tap& tap) { return tap.first <= high; });
    return std::pair{static_cast<int>(first - taps.begin()), static_cast<int>(end - first)};
  };
  if (area.width <= 0 || area.height <= 0) return {};
  const auto [x, width] = run(columns_, area.x, area.x + area.width - 1);
  const auto [y, height] = run(rows_, area.y, area.y + area.height - 1);
  if (width == 0 || height == 0) return {};
  return {layout_.x + x, layout_.y + y, width, height};
}

void SmoothedPicture::Draw(const Raster::Pixels& picture, const PixelRect& rect,
                           std::uint32_t* pixels, std::size_t wordsPerRow) const {
  // Clipping to the picture's place keeps the table lookups in range. `pixels` is the drawable's
  // first word, not that of `rect`.
  const int left = std::max(rect.x, layout_.x);
  const int right = std::min(rect.x + rect.width, layout_.x + layout_.width);
  const int top = std::max(rect.y, layout_.y);
  const int bottom = std::min(rect.y + rect.height, layout_.y + layout_.height);
  for (int y = top; y < bottom; ++y) {
    const Tap& row = rows_[static_cast<std::size_t>(y - layout_.y)];
    const std::uint8_t* upper = picture.data() + static_cast<std::size_t>(row.first) * kRasterWidth;
    const std::uint8_t* lower =
        picture.data() + static_cast<std::size_t>(row.second) * kRasterWidth;
    const int upperWeight = kWhole - row.weight;
    std::uint32_t* out = pixels + static_cast<std::size_t>(y) * wordsPerRow;
    for (int x = left; x < right; ++x) {
      const Tap& column = columns_[static_cast<std::size_t>(x - layout_.x)];
      const int leftWeight = kWhole - column.weight;
      const auto first = static_cast<std::size_t>(column.first);
      const auto second = static_cast<std::size_t>(column.second);
      const int above = leftWeight * upper[first] + column.weight * upper[second];
      const int below = leftWeight * lower[first] + column.weight * lower[second];
      // 0 to 256 * 256 for dark to lit, rounded to 0 to 255.
      const int mixed = upperWeight * above + row.weight * below;
      // Half of the divisor is added to round: an even mix of dark and lit, 32768, becomes grey
      // 128.
      out[x] = GreyWord((mixed * 255 + kWhole * kWhole / 2) / (kWhole * kWhole));
    }
  }
}

void SmoothedPicture::DrawAll(const Raster::Pixels& picture, std::uint32_t* pixels,
                              std::size_t wordsPerRow) const {
  for (int y = 0; y < drawableHeight_; ++y) {
    std::uint32_t* row = pixels + static_cast<std::size_t>(y) * wordsPerRow;
    std::fill(row, row + drawableWidth_, kDarkWord);
  }
  Draw(picture, {layout_.x, layout_.y, layout_.width, layout_.height}, pixels, wordsPerRow);
}

}  // namespace frame
