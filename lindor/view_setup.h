#pragma once

#include <cstddef>
#include <string_view>

#include "frame/program/plot_geometry.h"
#include "lindor/lindor.h"

namespace lindor {

// The menu text of the diagram at `index` (0 for "a" ... 7 for "h").
std::string_view DiagramMenuText(std::size_t index);

// Sets up the run state for a chosen diagram and view: the geometry, the kind of diagram, the
// element names, and a fresh first invariant row for the isomorphous diagrams.
void SetUpView(Lindor& lindor, std::string_view letter, std::string_view viewChoice);

}  // namespace lindor
