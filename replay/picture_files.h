#pragma once

#include <cstdio>
#include <string>

#include "frame/screen/raster.h"

namespace replay {

// Integer enlargement of a picture for handouts and slides.
struct Zoom {
  int x = 1;
  int y = 1;
};

// The colours of a picture: the screen's white lettering on black, or its exact inverse, dark
// on white, for handouts that are printed.
enum class Ink { whiteOnBlack, blackOnWhite };

// How a picture is written: its enlargement and its colours.
struct PictureLook {
  Zoom zoom;
  Ink ink = Ink::whiteOnBlack;
};

// The picture as a 640 x 200 binary PBM (P4); a 1 bit is a lit pixel. False if something
// could not be written.
bool WritePbm(std::FILE* file, const frame::Raster& picture);
bool WritePbm(const std::string& path, const frame::Raster& picture);

// The picture as a PNG, each pixel enlarged by the look's zoom, lit pixels white on black
// unless the look says black on white; its pHYs chunk gives the true proportions of a pixel
// (2.2 times as high as wide on the screen).
bool WritePng(std::FILE* file, const frame::Raster& picture, PictureLook look = {});
bool WritePng(const std::string& path, const frame::Raster& picture, Zoom zoom = {});

}  // namespace replay
