#include "frame/backend/picture_changes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace frame {
namespace {

// Changed rows at most this many unchanged rows apart are sent as one rectangle: a text row's
// height, so that a line of lettering is one rectangle.
constexpr int kJoinedGap = 8;

}  // namespace

std::vector<PixelRect> ChangedRects(const Raster::Pixels& shown, const Raster::Pixels& next) {
  std::vector<PixelRect> rects;
  int left = 0;
  int right = -1;  // inclusive; below `left` while no rectangle is open
  int top = 0;
  int bottom = 0;  // inclusive
  const auto close = [&] {
    if (right >= left) rects.push_back({left, top, right - left + 1, bottom - top + 1});
  };
  for (int y = 0; y < kRasterHeight; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * kRasterWidth;
    const std::uint8_t* a = shown.data() + start;
    const std::uint8_t* b = next.data() + start;
    if (std::memcmp(a, b, kRasterWidth) == 0) continue;
    int first = 0;
    while (a[first] == b[first]) ++first;
    int last = kRasterWidth - 1;
    while (a[last] == b[last]) --last;
    if (right >= left && y - bottom - 1 <= kJoinedGap) {
      left = std::min(left, first);
      right = std::max(right, last);
      bottom = y;
      continue;
    }
    close();
    left = first;
    right = last;
    top = y;
    bottom = y;
  }
  close();
  return rects;
}

}  // namespace frame
