#pragma once

#include <cstdint>
#include <string_view>

#include "fexal/fexal.h"

namespace fexal {

// Sets up the run state for the simulation of `menuChoice`: the alloy of precipitation
// hardening ("1") has dark grain boundaries and the grid of ten columns, the steel (every other
// choice) light ones and the grid of nine.
void PrepareSimulation(Fexal& fexal);

// The frame every simulation starts with: the phase-diagram grid and its composition axis,
// the empty time-temperature diagram and the double frame of the microstructure window. The
// alloy of precipitation hardening ("1") and the steel (every other choice) differ in the
// grid, the axis words and the diagram's box. Sets the scale values.
void DrawSimulationFrame(Fexal& fexal);

// Pixel x of `w` weight percent and pixel y of `t` degrees on the phase diagram.
float DiagramX(const Fexal& fexal, float w);
float DiagramY(const Fexal& fexal, float t);
// Pixel x of time `u` and pixel y of `t` degrees on the transformation-curve diagram.
float CurveX(const Fexal& fexal, float u);
float CurveY(const Fexal& fexal, float t);

// The temperature arrow beside the steel's phase diagram: erased at its old height, lettered
// at the height of `t`.
void MoveTemperatureArrow(Fexal& fexal, float t);

// Letters the arrow at `arrowY` = the height of `t`, where a run starts.
void PlaceTemperatureArrow(Fexal& fexal, float t);

// The treatment path: the next point at pixel x `x` and `t` degrees, joined to the last one
// (the first point of a run is a lone dot), optionally with the arrow following.
void GoTo(Fexal& fexal, float x, float t, bool withArrow = false);
// A horizontal piece of the path `d` pixels long, at the path's temperature.
void ShiftBy(Fexal& fexal, float d);
// A new run's path starts afresh.
void StartPath(Fexal& fexal);

// Draws a line between two virtual points.
void DrawVirtualLine(Fexal& fexal, Segment segment, int colour);

// Letters a label with its pen placed at a pixel (not a virtual point).
void LetterAtPixel(Fexal& fexal, float x, float y, const frame::Label& label,
                   int colour = frame::kDefaultColour);

// Letters words from virtual (x, y), after the pen move `lead`, in the pieces of a few words
// that long labels are drawn in; every capital C is the narrow one.
void LetterText(Fexal& fexal, float x, float y, std::string_view text,
                const frame::Label& lead = {});
// The same with the pen placed at a pixel.
void LetterTextAtPixel(Fexal& fexal, float x, float y, std::string_view text,
                       const frame::Label& lead = {});

// A pause of `n` delay units, which pace the simulations.
void Delay(Fexal& fexal, std::int64_t n);

}  // namespace fexal
