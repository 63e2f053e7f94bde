#pragma once

#include <string_view>

#include "eutectic/eutectic.h"
#include "frame/plot_geometry.h"

namespace eutectic {

// The plot rectangle and lettering shifts of view "1", "2" or "3".
frame::ViewGeometry ViewGeometryOf(std::string_view viewChoice);

// Sets up the run state for a chosen diagram and view: the geometry and the axis names.
void SetUpView(Eutectic& eutectic, std::string_view letter, std::string_view viewChoice);

}  // namespace eutectic
