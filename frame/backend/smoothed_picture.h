#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "frame/backend/picture_layout.h"
#include "frame/screen/raster.h"
#include "frame/services/display.h"

namespace frame {

// Lights the answer cursor's pixels (see AnswerCursorRect) in a copy of the picture: drawn over
// the picture at its own pixels, it is magnified and smoothed as the picture is.
void AddAnswerCursor(Raster::Pixels& pixels, std::optional<CellPosition> cursor);

// The picture as a drawable of a given size shows it (LayOutPicture): magnified by the layout's
// whole numbers, then smoothed by linear interpolation in the last small step to its place,
// sampled at each device pixel's centre as a graphics card samples a texture, in black bars.
// Each device pixel depends on at most two picture columns and two picture rows, so a part of
// the drawable can be drawn again alone: the one that a change of the picture reaches.
// Device pixels are 32-bit words, opaque grey from kDarkWord to kLitWord (ARGB).
class SmoothedPicture {
 public:
  // Lays the picture out in a drawable of `width` x `height` device pixels.
  void LayOut(int width, int height);
  const PictureLayout& Layout() const { return layout_; }

  // The device pixels (drawable coordinates) whose colours depend on the picture's pixels in
  // `area`; empty outside the picture's place.
  PixelRect Reach(const PixelRect& area) const;

  // Draws the device pixels of `rect` (drawable coordinates, within the picture's place) of
  // `picture` into `pixels`, `wordsPerRow` words a drawable row.
  void Draw(const Raster::Pixels& picture, const PixelRect& rect, std::uint32_t* pixels,
            std::size_t wordsPerRow) const;
  // Draws the whole drawable: the bars black, the picture in its place.
  void DrawAll(const Raster::Pixels& picture, std::uint32_t* pixels, std::size_t wordsPerRow) const;

 private:
  // Which two picture pixels along one axis a device pixel mixes, and the weight of the second
  // in 256ths.
  struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
  };
  static std::vector<Tap> TapsOf(int size, int rasterSize, int zoom);

  PictureLayout layout_;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  std::vector<Tap> columns_;  // one a device column of the picture's place
  std::vector<Tap> rows_;     // one a device row of the picture's place
};

}  // namespace frame
