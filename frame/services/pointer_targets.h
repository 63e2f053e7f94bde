#pragma once

// What a pointer (a mouse click, a tap) may answer while a program waits: the keys a click on
// a pixel of the picture types, as typed keys are typed, and the values a readout shows under
// the pointer. A wait publishes its targets on its screen services (ScreenServices::
// PublishPointerTargets); the backends ask them through ScreenServices::AnswerPointer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/lettering/glyph_layout.h"
#include "frame/screen/raster.h"

namespace frame {

// A pixel of the picture: 0 to 639 across from the left, 0 to 199 down from the top.
struct PicturePixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const PicturePixel&, const PicturePixel&) = default;
};

// What a click on a diagram's plot types.
enum class PlotAnswer {
  temperatureThenComposition,  // the temperature, Enter, the composition, Enter
  composition,                 // the composition, Enter
  temperature,                 // the temperature, Enter
};

// A diagram's plot while a point, a temperature or a composition is asked: the pixels that
// answer and the scale that draws the diagram (x = c * pxPerPercent + originX, y = originY -
// (t - tMin) * pxPerDegree), with the ranges the question accepts.
struct PlotTarget {
  PixelBox area;
  float originX = 0.0f;
  float originY = 0.0f;
  float pxPerPercent = 1.0f;
  float pxPerDegree = 1.0f;
  float tMin = 0.0f;
  float tMax = 0.0f;
  float highestC = 100.0f;
  PlotAnswer answer = PlotAnswer::temperatureThenComposition;
  std::string element;  // the symbol of the element the composition axis measures ("Ni")
};

// A choice of a menu: the pixels of its line (or of its part of a row that holds two) and the
// keys that choose it.
struct ChoiceTarget {
  PixelBox area;
  std::string keys;
  friend bool operator==(const ChoiceTarget&, const ChoiceTarget&) = default;
};

// Everything a pointer may answer at one wait. `anyKey` is what a click anywhere else on the
// picture types, at the waits for any key.
struct PointerTargets {
  std::optional<PlotTarget> plot;
  std::vector<ChoiceTarget> choices;
  std::string anyKey;
};

// A point of the diagram as the pointer gives it: the temperature in whole degrees and the
// composition in tenths of a percent.
struct PointedValues {
  std::int64_t degrees = 0;
  std::int64_t tenths = 0;
  friend bool operator==(const PointedValues&, const PointedValues&) = default;
};

// The values of the diagram at a pixel: the inverse of the plot's scale at the pixel's
// coordinates, rounded half up to a whole degree and to a tenth of a percent, and kept within
// the plot's ranges.
PointedValues ValuesAtPixel(const PlotTarget& plot, PicturePixel pixel);

// "1250" and "35.0", as a click types them.
std::string DegreesText(std::int64_t degrees);
std::string TenthsText(std::int64_t tenths);

// What the pointer answers at a pixel: the keys a click there types (none when nothing there
// answers), the readout of the values under it ("1250 °C, 35.0 % Ni" in UTF-8) and whether it
// lies over a plot that answers (the pointer shows a crosshair there).
struct PointerAnswer {
  std::string keys;
  std::string readout;
  bool overPlot = false;
  friend bool operator==(const PointerAnswer&, const PointerAnswer&) = default;
};

// The answer of the targets at a pixel; `typedSoFar` characters of an answer being read are
// first taken back with Backspace, so that a click answers whatever was typed before it.
PointerAnswer AnswerOfTargets(const PointerTargets& targets, PicturePixel pixel,
                              std::size_t typedSoFar);

// How a backend asks the running program's screen what a pointer answers at a pixel.
using PointerReader = std::function<PointerAnswer(PicturePixel)>;

}  // namespace frame
