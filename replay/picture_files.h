#pragma once

#include <string>

#include "frame/raster.h"

namespace replay {

// Integer enlargement of a picture for handouts and slides.
struct Zoom {
  int x = 1;
  int y = 1;
};

// The picture as a 640 x 200 binary PBM (P4); a 1 bit is a lit pixel. False if the file
// cannot be written.
bool WritePbm(const std::string& path, const frame::Raster& picture);

// The picture as a PNG, foreground white on black, each pixel enlarged by `zoom`; its pHYs
// chunk gives the true proportions of a pixel (2.2 times as high as wide on the screen).
bool WritePng(const std::string& path, const frame::Raster& picture, Zoom zoom = {});

}  // namespace replay
