#pragma once

#include <string_view>

#include "eutectic/eutectic.h"

namespace eutectic {

// Sets up the run state for a chosen diagram and view: the geometry and the axis names.
void SetUpView(Eutectic& eutectic, std::string_view letter, std::string_view viewChoice);

}  // namespace eutectic
