#pragma once

#include <vector>

#include "frame/backend/picture_layout.h"
#include "frame/screen/raster.h"

namespace frame {

// Where a picture differs from the one a screen shows: rectangles of picture pixels, top to
// bottom, that together hold every pixel that differs. A run of changed rows makes one
// rectangle as wide as its changes; runs a few rows apart join, so that an animation's few
// scattered changes come as a few rectangles. Comparing the two pictures costs far less than
// scaling and sending even a small part of one, so a backend sends only these.
std::vector<PixelRect> ChangedRects(const Raster::Pixels& shown, const Raster::Pixels& next);

}  // namespace frame
