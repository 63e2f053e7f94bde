// The microstructure window's own drawing: its austenite grain boundaries and the name of the
// phase it shows, shared by the nodule, needle and spheroid growths.
// Points are virtual and pass through ScaleX and ScaleY.

#include <array>

#include "fexal/microstructure.h"
#include "fexal/simulation_frame.h"
#include "frame/services/screen_lettering.h"

namespace fexal {
namespace {

// clang-format off
constexpr std::array<Segment, 13> kGrainBoundaries{{
    {{451, 265}, {478, 293}},
    {{478, 293}, {461, 313}},
    {{461, 313}, {451, 313}},
    {{461, 313}, {470, 334}},
    {{478, 293}, {490, 293}},
    {{490, 293}, {509, 267}},
    {{509, 267}, {524, 267}},
    {{524, 267}, {531, 251}},
    {{509, 267}, {497, 251}},
    {{524, 267}, {549, 281}},
    {{490, 293}, {516, 317}},
    {{516, 317}, {511, 334}},
    {{516, 317}, {549, 307}},
}};
// clang-format on

}  // namespace

void LetterWindowPhase(Fexal& fexal, const frame::Label& name, int colour) {
  frame::LetterAt(fexal.screen, phaseLabelAt.x, phaseLabelAt.y, name, colour);
}

void DrawWindowGrains(Fexal& fexal) {
  for (const Segment& line : kGrainBoundaries) DrawVirtualLine(fexal, line, fexal.boundaryColour);
}

}  // namespace fexal
